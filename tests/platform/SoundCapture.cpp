#include "SoundCapture.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRate = 8000;
constexpr double kSilence = 300.0;  // RMS of a 16-bit step that still counts as silence
constexpr double kBridge = 0.3;     // the longest pause within one sound

QString sinkName() {
    return qEnvironmentVariable("VEZU_TEST_SINK", u"ci_null"_s);
}

// Runs a short command of PulseAudio's tools; its output, or empty when it fails.
QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

QString SoundCapture::serverProblem() {
    if (!qEnvironmentVariableIsSet("PULSE_SERVER")) {
        return u"no sound server for the tests: PULSE_SERVER is not set (scripts/test starts "
               "one through scripts/test-services)"_s;
    }
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    const QByteArray info = runTool(u"pactl"_s, {u"info"_s});
    if (info.isEmpty()) {
        return u"the PulseAudio server at "_s + server + u" does not answer"_s;
    }
    const QString kind = qEnvironmentVariable("VEZU_TEST_SERVER_KIND");
    if (!kind.isEmpty() && info.contains("on PipeWire") != (kind == u"pipewire"_s)) {
        const qsizetype name = info.indexOf("Server Name");
        return u"the server at "_s + server + u" is not "_s + kind + u": "_s +
               QString::fromUtf8(info.mid(name, info.indexOf('\n', name) - name));
    }
    if (!runTool(u"pactl"_s, {u"list"_s, u"short"_s, u"sinks"_s}).contains(sinkName().toUtf8())) {
        return u"the PulseAudio server at "_s + server + u" has no sink "_s + sinkName();
    }
    return {};
}

SoundCapture::~SoundCapture() {
    stop();
}

bool SoundCapture::start() {
    m_parec.start(u"parec"_s, {u"--raw"_s, u"-d"_s, sinkName() + u".monitor"_s, u"--format=s16le"_s,
                               u"--rate="_s + QString::number(kRate), u"--channels=1"_s,
                               u"--latency-msec=20"_s});
    if (!m_parec.waitForStarted(3000)) {
        return false;
    }
    // The first fraction of a second is lost while the sink wakes: start counting once
    // samples flow.
    QElapsedTimer waited;
    waited.start();
    while (m_samples.size() < kRate * 2 * 3 / 10 && waited.elapsed() < 3000) {
        m_parec.waitForReadyRead(100);
        collect();
    }
    m_origin = m_samples.size();
    m_clock.start();
    return m_samples.size() > 0;
}

void SoundCapture::record(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QTest::qWait(10);
        collect();
    }
}

void SoundCapture::recordUntilEnded(std::size_t count, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QTest::qWait(50);
        collect();
        const std::vector<Heard> heard = sounds();
        if (heard.size() >= count && (m_samples.size() - m_origin) / 2.0 / kRate >
                                         heard.back().start + heard.back().length + kBridge) {
            return;
        }
    }
}

double SoundCapture::now() const {
    return m_clock.isValid() ? m_clock.nsecsElapsed() / 1e9 : 0.0;
}

std::vector<SoundCapture::Heard> SoundCapture::sounds() const {
    const std::vector<double> steps = loudness();
    std::vector<Heard> heard;
    double quietSince = -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double at = i * kStep;
        if (steps[i] <= kSilence) {
            if (quietSince < 0) {
                quietSince = at;
            }
            continue;
        }
        if (!heard.empty() && quietSince >= 0 && at - quietSince <= kBridge) {
            heard.back().length = at + kStep - heard.back().start;
        } else if (!heard.empty() && quietSince < 0) {
            heard.back().length += kStep;
        } else {
            heard.push_back({at, kStep});
        }
        quietSince = -1;
    }
    return heard;
}

void SoundCapture::stop() {
    if (m_parec.state() != QProcess::NotRunning) {
        collect();
        m_parec.terminate();
        if (!m_parec.waitForFinished(2000)) {
            m_parec.kill();
            m_parec.waitForFinished(1000);
        }
    }
}

void SoundCapture::collect() {
    m_samples += m_parec.readAllStandardOutput();
}

std::vector<double> SoundCapture::loudness() const {
    const int perStep = static_cast<int>(kRate * kStep);
    std::vector<double> steps;
    const qsizetype count = (m_samples.size() - m_origin) / 2;
    for (qsizetype first = 0; first + perStep <= count; first += perStep) {
        double sum = 0;
        for (int i = 0; i < perStep; ++i) {
            int16_t sample;
            std::memcpy(&sample, m_samples.constData() + m_origin + 2 * (first + i), 2);
            sum += double(sample) * sample;
        }
        steps.push_back(std::sqrt(sum / perStep));
    }
    return steps;
}

double SoundCapture::firstSound() const {
    const std::vector<double> steps = loudness();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] > kSilence) {
            return i * kStep;
        }
    }
    return -1;
}

double SoundCapture::lastSound() const {
    const std::vector<double> steps = loudness();
    for (std::size_t i = steps.size(); i > 0; --i) {
        if (steps[i - 1] > kSilence) {
            return i * kStep;
        }
    }
    return -1;
}

std::string SoundCapture::profile() const {
    constexpr std::size_t stepsAMark = 5;
    const std::vector<double> steps = loudness();
    std::string marks = "recorded, 50 ms a mark: ";
    for (std::size_t first = 0; first < steps.size(); first += stepsAMark) {
        const auto end = steps.begin() + std::min(steps.size(), first + stepsAMark);
        marks +=
            std::any_of(steps.begin() + first, end, [](double step) { return step > kSilence; })
                ? '#'
                : '.';
    }
    return marks;
}

int SoundCapture::loudestSample(double from, double to) const {
    const qsizetype count = (m_samples.size() - m_origin) / 2;
    const qsizetype first = std::max<qsizetype>(0, qsizetype(from * kRate));
    const qsizetype last = to < 0 ? count : std::min(count, qsizetype(to * kRate));
    int loudest = 0;
    for (qsizetype i = first; i < last; ++i) {
        int16_t sample;
        std::memcpy(&sample, m_samples.constData() + m_origin + 2 * i, 2);
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    return loudest;
}
