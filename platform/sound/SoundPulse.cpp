#include "sound/SoundPulse.h"

#include "sound/DefaultSound.h"
#include "sound/SoundPriority.h"

#include <QCoreApplication>
#include <QObject>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Silence written after each sound, so that a sound shorter than what the server waits
// for before it starts a stream starts too; and the pieces a sound is written in, so that
// the thread notices a newer sound between two of them. Pieces of 20 ms made the long clap
// start late now and then; the whole sound in one write made a cut come late.
constexpr pa_usec_t kTailUsec = 60 * 1000;
constexpr pa_usec_t kPieceUsec = 100 * 1000;
// The most a stream asks the server to hold: a sound up to this long goes to the server
// whole at once.
constexpr std::size_t kLargestQueue = 4 * 1024 * 1024;
// How long the destructor waits for the thread; a server that hangs is left behind.
constexpr auto kStopWait = 1s;

// Every sound goes to the server as signed 16-bit samples, whose zero is silence: PipeWire's
// PulseAudio service fills what a stream leaves unwritten (once it has played out, and the rest
// of its last period) with zero bytes, which for unsigned 8-bit samples is the lowest value, so
// an 8-bit stream ended in a loud click there.
pa_sample_spec specOf(const WavePcm& pcm) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(pcm.rate);
    spec.channels = static_cast<std::uint8_t>(pcm.channels);
    return spec;
}

// A stream that holds `bytes` (the whole sound, as far as it can): with a queue much shorter
// than the sink's latency, a sink that renders far ahead (a null sink whose only listener
// records with a long latency) takes more than is queued, the stream runs dry and the
// server stops asking for the rest, so the sound is cut.
pa_simple* openStream(const std::string& appName, const pa_sample_spec& spec, std::size_t bytes) {
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(
        std::clamp<std::size_t>(bytes, pa_usec_to_bytes(kTailUsec, &spec), kLargestQueue));
    // The stream starts once it holds half of what it asked for. Left to the server (the
    // whole queue), a stream given less room than it asked for never started, and the thread
    // waited for ever in its first write when sounds came in quick succession; starting at
    // 60 ms, a sink that renders far ahead ran the stream dry and cut the sounds.
    const std::size_t frame = pa_frame_size(&spec);
    attr.prebuf = static_cast<std::uint32_t>(std::max(frame, attr.tlength / 2 / frame * frame));
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pa_simple_new(nullptr, appName.c_str(), PA_STREAM_PLAYBACK, nullptr, "Feedback", &spec,
                         nullptr, &attr, &error);
}

}  // namespace

// What the backend and its thread share; it outlives the backend when the thread is left
// behind on a hung server.
struct PulseSoundBackend::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    // Counts requests (and the request to stop): the thread gives up a sound once it moves.
    std::atomic<std::uint64_t> generation{0};
    bool quit = false;
    bool done = false;
    bool hasRequest = false;
    std::shared_ptr<const WavePcm> pcm;  // a sound made ready, or null and a file's path
    QString path;
    // Receives the default sound on the backend's thread; null once the backend is gone.
    QObject* receiver = nullptr;
    std::function<void()> postDefaultSound;  // called with the mutex held
    std::string appName;
};

namespace {

// The thread's side: one stream, opened for the format of the sound it plays.
class Player {
public:
    explicit Player(PulseSoundBackend::Shared& shared) : m_shared(shared) {}
    ~Player() { close(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void close() {
        if (m_stream) {
            pa_simple_free(m_stream);
            m_stream = nullptr;
        }
    }

    // Plays one sound on a stream of its own: the stream of the last sound goes first, so
    // that it stops at once, and each stream starts fresh (a stream that ran dry and was
    // flushed and refilled lost most replays).
    void play(const std::shared_ptr<const WavePcm>& prepared, const QString& path,
              std::uint64_t generation) {
        close();
        bool unplayable = false;
        const std::shared_ptr<const WavePcm> pcm = samplesOf(prepared, path, unplayable);
        if (!pcm || m_shared.generation.load() != generation) {
            return;
        }
        const pa_sample_spec spec = specOf(*pcm);
        const std::vector<std::uint8_t> silence(pa_usec_to_bytes(kTailUsec, &spec), 0);
        if (!open(spec, pcm->samples.size() + silence.size())) {
            return;  // no sound server: silence
        }
        if (unplayable) {
            told();
        }
        if (!write(pcm->samples.data(), pcm->samples.size(), generation) ||
            !write(silence.data(), silence.size(), generation)) {
            return;
        }
        // What is still queued plays out unless a newer sound comes first; then the stream
        // goes, so that the device may sleep.
        int error = 0;
        pa_usec_t queued = pa_simple_get_latency(m_stream, &error);
        if (queued == static_cast<pa_usec_t>(-1)) {
            queued = pa_bytes_to_usec(pcm->samples.size(), &spec);
        }
        if (!waitUnlessNewer(std::chrono::microseconds(queued) + 20ms, generation)) {
            return;
        }
        pa_simple_drain(m_stream, &error);
        close();
    }

private:
    // The sound to play: one made ready, or a file read now; for a file that cannot be played,
    // the default sound, on this same path (null when the desktop switched it off).
    static std::shared_ptr<const WavePcm> samplesOf(const std::shared_ptr<const WavePcm>& prepared,
                                                    const QString& path, bool& unplayable) {
        if (prepared) {
            return prepared;
        }
        if (std::shared_ptr<const WavePcm> pcm = WidenTo16Bits(ReadWaveFile(path))) {
            return pcm;
        }
        unplayable = true;
        return DefaultSound::load();
    }

    bool open(const pa_sample_spec& spec, std::size_t bytes) {
        close();
        m_stream = openStream(m_shared.appName, spec, bytes);
        m_spec = spec;
        return m_stream != nullptr;
    }

    // Writes in pieces; false when a newer request came or the server failed.
    bool write(const std::uint8_t* bytes, std::size_t size, std::uint64_t generation) {
        const std::size_t piece =
            std::max<std::size_t>(pa_frame_size(&m_spec), pa_usec_to_bytes(kPieceUsec, &m_spec));
        for (std::size_t at = 0; at < size; at += piece) {
            if (m_shared.generation.load() != generation) {
                return false;
            }
            int error = 0;
            if (pa_simple_write(m_stream, bytes + at, std::min(piece, size - at), &error) < 0) {
                close();
                return false;
            }
        }
        return true;
    }

    // Tells the backend's thread that the default sound plays.
    void told() {
        std::lock_guard lock(m_shared.mutex);
        if (m_shared.receiver) {
            m_shared.postDefaultSound();
        }
    }

    // False when a newer request came meanwhile.
    bool waitUnlessNewer(std::chrono::microseconds time, std::uint64_t generation) {
        std::unique_lock lock(m_shared.mutex);
        return !m_shared.wake.wait_for(lock, time,
                                       [&] { return m_shared.generation.load() != generation; });
    }

    PulseSoundBackend::Shared& m_shared;
    pa_simple* m_stream = nullptr;
    pa_sample_spec m_spec{};
};

void run(const std::shared_ptr<PulseSoundBackend::Shared>& shared) {
    // libpulse's own thread for each stream is started from this one and so runs alike.
    RaiseSoundThreadPriority();
    {
        Player player(*shared);
        std::unique_lock lock(shared->mutex);
        while (!shared->quit) {
            if (!shared->hasRequest) {
                shared->wake.wait(lock, [&] { return shared->quit || shared->hasRequest; });
                continue;
            }
            const std::shared_ptr<const WavePcm> pcm = std::move(shared->pcm);
            const QString path = shared->path;
            const std::uint64_t generation = shared->generation.load();
            shared->hasRequest = false;
            shared->pcm = nullptr;
            lock.unlock();
            player.play(pcm, path, generation);
            lock.lock();
        }
    }
    std::lock_guard lock(shared->mutex);
    shared->done = true;
    shared->finished.notify_all();
}

}  // namespace

PulseSoundBackend::PulseSoundBackend() : m_receiver(std::make_unique<QObject>()) {}

PulseSoundBackend::~PulseSoundBackend() {
    if (!m_shared) {
        return;
    }
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    ++m_shared->generation;
    m_shared->receiver = nullptr;
    m_shared->postDefaultSound = nullptr;
    m_shared->wake.notify_all();
    // The thread ends within a piece of sound; only a server that stopped answering keeps
    // it, and then the program does not wait for it.
    m_shared->finished.wait_for(lock, kStopWait, [this] { return m_shared->done; });
}

void PulseSoundBackend::start() {
    if (m_shared) {
        return;
    }
    m_shared = std::make_shared<Shared>();
    m_shared->appName = QCoreApplication::applicationName().toStdString();
    if (m_shared->appName.empty()) {
        m_shared->appName = "Vezu";
    }
    m_shared->receiver = m_receiver.get();
    QObject* receiver = m_receiver.get();
    m_shared->postDefaultSound = [this, receiver] {
        QMetaObject::invokeMethod(
            receiver, [this] { defaultSound(); }, Qt::QueuedConnection);
    };
    std::thread(run, m_shared).detach();
}

void PulseSoundBackend::onDefaultSound(std::function<void()> listener) {
    m_defaultSoundListener = std::move(listener);
}

void PulseSoundBackend::defaultSound() {
    if (m_defaultSoundListener) {
        m_defaultSoundListener();
    }
}

void PulseSoundBackend::prepare(const QString& resource) {
    // A built-in sound that cannot be played is none; it is decoded now, so that playing it
    // later reads nothing.
    if (std::shared_ptr<const WavePcm> pcm = WidenTo16Bits(ReadWaveFile(resource))) {
        m_prepared[resource] = std::move(pcm);
    }
}

void PulseSoundBackend::playPrepared(const QString& resource) {
    const auto found = m_prepared.find(resource);
    if (found == m_prepared.end()) {
        return;
    }
    start();
    std::lock_guard lock(m_shared->mutex);
    m_shared->pcm = found->second;
    m_shared->path.clear();
    m_shared->hasRequest = true;
    ++m_shared->generation;
    m_shared->wake.notify_all();
}

void PulseSoundBackend::playFile(const QString& path) {
    start();
    std::lock_guard lock(m_shared->mutex);
    m_shared->pcm = nullptr;
    m_shared->path = path;
    m_shared->hasRequest = true;
    ++m_shared->generation;
    m_shared->wake.notify_all();
}

bool PulseSoundBackend::serverAnswers() {
    pa_simple* stream = openStream("Vezu probe", {PA_SAMPLE_S16LE, 8000, 1}, 0);
    if (!stream) {
        return false;
    }
    pa_simple_free(stream);
    return true;
}
