// The sound layer without a sound device: the built-in catalogue over a recording backend,
// and the WAVE reader that decides which files can be played.
#include "sound/Sound.h"
#include "sound/SoundPriority.h"
#include "sound/SoundRecorder.h"
#include "sound/WaveFile.h"
#include "TestFolder.h"
#include "TestWave.h"
#include "app/PathName.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

class BuiltInSounds : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &RecordingSoundBackend::install();
        folder.write(u"CLAP.wav"_s, TestWave::tone(0.1, 440));
        folder.write(u"Read.wav"_s, TestWave::tone(0.1, 440));
    }
    void TearDown() override { Sound::setBackend(nullptr); }

    TestFolder folder;
    RecordingSoundBackend* recorder = nullptr;
};

TEST_F(BuiltInSounds, EachIsMadeReadyOnceWhenLoaded) {
    Sound::loadBuiltIns(folder.path());
    ASSERT_EQ(recorder->events().size(), 2u);
    for (const auto& event : recorder->events()) {
        EXPECT_EQ(event.kind, RecordingSoundBackend::Kind::Prepare);
    }
    EXPECT_EQ(recorder->events()[0].what, folder.file(u"CLAP.wav"_s));
    EXPECT_EQ(recorder->events()[1].what, folder.file(u"Read.wav"_s));

    recorder->clear();
    EXPECT_TRUE(Sound::playBuiltIn(u"clap"_s));
    EXPECT_TRUE(Sound::playBuiltIn(u"clap"_s));
    ASSERT_EQ(recorder->events().size(), 2u);
    EXPECT_EQ(recorder->events()[1].kind, RecordingSoundBackend::Kind::PlayPrepared);
}

TEST_F(BuiltInSounds, NamesMatchWithoutRegardToCase) {
    Sound::loadBuiltIns(folder.path());
    recorder->clear();
    for (const char* name : {"clap", "CLAP", "Clap", "read", "READ"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Sound::playBuiltIn(QLatin1StringView(name)));
    }
    EXPECT_EQ(recorder->played(),
              (std::vector<QString>{u"built-in CLAP"_s, u"built-in CLAP"_s, u"built-in CLAP"_s,
                                    u"built-in Read"_s, u"built-in Read"_s}));
}

TEST_F(BuiltInSounds, AMissingOneGivesNoSound) {
    Sound::loadBuiltIns(folder.path());
    recorder->clear();
    for (const char* name : {"bell", "", "clap.wav", "cla"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Sound::playBuiltIn(QLatin1StringView(name)));
    }
    EXPECT_TRUE(recorder->events().empty());
}

TEST_F(BuiltInSounds, NothingPlaysWithoutABackend) {
    Sound::loadBuiltIns(folder.path());
    Sound::setBackend(nullptr);
    EXPECT_FALSE(Sound::playBuiltIn(u"clap"_s));
    Sound::playFile(folder.file(u"CLAP.wav"_s));
    EXPECT_EQ(Sound::backend(), nullptr);
}

TEST_F(BuiltInSounds, FilesGoToTheBackendByPath) {
    Sound::playFile(u"/nowhere/Correct.wav"_s);
    EXPECT_EQ(recorder->played(), std::vector<QString>{u"file /nowhere/Correct.wav"_s});
}

struct DecodeCase {
    const char* name;
    QByteArray content;
    bool playable;
};

std::shared_ptr<const WavePcm> decode(const QByteArray& bytes) {
    return DecodeWave(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
}

TEST(DecodeWave, TakesOnlyWhatPlaysSafely) {
    using namespace TestWave;
    const QByteArray fmt = chunk("fmt ", format(1, 8000, 8));
    const QByteArray data = chunk("data", QByteArray(800, '\x80'));
    QByteArray cutData = riff(fmt + data);
    cutData.chop(100);
    // Only the sizes big-endian, the format fields left as they were.
    QByteArray bigSizes = riff(fmt + data);
    bigSizes.replace(0, 4, "RIFX");
    for (const qsizetype at : {qsizetype(4), qsizetype(16), qsizetype(40)}) {
        qToBigEndian(qFromLittleEndian<quint32>(bigSizes.constData() + at), bigSizes.data() + at);
    }
    const QByteArray extensiblePcm = format(2, 44100, 16, 0xFFFE) +
                                     QByteArray::fromHex(
                                         "1600"
                                         "1000"
                                         "03000000") +
                                     QByteArray::fromHex("0100000000001000800000aa00389b71");
    QByteArray extensibleShortBits = extensiblePcm;
    qToLittleEndian(quint16(12), extensibleShortBits.data() + 18);
    std::vector<DecodeCase> cases = {
        {"a tone", tone(0.5, 440), true},
        {"a list chunk of odd size first", riff(chunk("LIST", "abc") + fmt + data), true},
        {"a long format chunk", riff(chunk("fmt ", format(1, 8000, 8) + "xx") + data), true},
        {"16-bit stereo at 44100",
         riff(chunk("fmt ", format(2, 44100, 16)) + chunk("data", QByteArray(4000, '\x01'))), true},
        {"extensible PCM",
         riff(chunk("fmt ", extensiblePcm) + chunk("data", QByteArray(4000, '\x01'))), true},
        {"extensible PCM with fewer valid bits",
         riff(chunk("fmt ", extensibleShortBits) + chunk("data", QByteArray(4000, '\x01'))), false},
        {"a second format chunk", riff(fmt + fmt + data), false},
        {"empty", "", false},
        {"a cut header", tone(0.5, 440).left(20), false},
        {"data shorter than its chunk", cutData, false},
        {"no format before the data", riff(data + fmt), false},
        {"a format chunk too short", riff(chunk("fmt ", "0123456789abcd") + data), false},
        {"no data chunk", riff(fmt), false},
        {"a chunk running past the end", riff(fmt).append("LIST\xff\xff\x00\x00", 8), false},
        {"not RIFF", "RIFA" + riff(fmt + data).mid(4), false},
        {"RIFF but not WAVE", riff(fmt + data).replace(8, 4, "AVI "), false},
        {"text", "hello, this is not a sound\r\n", false},
        {"RIFX with big-endian sizes only", bigSizes, false},
    };
    for (const Hostile& hostile : hostileFiles()) {
        cases.push_back({hostile.name, hostile.content, false});
    }
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<const WavePcm> pcm = decode(c.content);
        ASSERT_EQ(pcm != nullptr, c.playable);
        if (pcm) {
            EXPECT_EQ(pcm->samples.size() % static_cast<std::size_t>(pcm->frameBytes()), 0u);
        }
    }
}

TEST(DecodeWave, GivesTheSamplesAndTheirFormat) {
    using namespace TestWave;
    QByteArray samples;
    for (int i = 0; i < 1000; ++i) {
        samples += static_cast<char>(i % 251);
    }
    const auto pcm = decode(riff(chunk("LIST", "x") + chunk("fmt ", format(2, 22050, 16)) +
                                 chunk("data", samples) + chunk("LIST", "after")));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->rate, 22050);
    EXPECT_EQ(pcm->bits, 16);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pcm->samples.data()),
                         qsizetype(pcm->samples.size())),
              samples);
    EXPECT_NEAR(pcm->seconds(), 250.0 / 22050, 1e-9);
}

TEST(ReadWaveFile, NotAFolderAMissingFileOrAHugeOne) {
    TestFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Folder.wav"_s));
    EXPECT_FALSE(ReadWaveFile(folder.file(u"Folder.wav"_s)));
    EXPECT_FALSE(ReadWaveFile(folder.file(u"Missing.wav"_s)));
    ASSERT_EQ(mkfifo(folder.bytesPath(u"Pipe.wav"_s).c_str(), 0600), 0);
    EXPECT_FALSE(ReadWaveFile(folder.file(u"Pipe.wav"_s)));
    folder.write(u"Tone.wav"_s, TestWave::tone(0.25, 440));
    ASSERT_TRUE(ReadWaveFile(folder.file(u"Tone.wav"_s)));
    EXPECT_EQ(ReadWaveFile(folder.file(u"Tone.wav"_s))->samples.size(), 2000u);

    // Well-formed files of exactly 64 MiB and one byte more, sparse so that the test
    // stays small.
    using namespace TestWave;
    const qint64 limit = 64 * 1024 * 1024;
    for (const qint64 size : {limit, limit + 1}) {
        SCOPED_TRACE(size);
        QByteArray head = riff(chunk("fmt ", format(1, 8000, 8)) + chunk("data", {}));
        qToLittleEndian<quint32>(quint32(size - head.size()), head.data() + head.size() - 4);
        folder.write(u"Huge.wav"_s, head);
        QFile huge(folder.file(u"Huge.wav"_s));
        ASSERT_TRUE(huge.resize(size));
        EXPECT_EQ(ReadWaveFile(folder.file(u"Huge.wav"_s)) != nullptr, size == limit);
    }
}

// A sound file whose folder and name are Latin-1 bytes is read by those bytes.
TEST(ReadWaveFile, ANameThatIsNotUtf8) {
    TestFolder folder;
    const std::string named = folder.bytesPath(u""_s) + "/caf\xe9";
    ASSERT_EQ(mkdir(named.c_str(), 0755), 0);
    const std::string file = named + "/caf\xe9.wav";
    const QByteArray wave = TestWave::tone(0.25, 440);
    {
        FILE* f = fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(fwrite(wave.constData(), 1, std::size_t(wave.size()), f),
                  std::size_t(wave.size()));
        fclose(f);
    }
    const auto pcm = ReadWaveFile(PathName::fromBytes(file));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples.size(), 2000u);
}

// As root (or with RLIMIT_RTPRIO) the thread runs round-robin, and the threads it starts with
// it (libpulse's), but not the thread that started it.
TEST(SoundPriority, WhereGrantedTheThreadAndThoseItStartsRunRoundRobin) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "granted to root alone here";
    }
    std::thread([] {
        ASSERT_TRUE(RaiseSoundThreadPriority());
        EXPECT_EQ(sched_getscheduler(0), SCHED_RR);
        int inner = -1;
        std::thread([&inner] { inner = sched_getscheduler(0); }).join();
        EXPECT_EQ(inner, SCHED_RR);
    }).join();
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER) << "the thread that asked alone";
}

// An ordinary user (nobody, with no real-time allowance) is refused and nothing changes.
TEST(SoundPriority, RefusedToAnOrdinaryUserAndNothingChanges) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_RTPRIO, &none) != 0 ||
            (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))) {
            _exit(2);
        }
        _exit(!RaiseSoundThreadPriority() && sched_getscheduler(0) == SCHED_OTHER ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become an ordinary user";
}

}  // namespace
