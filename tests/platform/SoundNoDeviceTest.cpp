// The PulseAudio backend on a machine without a sound server (ctest points PULSE_SERVER
// at a socket that does not exist): nothing plays, nothing is reported, nothing waits.
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "TestFolder.h"
#include "TestWave.h"
#include "ScopedVariable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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
    owned->onDefaultSound([&] { ++defaultSounds; });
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

// Servers that are there but broken: the calls return at once, no default sound is claimed,
// and the backend goes within a second even when the server never answers.
TEST(SoundWithoutDevice, ABrokenServerHoldsNothingUp) {
    TestFolder folder;
    folder.write(u"CHIME.wav"_s, TestWave::tone(0.5, 660));
    folder.write(u"Bad.wav"_s, "not a sound");
    folder.write(u"plain-file"_s, "not a socket");
    // Listens and never says a word: connections wait in its backlog.
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray silentPath = QFile::encodeName(folder.file(u"silent"_s));
    ASSERT_LT(std::size_t(silentPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, silentPath.constData(), std::size_t(silentPath.size()));
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 16), 0);
    const struct {
        const char* name;
        QString server;
    } cases[] = {
        {"no socket", u"unix:"_s + folder.file(u"missing"_s)},
        {"a plain file", u"unix:"_s + folder.file(u"plain-file"_s)},
        {"a folder", u"unix:"_s + folder.path()},
        {"a server that never answers", u"unix:"_s + folder.file(u"silent"_s)},
        {"nothing listening on loopback", u"tcp:127.0.0.1:1"_s},
        {"an address that is no address", u"::::not-a-server"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable server("PULSE_SERVER", c.server.toUtf8());
        auto owned = std::make_unique<PulseSoundBackend>();
        int defaultSounds = 0;
        owned->onDefaultSound([&] { ++defaultSounds; });
        Sound::setBackend(std::move(owned));
        Sound::loadBuiltIns(folder.path());
        QElapsedTimer calls;
        calls.start();
        for (int i = 0; i < 3; ++i) {
            Sound::playBuiltIn(u"chime"_s);
            Sound::playFile(folder.file(u"Bad.wav"_s));
        }
        EXPECT_LT(calls.elapsed(), 200);
        QTest::qWait(300);
        EXPECT_EQ(defaultSounds, 0);
        calls.restart();
        Sound::setBackend(nullptr);
        EXPECT_LT(calls.elapsed(), 1100);
    }
    close(silent);
}

}  // namespace
