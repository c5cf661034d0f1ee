#pragma once

#include "sound/Sound.h"
#include "sound/WaveFile.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QObject;

// Sound output straight to the sound server (PulseAudio, or PipeWire's PulseAudio service)
// through libpulse, from samples decoded by our own WAVE reader. A thread of its own keeps
// one connection to the server and plays each sound on a new stream, made ready ahead and
// corked, that takes the whole sound in one write and starts at the uncork: the stream of
// the sound still playing is closed first, so it stops at once; a stream that has played out
// is closed, so the device may sleep. Every sound goes as signed 16-bit samples. Built-in
// sounds are decoded once, when made ready; a file is read afresh each time it is played, so
// a file changed meanwhile is heard as it is now. A file that cannot be played gives the
// system's default sound (DefaultSound.h) on the same path.
//
// Constructing it is cheap: the thread starts at the first sound made ready or played, and
// the server is first reached a second after the first sound is made ready, or at the first
// sound. Without a sound server nothing plays and nothing is reported; the calls never
// wait for the server.
class PulseSoundBackend : public SoundBackend {
public:
    PulseSoundBackend();
    ~PulseSoundBackend() override;
    PulseSoundBackend(const PulseSoundBackend&) = delete;
    PulseSoundBackend& operator=(const PulseSoundBackend&) = delete;

    void prepare(const QString& resource) override;
    void playPrepared(const QString& resource) override;
    void playFile(const QString& path) override;

    // Called on the thread that made the backend each time a file that cannot be played
    // starts the default sound instead (for tests).
    void onDefaultSound(std::function<void()> listener);

    // Whether a sound server answers now; waits for it, so only for tests and tools.
    static bool serverAnswers();

    struct Shared;

private:
    void start();
    void defaultSound();

    std::map<QString, std::shared_ptr<const WavePcm>> m_prepared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_receiver;
    std::function<void()> m_defaultSoundListener;
};
