#include "sound/SoundRecorder.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

RecordingSoundBackend& RecordingSoundBackend::install() {
    auto backend = std::make_unique<RecordingSoundBackend>();
    RecordingSoundBackend& result = *backend;
    Sound::setBackend(std::move(backend));
    return result;
}

void RecordingSoundBackend::prepare(const QString& resource) {
    m_events.push_back({Kind::Prepare, resource});
}

void RecordingSoundBackend::playPrepared(const QString& resource) {
    m_events.push_back({Kind::PlayPrepared, resource});
}

void RecordingSoundBackend::playFile(const QString& path) {
    m_events.push_back({Kind::PlayFile, path});
}

std::vector<QString> RecordingSoundBackend::played() const {
    std::vector<QString> result;
    for (const Event& event : m_events) {
        if (event.kind == Kind::PlayPrepared) {
            result.push_back(u"built-in "_s + QFileInfo(event.what).completeBaseName());
        } else if (event.kind == Kind::PlayFile) {
            result.push_back(u"file "_s + event.what);
        }
    }
    return result;
}
