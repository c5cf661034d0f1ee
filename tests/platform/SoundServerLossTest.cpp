// The sound server lost in the middle of a quiz: stopped for a while, then killed and started
// again (scripts/services/sound-ctl does to the tests' server what happens to a desktop's).
// Meanwhile every play returns at once, so the window goes on answering; the sounds played
// once the server is back are heard whole, again and again.
#include "sound/Sound.h"
#include "SoundCapture.h"
#include "sound/SoundPulse.h"
#include "TestFolder.h"
#include "TestWave.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What sound-ctl does to the server of this test's kind; false when it failed.
bool control(const QString& action) {
    const QString tool = qEnvironmentVariable("VEZU_SOUND_CTL");
    const QString kind = qEnvironmentVariable("VEZU_TEST_SERVER_KIND");
    return !tool.isEmpty() && !kind.isEmpty() && QProcess::execute(tool, {kind, action}) == 0;
}

// Plays the chime with a fresh recording and tells what was heard.
std::vector<SoundCapture::Heard> heardOnce() {
    SoundCapture capture;
    if (!capture.start()) {
        ADD_FAILURE() << "the recording did not start";
        return {};
    }
    EXPECT_TRUE(Sound::playBuiltIn(u"chime"_s));
    capture.recordUntilEnded(1, 4000);
    capture.stop();
    SCOPED_TRACE(capture.profile());
    return capture.sounds();
}

void expectOneWholeChime(const std::vector<SoundCapture::Heard>& heard) {
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].length, 0.5, 0.2);
}

TEST(SoundServerLoss, PlaysReturnAtOnceMeanwhileAndLaterSoundsAreWhole) {
    const QString problem = SoundCapture::serverProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_FALSE(qEnvironmentVariable("VEZU_SOUND_CTL").isEmpty())
        << "VEZU_SOUND_CTL is not set (scripts/test-services sets it)";
    TestFolder folder;
    folder.write(u"CHIME.wav"_s, TestWave::tone(0.5, 660));
    Sound::setBackend(std::make_unique<PulseSoundBackend>());
    Sound::loadBuiltIns(folder.path());
    QTest::qWait(200);
    expectOneWholeChime(heardOnce());

    ASSERT_TRUE(control(u"stop"_s));
    qint64 longest = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer call;
        call.start();
        Sound::playBuiltIn(u"chime"_s);
        longest = std::max(longest, call.elapsed());
        QTest::qWait(400);  // the event loop runs, as the window's does between answers
    }
    EXPECT_LT(longest, 100) << "a play waited for the stopped server";
    const bool restarted = control(u"restart"_s);
    ASSERT_TRUE(restarted) << "the server did not start again: the sound tests after this fail";

    // Twice: the first play after the loss finds the old connection gone, the second the
    // new one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expectOneWholeChime(heardOnce());
    }
    Sound::setBackend(nullptr);
}

}  // namespace
