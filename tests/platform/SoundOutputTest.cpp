// The PulseAudio backend against a real sound server (scripts/test-services): what it
// plays is recorded from the server's null sink.
#include "sound/Sound.h"
#include "SoundCapture.h"
#include "sound/SoundPulse.h"
#include "sound/WaveFile.h"
#include "TestFolder.h"
#include "TestWave.h"
#include "ScopedVariable.h"
#include "sound/DefaultSound.h"
#include "sound/SoundPriority.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <thread>

#include <sched.h>

using namespace Qt::StringLiterals;

namespace {

// How far into a file its first step louder than silence lies, measured as SoundCapture
// measures the recording, so that the sound's own span can be found in the recording from
// where it was first heard.
double leadIn(const WavePcm& pcm) {
    const std::size_t step = std::max<std::size_t>(1, std::size_t(pcm.rate * SoundCapture::kStep));
    const std::size_t frame = static_cast<std::size_t>(pcm.frameBytes());
    const std::size_t frames = pcm.samples.size() / frame;
    for (std::size_t at = 0; at + step <= frames; at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + step; ++i) {
            const std::uint8_t* sample = pcm.samples.data() + i * frame;
            const double value = qint16(sample[0] | sample[1] << 8);
            sum += value * value;
        }
        if (std::sqrt(sum / double(step)) > 300.0) {
            return double(at) / pcm.rate;
        }
    }
    return 0;
}

// The most a sample may differ from silence outside the sounds: the sink's silence is 0, and a
// click is tens of thousands.
constexpr int kSilentSample = 64;
// Around each sound's own span, what the server's resampling smears: a few milliseconds.
constexpr double kSmear = 0.02;

class SoundOutput : public ::testing::Test {
protected:
    void SetUp() override {
        const QString problem = SoundCapture::serverProblem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        auto owned = std::make_unique<PulseSoundBackend>();
        backend = owned.get();
        backend->onDefaultSound([this] { ++defaultSounds; });
        Sound::setBackend(std::move(owned));
    }
    void TearDown() override { Sound::setBackend(nullptr); }

    // Waits, without playing anything new, until the backend has answered a broken file.
    void waitForDefaultSounds(int count) {
        QElapsedTimer waited;
        waited.start();
        while (defaultSounds < count && waited.elapsed() < 3000) {
            QTest::qWait(20);
        }
    }

    TestFolder folder;
    PulseSoundBackend* backend = nullptr;
    int defaultSounds = 0;
};

TEST_F(SoundOutput, AFileArrivesWholeAtTheSink) {
    folder.write(u"Tone.wav"_s, TestWave::tone(0.8, 440));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    Sound::playFile(folder.file(u"Tone.wav"_s));
    capture.recordUntilEnded(1, 2000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    ASSERT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    EXPECT_NEAR(capture.lastSound() - capture.firstSound(), 0.8, 0.25);
    EXPECT_EQ(defaultSounds, 0);
}

TEST_F(SoundOutput, ABuiltInSoundPlaysFromWhatWasLoaded) {
    folder.write(u"CHIME.wav"_s, TestWave::tone(0.5, 660));
    Sound::loadBuiltIns(folder.path());
    QTest::qWait(200);
    // The sound was read when it was made ready: without the file it still plays.
    ASSERT_TRUE(QFile::remove(folder.file(u"CHIME.wav"_s)));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    EXPECT_TRUE(Sound::playBuiltIn(u"chime"_s));
    capture.recordUntilEnded(1, 1500);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    ASSERT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    EXPECT_NEAR(capture.lastSound() - capture.firstSound(), 0.5, 0.2);
}

// This process's threads that run round-robin (field 41 of /proc/self/task/TID/stat).
int roundRobinThreads() {
    int count = 0;
    for (const QString& task :
         QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/self/task/"_s + task + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;  // the thread has ended
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // After the name come fields 3 (the state) onwards.
        if (fields.size() > 38 && fields[38].toInt() == SCHED_RR) {
            ++count;
        }
    }
    return count;
}

// Where the user may, the sound's thread and libpulse's thread under it run ahead of ordinary
// work; where not, nothing runs so, and the sound plays all the same.
TEST_F(SoundOutput, TheThreadsThatPlayRunAheadOfOrdinaryWorkWhereAllowed) {
    bool allowed = false;
    std::thread([&allowed] { allowed = RaiseSoundThreadPriority(); }).join();
    folder.write(u"Tone.wav"_s, TestWave::tone(0.8, 440));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    EXPECT_EQ(roundRobinThreads(), 0);
    Sound::playFile(folder.file(u"Tone.wav"_s));
    int most = 0;
    QElapsedTimer waited;
    waited.start();
    while (most < 2 && waited.elapsed() < 600) {
        capture.record(20);
        most = std::max(most, roundRobinThreads());
    }
    capture.recordUntilEnded(1, 2000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    if (allowed) {
        EXPECT_EQ(most, 2) << "the sound's thread and libpulse's";
    } else {
        EXPECT_EQ(most, 0);
    }
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER) << "the program's own thread stays ordinary";
    ASSERT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    EXPECT_NEAR(capture.lastSound() - capture.firstSound(), 0.8, 0.25);
}

TEST_F(SoundOutput, ABrokenBuiltInSoundIsNone) {
    folder.write(u"CHIME.wav"_s, TestWave::tone(0.5, 660));
    folder.write(u"BROKEN.wav"_s, TestWave::tone(0.5, 440).left(30));
    Sound::loadBuiltIns(folder.path());
    QTest::qWait(200);
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    EXPECT_TRUE(Sound::playBuiltIn(u"broken"_s));
    capture.record(800);
    EXPECT_LT(capture.firstSound(), 0) << "a broken built-in sound played";
    Sound::playBuiltIn(u"chime"_s);
    capture.record(1200);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_GE(capture.firstSound(), 0.5) << "the good built-in sound did not arrive";
    EXPECT_EQ(defaultSounds, 0);
}

TEST_F(SoundOutput, ASecondSoundCutsOffTheFirst) {
    folder.write(u"LONG.wav"_s, TestWave::tone(3.0, 440));
    folder.write(u"Short.wav"_s, TestWave::tone(0.4, 880));
    Sound::loadBuiltIns(folder.path());
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    Sound::playBuiltIn(u"long"_s);
    capture.record(800);
    const double cut = capture.now();
    Sound::playFile(folder.file(u"Short.wav"_s));
    capture.recordUntilEnded(1, 3000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    ASSERT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    // Uncut, the long tone would sound for 3 s; cut at once, the short one follows without
    // a pause and ends 0.4 s later.
    const double end = capture.lastSound();
    EXPECT_GT(end, cut + 0.4 - 0.1);
    EXPECT_LT(end, cut + 0.4 + 0.2);
    // The short tone is heard whole: its higher pitch fills the last 0.4 s, and so the
    // long tone stopped when it started.
    EXPECT_GT(capture.lastSound() - capture.firstSound(), 0.9);
    EXPECT_LT(capture.lastSound() - capture.firstSound(), 1.5);
}

TEST_F(SoundOutput, EachOfManyReplaysIsHeardWholeAndOnTime) {
    folder.write(u"BEEP.wav"_s, TestWave::tone(0.3, 660));
    Sound::loadBuiltIns(folder.path());
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    std::vector<double> calls;
    for (int i = 0; i < 12; ++i) {
        calls.push_back(capture.now());
        Sound::playBuiltIn(u"beep"_s);
        capture.record(700);
    }
    capture.recordUntilEnded(12, 1000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    const std::vector<SoundCapture::Heard> heard = capture.sounds();
    ASSERT_EQ(heard.size(), 12u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(heard[i].length, 0.3, 0.06);
        EXPECT_NEAR(heard[i].start - calls[i], heard[0].start - calls[0], 0.1);
    }
}

// Sounds asked for faster than they can start, each cutting the last: the output keeps up,
// and a sound asked for after them is heard whole.
TEST_F(SoundOutput, ManySoundsInQuickSuccessionLeaveItWorking) {
    // The program's own sounds: the clap, the chime of a right answer, the buzz of a wrong one.
    for (const char* name : {"CLAP", "CORRECT", "WRONG"}) {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VEZU_SOUNDS_DIR "/") + QLatin1StringView(name) + u".wav"_s,
                        folder.file(QLatin1StringView(name) + u".wav"_s)));
    }
    folder.write(u"Bad.wav"_s, TestWave::hostileFiles().front().content);
    folder.write(u"Beep.wav"_s, TestWave::tone(0.3, 880));
    Sound::loadBuiltIns(folder.path());
    // Recorded throughout: with a listener of low latency the sink takes the sounds in
    // small steps, and a stream that never starts holds up every sound after it.
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    for (int i = 0; i < 30; ++i) {
        Sound::playBuiltIn(i % 2 == 0 ? u"clap"_s : u"correct"_s);
        capture.record(i % 3 == 0 ? 5 : 60);
        if (i % 5 == 0) {
            Sound::playFile(folder.file(u"Bad.wav"_s));
            capture.record(30);
        }
        if (i % 7 == 0) {
            Sound::playFile(folder.file(u"WRONG.wav"_s));
        }
    }
    // The last of them (a second long) ends first.
    capture.record(1500);
    const double call = capture.now();
    Sound::playFile(folder.file(u"Beep.wav"_s));
    capture.recordUntilEnded(capture.sounds().size() + 1, 3000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    const std::vector<SoundCapture::Heard> heard = capture.sounds();
    ASSERT_FALSE(heard.empty()) << "the last sound was not heard";
    EXPECT_NEAR(heard.back().start, call, 0.2);
    EXPECT_NEAR(heard.back().length, 0.3, 0.06);
}

TEST_F(SoundOutput, AFileThatCannotBePlayedGivesTheDefaultSound) {
    using namespace TestWave;
    QByteArray truncated = tone(1.0, 440);
    truncated.chop(2000);
    const Hostile cases[] = {
        {"empty", ""},
        {"a cut header", tone(0.5, 440).left(30)},
        {"truncated", truncated},
        {"not WAVE", "This is a text file, not a sound.\r\n"},
    };
    std::vector<Hostile> all(std::begin(cases), std::end(cases));
    for (Hostile& hostile : hostileFiles()) {
        all.push_back(std::move(hostile));
    }
    // Recorded throughout, as a desktop's device listens: a PulseAudio null sink that nobody
    // listens to takes a stream's samples only every 2 s or so, which holds up each next sound.
    SoundCapture listener;
    ASSERT_TRUE(listener.start());
    int expected = 0;
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        folder.write(u"Bad.wav"_s, c.content);
        Sound::playFile(folder.file(u"Bad.wav"_s));
        waitForDefaultSounds(++expected);
        EXPECT_EQ(defaultSounds, expected);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Folder.wav"_s));
    for (const char* name : {"Folder.wav", "Missing.wav"}) {
        SCOPED_TRACE(name);
        Sound::playFile(folder.file(QLatin1StringView(name)));
        waitForDefaultSounds(++expected);
        EXPECT_EQ(defaultSounds, expected);
    }

    listener.stop();

    // After all of them a good file still plays, and at once.
    folder.write(u"Good.wav"_s, tone(0.5, 440));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    QElapsedTimer call;
    call.start();
    Sound::playFile(folder.file(u"Good.wav"_s));
    EXPECT_LT(call.elapsed(), 100);
    capture.recordUntilEnded(1, 1500);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    EXPECT_EQ(defaultSounds, expected);

    // And the backend goes at once.
    QElapsedTimer ending;
    ending.start();
    Sound::setBackend(nullptr);
    EXPECT_LT(ending.elapsed(), 500);
}

TEST_F(SoundOutput, AFileChangedBetweenTwoPlaysIsHeardAsItIsNow) {
    folder.write(u"Answer.wav"_s, TestWave::tone(0.3, 440));
    Sound::playFile(folder.file(u"Answer.wav"_s));
    QTest::qWait(600);
    folder.write(u"Answer.wav"_s, TestWave::tone(1.2, 440));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    Sound::playFile(folder.file(u"Answer.wav"_s));
    capture.recordUntilEnded(1, 2000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    ASSERT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
    EXPECT_NEAR(capture.lastSound() - capture.firstSound(), 1.2, 0.2);
}

}  // namespace

namespace {

struct SilenceCase {
    const char* name;
    QByteArray wave;
};

// Each sound twice: before the second and after it the sink holds nothing but silence. An
// 8-bit stream on PipeWire's PulseAudio service ended in a block of full-scale negative
// samples some 50 ms after the sound, where the server filled the emptied stream with zeros.
TEST_F(SoundOutput, BetweenTwoSoundsAndAfterTheLastIsSilence) {
    using TestWave::toneOf;
    std::vector<SilenceCase> cases;
    for (const char* name : {"CORRECT", "WRONG", "READ", "CLAP"}) {
        QFile file(QStringLiteral(VEZU_SOUNDS_DIR "/") + QLatin1StringView(name) + u".wav"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        cases.push_back({name, file.readAll()});
    }
    cases.push_back({"8-bit mono 8000 Hz", toneOf(0.4, 440, 8000, 8, 1)});
    cases.push_back({"8-bit stereo 11025 Hz", toneOf(0.4, 523, 11025, 8, 2)});
    cases.push_back({"8-bit mono 44100 Hz", toneOf(0.4, 660, 44100, 8, 1)});
    cases.push_back({"16-bit mono 16000 Hz", toneOf(0.4, 440, 16000, 16, 1)});
    cases.push_back({"16-bit stereo 22050 Hz", toneOf(0.4, 587, 22050, 16, 2)});
    cases.push_back({"16-bit stereo 48000 Hz", toneOf(0.4, 880, 48000, 16, 2)});
    for (const SilenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<const WavePcm> pcm = WidenTo16Bits(DecodeWave(
            reinterpret_cast<const std::uint8_t*>(c.wave.constData()), std::size_t(c.wave.size())));
        ASSERT_TRUE(pcm);
        // From where a sound is first heard to the end of its own samples.
        const double rest = pcm->seconds() - leadIn(*pcm);
        folder.write(u"Sound.wav"_s, c.wave);
        SoundCapture capture;
        ASSERT_TRUE(capture.start());
        for (int play = 0; play < 2; ++play) {
            Sound::playFile(folder.file(u"Sound.wav"_s));
            capture.record(int(1000 * (pcm->seconds() + 0.6)));
        }
        capture.recordUntilEnded(2, 2000);
        capture.record(300);
        capture.stop();
        SCOPED_TRACE(capture.profile());
        const std::vector<SoundCapture::Heard> heard = capture.sounds();
        ASSERT_EQ(heard.size(), 2u);
        const double firstEnd = heard[0].start + rest + kSmear;
        EXPECT_LE(capture.loudestSample(firstEnd, heard[1].start - kSmear), kSilentSample)
            << "between the two sounds, from " << firstEnd << " s";
        const double lastEnd = heard[1].start + rest + kSmear;
        EXPECT_LE(capture.loudestSample(lastEnd, -1), kSilentSample)
            << "after the last sound, from " << lastEnd << " s";
        EXPECT_EQ(defaultSounds, 0);
    }
}

}  // namespace

namespace {

// A file that cannot be played gives the desktop's default sound, and it reaches the sink like
// any other sound: the theme's alert, decoded from Ogg Vorbis, or ours where the theme has
// none; nothing where the theme switches it off.
TEST_F(SoundOutput, TheDefaultSoundForAFileThatCannotBePlayedIsHeard) {
    const QString debianBell = u"/usr/share/sounds/freedesktop/stereo/bell.oga"_s;
    struct Case {
        const char* name;
        QString dataDirs;
        const char* bellFile;  // written into the test's freedesktop theme, when given
        double seconds;        // of the sound expected, 0 for none
    };
    const std::shared_ptr<const WavePcm> own = DefaultSound::ownAlert();
    std::vector<Case> cases = {
        {"the theme's alert", folder.path(), "bell.oga", 0.35},
        {"our own alert", folder.path(), nullptr, own->seconds() - 0.03},
        {"switched off", folder.path(), "bell.disabled", 0},
    };
    if (QFileInfo(debianBell).isFile()) {
        const std::shared_ptr<const WavePcm> bell = DefaultSound::decodeFile(debianBell);
        ASSERT_TRUE(bell);
        cases.push_back({"Debian's freedesktop theme", u"/usr/share"_s, nullptr, bell->seconds()});
    }
    folder.write(u"Bad.wav"_s, "This is a text file, not a sound.\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stereo = folder.path() + u"/sounds/freedesktop/stereo"_s;
        QDir(folder.path() + u"/sounds"_s).removeRecursively();
        if (c.bellFile) {
            ASSERT_TRUE(QDir().mkpath(stereo));
            folder.write(u"sounds/freedesktop/index.theme"_s,
                         "[Sound Theme]\nName=Test\nDirectories=stereo\n");
            const QString bell = stereo + u"/"_s + QLatin1StringView(c.bellFile);
            if (bell.endsWith(u".oga"_s)) {
                ASSERT_TRUE(TestWave::writeOgg(bell, c.seconds, 44100, 2));
            } else {
                folder.write(QDir(folder.path()).relativeFilePath(bell), "");
            }
        }
        ScopedVariable dataDirs("XDG_DATA_DIRS", c.dataDirs.toUtf8());
        const int before = defaultSounds;
        SoundCapture capture;
        ASSERT_TRUE(capture.start());
        Sound::playFile(folder.file(u"Bad.wav"_s));
        if (c.seconds > 0) {
            capture.recordUntilEnded(1, 2000);
        } else {
            capture.record(1000);
        }
        capture.record(200);
        capture.stop();
        SCOPED_TRACE(capture.profile());
        const std::vector<SoundCapture::Heard> heard = capture.sounds();
        if (c.seconds == 0) {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(defaultSounds, before);
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0].length, c.seconds, 0.06);
        EXPECT_EQ(defaultSounds, before + 1);
        EXPECT_LE(capture.loudestSample(heard[0].start + c.seconds + 0.05, -1), kSilentSample);
    }
}

}  // namespace
