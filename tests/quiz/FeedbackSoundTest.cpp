// The quiz program's sounds as they really come out: the built-in WAVE files, and what the
// answer and band sounds put on the tests' sound server (scripts/test-services).
#include "quiz/FeedbackMedia.h"
#include "QuizFixture.h"
#include "quiz/QuizState.h"
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "SoundCapture.h"
#include "TestWave.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

quint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(BuiltInSounds, AreComplete8000HzMono8BitPcmWaveFiles) {
    LoadBuiltInSounds();
    const struct {
        const char* name;
        qsizetype bytes;
        double seconds;
    } sounds[] = {
        {"CLAP", 46508, 5.8}, {"CORRECT", 8114, 1.0}, {"READ", 9868, 1.2}, {"WRONG", 4144, 0.5}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        QFile file(u":/sounds/"_s + QLatin1StringView(sound.name) + u".wav"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wave = file.readAll();
        ASSERT_EQ(wave.size(), sound.bytes);
        EXPECT_EQ(wave.left(4), "RIFF");
        EXPECT_EQ(le32(wave, 4), wave.size() - 8);
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(wave, 16), 16u);
        EXPECT_EQ(le16(wave, 20), 1) << "PCM";
        EXPECT_EQ(le16(wave, 22), 1) << "mono";
        EXPECT_EQ(le32(wave, 24), 8000u) << "samples per second";
        EXPECT_EQ(le32(wave, 28), 8000u) << "bytes per second";
        EXPECT_EQ(le16(wave, 32), 1) << "block align";
        EXPECT_EQ(le16(wave, 34), 8) << "bits per sample";
        EXPECT_EQ(wave.mid(36, 4), "data");
        EXPECT_EQ(le32(wave, 40), wave.size() - 44);
        EXPECT_NEAR((wave.size() - 44) / 8000.0, sound.seconds, 0.05);
    }
}

class ProgramSounds : public QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        const QString problem = SoundCapture::serverProblem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        InitSound();
    }
    void TearDown() override {
        Sound::setBackend(nullptr);
        QuizFixture::TearDown();
    }

    // The length of what arrived, in seconds; fails when nothing arrived.
    static double heard(const SoundCapture& capture) {
        EXPECT_GE(capture.firstSound(), 0) << "nothing arrived at the sink";
        const double length = capture.lastSound() - capture.firstSound();
        RecordProperty("heard_seconds", QString::number(length).toStdString());
        return length;
    }
};

TEST_F(ProgramSounds, AnAnswerSoundArrivesWhole) {
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayAnswerSound(u"correct"_s);
    capture.recordUntilEnded(1, 2000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_NEAR(heard(capture), 1.0, 0.25);
}

TEST_F(ProgramSounds, ABandSoundArrivesWhole) {
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayResultSound(ScoreBand::TryAgain);
    capture.recordUntilEnded(1, 2200);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_NEAR(heard(capture), 1.2, 0.3);
}

TEST_F(ProgramSounds, AnAnswerSoundCutsOffTheBandSoundStillPlaying) {
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayResultSound(ScoreBand::Brilliant);
    capture.record(1000);
    PlayAnswerSound(u"wrong"_s);
    capture.recordUntilEnded(1, 2500);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    // The clap alone lasts 5.8 s; cut off by the half-second buzz it ends at about 1.5 s.
    const double length = heard(capture);
    EXPECT_GT(length, 1.1);
    EXPECT_LT(length, 2.1);
}

TEST_F(ProgramSounds, TheTeachersAnswerFilePlaysFromTheProgramsFolder) {
    write(u"Correct.wav"_s, TestWave::tone(0.7, 523));
    write(u"Wrong.wav"_s, TestWave::tone(0.3, 220));
    QuizSettings.CustomSoundsOn = true;
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayAnswerSound(u"correct"_s);
    capture.recordUntilEnded(1, 1600);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_NEAR(heard(capture), 0.7, 0.25);
}

QByteArray builtIn(const char* name) {
    QFile file(u":/sounds/"_s + QLatin1StringView(name) + u".wav"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A quiz's answers, one every 2.5 s, right and wrong mixed: each answer sound is heard whole
// and starts as soon after its answer as the first did, however often the sounds are
// replayed.
TEST_F(ProgramSounds, TwelveAnswersAreEachHeardWholeAndOnTime) {
    const double correct = TestWave::audibleSeconds(builtIn("CORRECT"));
    const double wrong = TestWave::audibleSeconds(builtIn("WRONG"));
    const bool right[] = {true,  false, true, true, false, true,
                          false, false, true, true, false, true};
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    std::vector<double> calls;
    for (const bool r : right) {
        calls.push_back(capture.now());
        PlayAnswerSound(r ? u"correct"_s : u"wrong"_s);
        capture.record(2500);
    }
    capture.recordUntilEnded(std::size(right), 1000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    const std::vector<SoundCapture::Heard> heard = capture.sounds();
    ASSERT_EQ(heard.size(), std::size(right));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE("answer " + std::to_string(i + 1));
        const double expected = right[i] ? correct : wrong;
        EXPECT_NEAR(heard[i].length, expected, 0.1 * expected);
        EXPECT_NEAR(heard[i].start - calls[i], heard[0].start - calls[0], 0.1);
    }
}

// The last answer, the quiz's two-second pause, then the result window's band sound.
TEST_F(ProgramSounds, TheBandSoundIsHeardWholeAfterTheLastAnswer) {
    const double correct = TestWave::audibleSeconds(builtIn("CORRECT"));
    const double clap = TestWave::audibleSeconds(builtIn("CLAP"));
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayAnswerSound(u"correct"_s);
    capture.record(2000);
    const double band = capture.now();
    PlayResultSound(ScoreBand::Brilliant);
    capture.recordUntilEnded(2, 8000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    const std::vector<SoundCapture::Heard> heard = capture.sounds();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].length, correct, 0.1 * correct);
    EXPECT_NEAR(heard[1].length, clap, 0.1 * clap);
    EXPECT_NEAR(heard[1].start - band, heard[0].start, 0.1);
}

// A teacher's "Correct.wav" that cannot be played safely gives the default sound at each
// answer; the program goes on playing, and its sound output ends at once.
TEST_F(ProgramSounds, AHostileAnswerFileGivesTheDefaultSound) {
    auto* backend = dynamic_cast<PulseSoundBackend*>(Sound::backend());
    ASSERT_NE(backend, nullptr);
    int defaultSounds = 0;
    backend->onDefaultSound([&] { ++defaultSounds; });
    write(u"Wrong.wav"_s, TestWave::tone(0.3, 220));
    QuizSettings.CustomSoundsOn = true;
    for (const TestWave::Hostile& hostile : TestWave::hostileFiles()) {
        SCOPED_TRACE(hostile.name);
        write(u"Correct.wav"_s, hostile.content);
        const int before = defaultSounds;
        PlayAnswerSound(u"correct"_s);
        QElapsedTimer waited;
        waited.start();
        while (defaultSounds == before && waited.elapsed() < 2000) {
            QTest::qWait(10);
        }
        EXPECT_EQ(defaultSounds, before + 1);
    }
    // Still running: the wrong answer's file is heard.
    SoundCapture capture;
    ASSERT_TRUE(capture.start());
    PlayAnswerSound(u"wrong"_s);
    capture.recordUntilEnded(1, 1500);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    EXPECT_NEAR(heard(capture), 0.3, 0.1);
    QElapsedTimer ending;
    ending.start();
    Sound::setBackend(nullptr);
    EXPECT_LT(ending.elapsed(), 500);
}

}  // namespace
