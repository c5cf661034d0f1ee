// The PulseAudio backend on a machine without a sound server (ctest points PULSE_SERVER
// at a socket that does not exist): nothing plays, nothing is reported, nothing waits.
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "TestFolder.h"
#include "TestWave.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SoundWithoutDevice, PlaysNothingAndReportsNothing) {
    ASSERT_FALSE(PulseSoundBackend::serverAnswers())
        << "a sound device is there: ctest runs this test with PULSE_SERVER pointing nowhere";
    TestFolder folder;
    folder.write(u"CHIME.wav"_s, TestWave::tone(0.5, 660));
    folder.write(u"Bad.wav"_s, "not a sound");
    auto owned = std::make_unique<PulseSoundBackend>();
    int defaultSounds = 0;
    owned->setDefaultSound([&] { ++defaultSounds; });
    Sound::setBackend(std::move(owned));
    Sound::loadBuiltIns(folder.path());

    QElapsedTimer calls;
    calls.start();
    EXPECT_TRUE(Sound::playBuiltIn(u"chime"_s));
    Sound::playFile(folder.file(u"CHIME.wav"_s));
    Sound::playFile(folder.file(u"Bad.wav"_s));
    Sound::playBuiltIn(u"chime"_s);
    EXPECT_LT(calls.elapsed(), 1000);
    QTest::qWait(500);
    EXPECT_EQ(defaultSounds, 0);
    calls.restart();
    Sound::setBackend(nullptr);
    EXPECT_LT(calls.elapsed(), 500);
}

}  // namespace
