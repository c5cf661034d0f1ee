#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <string>
#include <vector>

// What reaches the tests' sound server: records the monitor of its null sink with parec
// (8000 samples per second, mono, 16 bits) while a test plays sounds.
class SoundCapture {
public:
    // Empty when the server of scripts/test-services answers with its sink, and is the kind
    // of server the test was started for (VEZU_TEST_SERVER_KIND: "pipewire" or "pulseaudio");
    // otherwise why not, so that a test can fail saying so.
    static QString serverProblem();

    SoundCapture() = default;
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    // Starts recording and returns once the recording runs; false when it does not start.
    bool start();
    // Runs the event loop for a while, so that sounds load and play, and records meanwhile.
    void record(int milliseconds);
    // Records until `count` sounds have been heard and the last of them has ended (a third
    // of a second of silence after it), or for at most `milliseconds`.
    void recordUntilEnded(std::size_t count, int milliseconds);
    // Seconds since start() returned, on the recording's time line.
    double now() const;
    void stop();

    // Loudness in steps of kStep, from the moment start() returned.
    std::vector<double> loudness() const;
    // The first and the last step louder than silence, in seconds; -1 when none is.
    double firstSound() const;
    double lastSound() const;
    // What was recorded, a mark each 50 ms ("#" louder than silence, "." silence), for a failing
    // test to show whether a sound was cut, stretched by a gap or heard twice.
    std::string profile() const;

    // One sound heard: a run of loud steps, gaps of silence up to 0.3 s bridged (a clap
    // pauses between claps).
    struct Heard {
        double start;
        double length;
    };
    std::vector<Heard> sounds() const;

    // The largest magnitude of a sample recorded from `from` to `to` seconds (to the end of
    // the recording when `to` is negative): 0 is silence.
    int loudestSample(double from, double to) const;

    // Fine enough that a sound's measured length is within 20 ms of what it is: with steps
    // of 50 ms, a half-second sound that began late in a step was now and then measured as
    // 0.6 s.
    static constexpr double kStep = 0.01;

private:
    void collect();

    QProcess m_parec;
    QByteArray m_samples;
    qsizetype m_origin = 0;
    QElapsedTimer m_clock;
};
