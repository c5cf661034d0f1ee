#pragma once

#include "quiz/FeedbackMedia.h"
#include "QuizFixture.h"
#include "sound/Sound.h"
#include "sound/SoundRecorder.h"

#include <QDir>

#include <initializer_list>

// The quiz fixture with a recording sound backend holding the built-in sounds.
class MediaFixture : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        recorder = &RecordingSoundBackend::install();
        LoadBuiltInSounds();
        recorder->clear();
    }
    void TearDown() override {
        Sound::setBackend(nullptr);
        QuizFixture::TearDown();
    }

    // Puts sound files (a few bytes: the recording backend plays nothing) beside the program.
    void writeSounds(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            write(QLatin1StringView(name), "RIFF");
        }
    }
    QString soundFile(const char* name) const {
        return QStringLiteral("file ") + binPath() + u'/' + QLatin1StringView(name);
    }

    RecordingSoundBackend* recorder = nullptr;
};
