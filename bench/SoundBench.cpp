// Delay from the play call to the first sound at the sink, with the tests' sound server
// (scripts/test-services): the monitor of its null sink is recorded with parec, and both
// ends are time-stamped on one clock. Two delays for each play: "played", when the sink
// played its first sample, timed on the recording's own sample clock (so that waits of parec
// or of this program for the scheduler do not count), and "arrived", when that sample
// arrived here. Prints the median and worst of each for each way of playing (which play was
// the worst, and how many times the median), and how many plays were heard cut or not at
// all; VEZU_BENCH_EACH=1 prints every play's delays as well.
//
//   sound_bench [--plays N] [--mode NAME]... [--server pulseaudio|pipewire]...
//
// Each server of scripts/test-services in turn (both unless named): the PulseAudio daemon and
// PipeWire's PulseAudio service. "noise after" counts plays followed by sound after their own
// end, such as a click.
//
// Modes: builtin (the program's backend, the built-in sounds in quiz order), file (the
// backend's custom-file path), paplay (a process per play: the floor), and for comparison
// the other ways considered: qt-reused (one QSoundEffect per sound, replayed), qt-fresh (a
// new QSoundEffect per play) and qt-sink (a QAudioSink per format fed from samples decoded
// once).
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "sound/WaveFile.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRate = 8000;
constexpr int kStepSamples = 40;    // 5 ms
constexpr double kSilence = 300.0;  // RMS of a 16-bit step that still counts as silence
constexpr int kOnsetLevel = 1000;   // a sample that stands out from the sink's silence (0)
constexpr double kGapAfter = 0.35;  // silence left after each sound before the next play

// The sink's monitor on the wall clock: each piece read is stamped on arrival, and a sound
// counts as heard when the piece holding its first loud step arrives. So every delay
// includes the monitor's own latency, the same for each way of playing.
class SinkRecording {
public:
    // Where real time is allowed, parec runs round-robin, as this thread does (see
    // RaiseMeter), so that a loaded machine delays the meter no more than the sounds.
    bool start(bool realTime) {
        m_clock.start();
        QStringList parec{u"parec"_s,
                          u"--raw"_s,
                          u"-d"_s,
                          qEnvironmentVariable("VEZU_TEST_SINK", u"ci_null"_s) + u".monitor"_s,
                          u"--format=s16le"_s,
                          u"--rate="_s + QString::number(kRate),
                          u"--channels=1"_s,
                          u"--latency-msec=2"_s};
        if (realTime) {
            parec = QStringList{u"chrt"_s, u"-r"_s, u"1"_s} + parec;
        }
        m_parec.start(parec.takeFirst(), parec);
        if (!m_parec.waitForStarted(3000)) {
            return false;
        }
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { collect(); });
        QElapsedTimer waited;
        waited.start();
        while (m_samples.size() < kRate && waited.elapsed() < 3000) {
            QTest::qWait(10);
        }
        return !m_samples.isEmpty();
    }
    ~SinkRecording() {
        m_parec.kill();
        m_parec.waitForFinished(1000);
    }
    double now() const { return m_clock.nsecsElapsed() / 1e9; }
    // Runs the event loop and reads the recording, stamping each piece within a millisecond.
    void wait(double seconds) {
        const double until = now() + seconds;
        while (now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (m_parec.waitForReadyRead(1)) {
                collect();
            }
        }
    }

    struct Heard {
        double arrived = -1;   // seconds from the call until its piece arrived here
        double rendered = -1;  // seconds from the call until the sink played it
        double length = -1;    // the length of sound from the first loud step on
    };
    // The first sample of the first loud step that stands out from silence after `from`, or
    // nothing heard (all -1) before `until`.
    Heard soundAfter(double from, double until) const {
        // The sink renders a little ahead of the clock, so the search starts a little early;
        // the silence after the last sound is longer than that.
        const qsizetype first = index(from) - qsizetype(0.15 * kRate), last = index(until);
        qsizetype onset = -1, end = -1;
        for (qsizetype at = std::max<qsizetype>(first, 0); at + kStepSamples <= last;
             at += kStepSamples) {
            if (loud(at)) {
                if (onset < 0) {
                    onset = at;
                }
                end = at + kStepSamples;
            }
        }
        if (onset < 0) {
            return {};
        }
        qsizetype start = onset;
        while (start < onset + kStepSamples && std::abs(sample(start)) < kOnsetLevel) {
            ++start;
        }
        return {arrival(start) - from, rendered(start) - from, double(end - onset) / kRate};
    }

private:
    void collect() {
        m_samples += m_parec.readAllStandardOutput();
        m_arrivals.push_back({sampleCount(), now()});
    }
    // When the piece holding a sample arrived.
    double arrival(qsizetype sample) const {
        const auto piece = std::lower_bound(
            m_arrivals.begin(), m_arrivals.end(), sample,
            [](const std::pair<qsizetype, double>& a, qsizetype s) { return a.first <= s; });
        return piece == m_arrivals.end() ? now() : piece->second;
    }
    // When the sink played a sample, on the recording's own sample clock: each piece arrives
    // some time after the sink played its last sample, the least of those delays within a
    // second either side is taken as the recording's own, so that a piece that waited for
    // parec or for this thread to be scheduled does not count.
    double rendered(qsizetype sample) const {
        double offset = std::numeric_limits<double>::max();
        for (const auto& [count, time] : m_arrivals) {
            if (std::abs(count - sample) <= kRate) {
                offset = std::min(offset, time - double(count) / kRate);
            }
        }
        return offset + double(sample) / kRate;
    }
    qsizetype sampleCount() const { return m_samples.size() / 2; }
    // The samples that had arrived by then.
    qsizetype index(double time) const {
        const auto piece = std::upper_bound(
            m_arrivals.begin(), m_arrivals.end(), time,
            [](double t, const std::pair<qsizetype, double>& a) { return t < a.second; });
        return piece == m_arrivals.begin() ? 0 : std::prev(piece)->first;
    }
    int sample(qsizetype at) const {
        if (at < 0 || 2 * at + 2 > m_samples.size()) {
            return 0;
        }
        qint16 value;
        std::memcpy(&value, m_samples.constData() + 2 * at, 2);
        return value;
    }
    bool loud(qsizetype at) const {
        double sum = 0;
        for (int i = 0; i < kStepSamples; ++i) {
            sum += double(sample(at + i)) * sample(at + i);
        }
        return std::sqrt(sum / kStepSamples) > kSilence;
    }

    QElapsedTimer m_clock;
    QProcess m_parec;
    QByteArray m_samples;
    std::vector<std::pair<qsizetype, double>> m_arrivals;  // samples so far, and when
};

struct BenchSound {
    QString name;
    QString path;
    std::shared_ptr<const WavePcm> pcm;
    double lead = 0;     // silence at the start of the file itself, to its first sample
    double audible = 0;  // from its first loud step to its last
};

// The first channel's value of a frame, on the 16-bit scale.
double valueAt(const WavePcm& pcm, std::size_t frame) {
    const std::uint8_t* s = pcm.samples.data() + frame * static_cast<std::size_t>(pcm.frameBytes());
    return pcm.bits == 8 ? (s[0] - 128) * 256.0 : double(qint16(s[0] | s[1] << 8));
}

BenchSound loadSound(const QString& name, const QString& path) {
    BenchSound sound{name, path, ReadWaveFile(path)};
    const WavePcm& pcm = *sound.pcm;
    const std::size_t frames = pcm.samples.size() / static_cast<std::size_t>(pcm.frameBytes());
    const std::size_t step = static_cast<std::size_t>(pcm.rate) * kStepSamples / kRate;
    double first = -1, last = -1;
    for (std::size_t at = 0; at + step <= frames; at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + step; ++i) {
            sum += valueAt(pcm, i) * valueAt(pcm, i);
        }
        if (std::sqrt(sum / double(step)) > kSilence) {
            if (first < 0) {
                first = double(at) / pcm.rate;
                std::size_t start = at;
                while (start < at + step && std::abs(valueAt(pcm, start)) < kOnsetLevel) {
                    ++start;
                }
                sound.lead = double(start) / pcm.rate;
            }
            last = double(at + step) / pcm.rate;
        }
    }
    sound.audible = last - first;
    return sound;
}

// Runs this thread (which reads the recording) round-robin at the lowest priority where
// allowed, but not what it starts (paplay stays an ordinary process, as a user runs it); the
// sound backend's thread asks for the same itself. True when granted.
bool RaiseMeter() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

// A way of playing a sound; each is asked for a sound and must start it at once.
using Player = std::function<void(const BenchSound&)>;

struct Figures {
    std::vector<double> delays;    // until the sink played the sound
    std::vector<double> arrivals;  // until its first samples arrived here
    int silent = 0;
    int cut = 0;
    int after = 0;  // plays followed by sound after their own end (a click)
};

// The median and the worst of some delays, and which play was the worst (from 1).
struct Spread {
    double median = 0;
    double worst = 0;
    std::ptrdiff_t worstPlay = 0;
};

Spread spreadOf(const std::vector<double>& inOrder) {
    std::vector<double> sorted = inOrder;
    std::sort(sorted.begin(), sorted.end());
    return {sorted[sorted.size() / 2], sorted.back(),
            std::max_element(inOrder.begin(), inOrder.end()) - inOrder.begin() + 1};
}

void report(const char* mode, const QString& sound, const Figures& figures) {
    if (figures.delays.empty()) {
        std::printf("%-10s %-8s nothing heard (%d plays silent)\n", mode, qPrintable(sound),
                    figures.silent);
        return;
    }
    const Spread played = spreadOf(figures.delays);
    const Spread arrived = spreadOf(figures.arrivals);
    std::printf(
        "%-10s %-8s plays %3zu  played: median %5.1f ms  worst %5.1f ms (play %2td, %.2f x)  "
        "arrived: median %5.1f ms  worst %5.1f ms (%.2f x)  cut %d  silent %d  noise after %d\n",
        mode, qPrintable(sound), figures.delays.size(), 1000 * played.median, 1000 * played.worst,
        played.worstPlay, played.worst / played.median, 1000 * arrived.median, 1000 * arrived.worst,
        arrived.worst / arrived.median, figures.cut, figures.silent, figures.after);
    if (qEnvironmentVariableIsSet("VEZU_BENCH_EACH")) {
        for (const auto* delays : {&figures.delays, &figures.arrivals}) {
            std::printf("  %s:", delays == &figures.delays ? "played" : "arrived");
            for (double delay : *delays) {
                std::printf(" %.1f", 1000 * delay);
            }
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

// Plays the sounds in the given order, each followed by silence, and measures each play.
void measure(const char* mode, SinkRecording& sink, const Player& play,
             const std::vector<BenchSound>& order) {
    std::map<QString, Figures> figures;
    std::vector<QString> names;
    for (const BenchSound& sound : order) {
        const double length = sound.pcm->seconds();
        const double called = sink.now();
        play(sound);
        const double wait = length + kGapAfter;
        sink.wait(wait + 0.05);  // the recording lags a little behind
        const SinkRecording::Heard heard = sink.soundAfter(called, called + wait);
        Figures& f = figures[sound.name];
        if (std::find(names.begin(), names.end(), sound.name) == names.end()) {
            names.push_back(sound.name);
        }
        if (heard.length < 0) {
            ++f.silent;
            continue;
        }
        f.delays.push_back(heard.rendered - sound.lead);
        f.arrivals.push_back(heard.arrived - sound.lead);
        if (heard.length < 0.9 * sound.audible) {
            ++f.cut;
        }
        if (heard.length > sound.audible + 0.03) {
            ++f.after;
        }
    }
    for (const QString& name : names) {
        report(mode, name, figures[name]);
    }
}

// Qt Multimedia, one effect per sound made once and replayed.
Player qtReused(std::vector<std::unique_ptr<QSoundEffect>>& keep) {
    auto effects = std::make_shared<std::map<QString, QSoundEffect*>>();
    auto current = std::make_shared<QSoundEffect*>(nullptr);
    return [&keep, effects, current](const BenchSound& sound) {
        QSoundEffect*& effect = (*effects)[sound.path];
        if (!effect) {
            keep.push_back(std::make_unique<QSoundEffect>());
            effect = keep.back().get();
            effect->setSource(QUrl::fromLocalFile(sound.path));
            QTest::qWait(100);
        }
        if (*current && *current != effect) {
            (*current)->stop();
        }
        *current = effect;
        effect->play();
    };
}

// Qt Multimedia, a new effect for every play.
Player qtFresh() {
    auto effect = std::make_shared<std::unique_ptr<QSoundEffect>>();
    return [effect](const BenchSound& sound) {
        if (*effect) {
            (*effect)->stop();
        }
        effect->reset();
        *effect = std::make_unique<QSoundEffect>();
        (*effect)->setSource(QUrl::fromLocalFile(sound.path));
        (*effect)->play();
    };
}

// Qt Multimedia's QAudioSink, fed from samples decoded once.
Player qtSink() {
    struct State {
        std::unique_ptr<QAudioSink> sink;
        QBuffer buffer;
        QByteArray bytes;
    };
    auto state = std::make_shared<State>();
    return [state](const BenchSound& sound) {
        if (state->sink) {
            state->sink->stop();
        }
        state->buffer.close();
        QAudioFormat format;
        format.setSampleRate(sound.pcm->rate);
        format.setChannelCount(sound.pcm->channels);
        format.setSampleFormat(sound.pcm->bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        state->sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        state->bytes = QByteArray(reinterpret_cast<const char*>(sound.pcm->samples.data()),
                                  qsizetype(sound.pcm->samples.size()));
        state->buffer.setData(state->bytes);
        state->buffer.open(QIODevice::ReadOnly);
        state->sink->start(&state->buffer);
    };
}

Player paplay() {
    auto process = std::make_shared<std::unique_ptr<QProcess>>();
    return [process](const BenchSound& sound) {
        if (*process) {
            (*process)->kill();
            (*process)->waitForFinished(1000);
        }
        *process = std::make_unique<QProcess>();
        (*process)->start(u"paplay"_s, {sound.path});
    };
}

// Measures every mode on the server PULSE_SERVER names.
int measureServer(const QStringList& modes, int plays, bool realTime) {
    if (!PulseSoundBackend::serverAnswers()) {
        std::fprintf(stderr, "no sound server at %s\n", qgetenv("PULSE_SERVER").constData());
        return 1;
    }
    const QString folder = QStringLiteral(VEZU_SOUNDS_DIR);
    std::map<QString, BenchSound> sounds;
    for (const QString& name : {u"CORRECT"_s, u"WRONG"_s, u"READ"_s, u"CLAP"_s}) {
        sounds[name] = loadSound(name, folder + u"/"_s + name + u".wav"_s);
    }
    // As in quizzes: answers right and wrong mixed, then band sounds; each round plays
    // each of the four sounds once, so N rounds give N plays of each.
    const char* answers = "CWCCWCWWCC";
    std::vector<BenchSound> builtIns;
    for (int round = 0; round < plays; ++round) {
        const char a = answers[round % 10];
        builtIns.push_back(sounds[a == 'C' ? u"CORRECT"_s : u"WRONG"_s]);
        builtIns.push_back(sounds[a == 'C' ? u"WRONG"_s : u"CORRECT"_s]);
        builtIns.push_back(sounds[round % 2 == 0 ? u"CLAP"_s : u"READ"_s]);
        builtIns.push_back(sounds[round % 2 == 0 ? u"READ"_s : u"CLAP"_s]);
    }
    std::vector<BenchSound> file(size_t(plays), sounds[u"CORRECT"_s]);

    SinkRecording sink;
    if (!sink.start(realTime)) {
        std::fprintf(stderr, "parec does not record the sink's monitor\n");
        return 1;
    }
    std::vector<std::unique_ptr<QSoundEffect>> keep;
    for (const QString& mode : modes) {
        if (mode == u"builtin"_s || mode == u"file"_s) {
            auto backend = std::make_unique<PulseSoundBackend>();
            PulseSoundBackend* raw = backend.get();
            Sound::setBackend(std::move(backend));
            for (const auto& [name, sound] : sounds) {
                raw->prepare(sound.path);
            }
            // As in a quiz, whose first sound comes with the first answer: the backend, made
            // at the program's start, reaches the server a second after its sounds are ready.
            sink.wait(1.5);
            if (mode == u"builtin"_s) {
                measure(
                    "builtin", sink,
                    [](const BenchSound& s) { Sound::backend()->playPrepared(s.path); }, builtIns);
            } else {
                measure(
                    "file", sink, [](const BenchSound& s) { Sound::playFile(s.path); }, file);
            }
            Sound::setBackend(nullptr);
        } else if (mode == u"paplay"_s) {
            measure("paplay", sink, paplay(), file);
        } else if (mode == u"qt-reused"_s) {
            measure("qt-reused", sink, qtReused(keep), file);
        } else if (mode == u"qt-fresh"_s) {
            measure("qt-fresh", sink, qtFresh(), file);
        } else if (mode == u"qt-sink"_s) {
            measure("qt-sink", sink, qtSink(), file);
        } else {
            std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int plays = 50;
    QStringList modes;
    QStringList servers;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--plays"_s) {
            plays = arguments[i + 1].toInt();
        } else if (arguments[i] == u"--mode"_s) {
            modes << arguments[i + 1];
        } else if (arguments[i] == u"--server"_s) {
            servers << arguments[i + 1];
        }
    }
    if (modes.isEmpty()) {
        modes = {u"builtin"_s, u"file"_s, u"paplay"_s};
    }
    const bool realTime = RaiseMeter();
    std::printf("the recording runs %s\n", realTime ? "round-robin" : "as an ordinary process");
    // Each server named on the command line, or both of scripts/test-services.
    if (servers.isEmpty()) {
        servers = {u"pulseaudio"_s, u"pipewire"_s};
    }
    for (const QString& server : servers) {
        const QByteArray address =
            qgetenv((u"VEZU_"_s + server.toUpper() + u"_SERVER"_s).toUtf8().constData());
        if (address.isEmpty()) {
            std::fprintf(stderr,
                         "%s: no address (source scripts/test-services; start_test_services)\n",
                         qPrintable(server));
            return 1;
        }
        qputenv("PULSE_SERVER", address);
        std::printf("== %s (%s)\n", qPrintable(server), address.constData());
        std::fflush(stdout);
        if (const int status = measureServer(modes, plays, realTime)) {
            return status;
        }
    }
    return 0;
}
