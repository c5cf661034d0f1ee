#include "sound/SoundPulse.h"

#include "sound/DefaultSound.h"
#include "sound/PulseOutput.h"
#include "sound/SoundPriority.h"

#include <QCoreApplication>
#include <QObject>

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

// Silence written after each sound, so that the stream, closed as soon as it has played out,
// ends in silence whatever the sink still holds of it.
constexpr pa_usec_t kTailUsec = 60 * 1000;
// How long after its sounds are made ready (at the program's start) the thread reaches the
// server and makes a stream ready, so that the first sound too is only a write; by then the
// first window is up.
constexpr auto kWarmUpDelay = 1s;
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
    // A sound made ready, of the format to make a stream ready for, until that is done.
    std::shared_ptr<const WavePcm> warmUp;
    QString path;
    // Receives the default sound on the backend's thread; null once the backend is gone.
    QObject* receiver = nullptr;
    std::function<void()> postDefaultSound;  // called with the mutex held
    std::string appName;
};

namespace {

// The thread's side: one connection to the server, kept from sound to sound; the stream of the
// sound playing; and the next sound's stream, made ready ahead, corked, so that a play of a
// sound of the same format is only a write and an uncork.
class Player {
public:
    explicit Player(PulseSoundBackend::Shared& shared)
        : m_shared(shared), m_output(shared.appName, [&shared] { wakeUp(shared); }) {}
    ~Player() {
        if (m_output.started()) {
            PulseOutput::Locked locked(m_output);
            m_playing.reset();
            m_next.reset();
        }
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays one sound on a stream of its own: the stream of the last sound goes first, so
    // that it stops at once, and each stream starts fresh (a stream that ran dry and was
    // flushed and refilled lost most replays).
    void play(const std::shared_ptr<const WavePcm>& prepared, const QString& path,
              std::uint64_t generation) {
        stop();
        bool unplayable = false;
        const std::shared_ptr<const WavePcm> pcm = samplesOf(prepared, path, unplayable);
        if (!pcm || m_shared.generation.load() != generation) {
            return;
        }
        const pa_sample_spec spec = specOf(*pcm);
        if (!streamFor(spec, generation)) {
            return;  // no sound server: silence
        }
        if (unplayable) {
            told();
        }
        if (!writeAll(*pcm, generation)) {
            return;
        }
        // What is queued plays out unless a newer sound comes first; then the stream goes, so
        // that the device may sleep.
        {
            PulseOutput::Locked locked(m_output);
            m_playing->drain();
        }
        if (waitFor([this] { return m_playing->drained() || failed(*m_playing); }, generation)) {
            stop();
        }
    }

    // Reaches the server and makes a stream ready for sounds of that format, unless a request
    // comes first.
    void warmUp(const WavePcm& pcm, std::uint64_t generation) {
        if (!connected(generation)) {
            return;
        }
        PulseOutput::Locked locked(m_output);
        if (!m_next) {
            m_next = m_output.corkedStream(specOf(pcm));
        }
    }

private:
    static void wakeUp(PulseSoundBackend::Shared& shared) {
        std::lock_guard lock(shared.mutex);
        shared.wake.notify_all();
    }

    static bool failed(const PulseOutput::Stream& stream) {
        return stream.state() == PulseOutput::State::Failed;
    }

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

    void stop() {
        if (m_playing) {
            PulseOutput::Locked locked(m_output);
            m_playing.reset();
        }
    }

    // Makes m_playing a ready, corked stream of that format: the one made ahead where it
    // fits, or a new one; false when there is none (no server, or a newer request came).
    bool streamFor(const pa_sample_spec& spec, std::uint64_t generation) {
        if (!connected(generation)) {
            return false;
        }
        {
            PulseOutput::Locked locked(m_output);
            if (m_next && (!pa_sample_spec_equal(&m_next->spec(), &spec) || failed(*m_next))) {
                m_next.reset();
            }
            m_playing = m_next ? std::move(m_next) : m_output.corkedStream(spec);
            if (!m_playing) {
                return false;
            }
        }
        return waitFor([this] { return m_playing->state() != PulseOutput::State::Waiting; },
                       generation) &&
               !failed(*m_playing);
    }

    // Connects unless connected, and waits for the server's answer; false when it failed or
    // a newer request came first.
    bool connected(std::uint64_t generation) {
        if (!m_output.start()) {
            return false;
        }
        {
            PulseOutput::Locked locked(m_output);
            m_output.connect();
        }
        return waitFor([this] { return m_output.state() != PulseOutput::State::Waiting; },
                       generation) &&
               m_output.state() == PulseOutput::State::Ready;
    }

    // Queues the sound and the silence after it, starting it at the first write, which
    // carries as much as the server holds (the whole of any ordinary sound); then makes the
    // next stream ready. False when a newer request came or the server failed.
    bool writeAll(const WavePcm& pcm, std::uint64_t generation) {
        std::vector<std::uint8_t> bytes = pcm.samples;
        bytes.resize(bytes.size() + pa_usec_to_bytes(kTailUsec, &m_playing->spec()), 0);
        std::size_t written = 0;
        bool started = false;
        const auto writeMore = [&] {
            if (failed(*m_playing)) {
                return true;
            }
            written += m_playing->write(bytes.data() + written, bytes.size() - written);
            if (!started && written > 0) {
                m_playing->start();
                started = true;
                m_next = m_output.corkedStream(m_playing->spec());
            }
            return written == bytes.size();
        };
        return waitFor(writeMore, generation) && !failed(*m_playing);
    }

    // Waits until `done` (called with the mainloop locked) holds, each time libpulse tells of
    // a change; false when a newer request came first.
    bool waitFor(const std::function<bool()>& done, std::uint64_t generation) {
        for (;;) {
            std::uint64_t seen = 0;
            {
                PulseOutput::Locked locked(m_output);
                if (done()) {
                    return true;
                }
                seen = m_output.changes();
            }
            std::unique_lock lock(m_shared.mutex);
            m_shared.wake.wait(lock, [&] {
                return m_shared.generation.load() != generation || m_output.changes() != seen;
            });
            if (m_shared.generation.load() != generation) {
                return false;
            }
        }
    }

    // Tells the backend's thread that the default sound plays.
    void told() {
        std::lock_guard lock(m_shared.mutex);
        if (m_shared.receiver) {
            m_shared.postDefaultSound();
        }
    }

    PulseSoundBackend::Shared& m_shared;
    PulseOutput m_output;
    std::unique_ptr<PulseOutput::Stream> m_playing;
    std::unique_ptr<PulseOutput::Stream> m_next;
};

void run(const std::shared_ptr<PulseSoundBackend::Shared>& shared) {
    // libpulse's own thread for each stream is started from this one and so runs alike.
    RaiseSoundThreadPriority();
    {
        Player player(*shared);
        std::unique_lock lock(shared->mutex);
        while (!shared->quit) {
            const auto woken = [&] { return shared->quit || shared->hasRequest; };
            if (!shared->hasRequest && shared->warmUp) {
                if (!shared->wake.wait_for(lock, kWarmUpDelay, woken)) {
                    const std::shared_ptr<const WavePcm> pcm = std::move(shared->warmUp);
                    const std::uint64_t generation = shared->generation.load();
                    lock.unlock();
                    player.warmUp(*pcm, generation);
                    lock.lock();
                }
                continue;
            }
            if (!shared->hasRequest) {
                shared->wake.wait(lock, woken);
                continue;
            }
            shared->warmUp = nullptr;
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
    std::shared_ptr<const WavePcm> pcm = WidenTo16Bits(ReadWaveFile(resource));
    if (!pcm) {
        return;
    }
    m_prepared[resource] = pcm;
    // A while later the thread makes a stream ready for sounds of its format.
    start();
    std::lock_guard lock(m_shared->mutex);
    if (!m_shared->warmUp) {
        m_shared->warmUp = std::move(pcm);
        m_shared->wake.notify_all();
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
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 8000, 1};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Vezu probe", PA_STREAM_PLAYBACK, nullptr, "Probe",
                                      &spec, nullptr, nullptr, &error);
    if (!stream) {
        return false;
    }
    pa_simple_free(stream);
    return true;
}
