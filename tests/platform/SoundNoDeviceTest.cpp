// The PulseAudio backend on a machine without a sound server (ctest points PULSE_SERVER
// at a socket that does not exist): nothing plays, nothing is reported, nothing waits.
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "TestFolder.h"
#include "TestWave.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SoundWithoutDevice, PlaysNothingAndReportsNothing) {
    ASSERT_FALSE(PulseSoundBackend::serverAnswers())
        << "a sound device is there: ctest runs this test with PULSE_SERVER pointing nowhere";
    TestFolder folder;
    folder.write("CHIME.wav", TestWave::tone(0.5, 660));
    folder.write("Bad.wav", "not a sound");
    auto owned = std::make_unique<PulseSoundBackend>();
    int defaultSounds = 0;
    owned->onDefaultSound([&] { ++defaultSounds; });
    Sound::setBackend(std::move(owned));
    Sound::loadBuiltIns(folder.path());

    QElapsedTimer calls;
    calls.start();
    EXPECT_TRUE(Sound::playBuiltIn("chime"));
    Sound::playFile(folder.file("CHIME.wav"));
    Sound::playFile(folder.file("Bad.wav"));
    Sound::playBuiltIn("chime");
    EXPECT_LT(calls.elapsed(), 1000);
    QTest::qWait(500);
    EXPECT_EQ(defaultSounds, 0);
    calls.restart();
    Sound::setBackend(nullptr);
    EXPECT_LT(calls.elapsed(), 500);
}

}  // namespace
