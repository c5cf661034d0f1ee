// The PulseAudio backend against a real sound server (scripts/test-services): what it
// plays is recorded from the server's null sink.
#include "sound/Sound.h"
#include "SoundCapture.h"
#include "sound/SoundPulse.h"
#include "TestFolder.h"
#include "TestWave.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SoundOutput : public ::testing::Test {
protected:
    void SetUp() override {
        const QString problem = SoundCapture::serverProblem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        auto owned = std::make_unique<PulseSoundBackend>();
        backend = owned.get();
        backend->setDefaultSound([this] { ++defaultSounds; });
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
