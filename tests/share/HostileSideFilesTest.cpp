// Hostile files beside a paper, on a local folder: a lock whose holder line is garbage, a lock
// held for ever by a living process, a rollback journal of garbage. The paper is never
// damaged, a writer waits no longer than the lock's bounded wait, and what was left beside
// the paper is gone after the next write.
#include "FileBytes.h"
#include "SharedPaperTexts.h"
#include "TestFolder.h"

#include "common/QuestionPaper.h"
#include "files/SideFiles.h"
#include "files/WriteLock.h"
#include "ini/TIniFile.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Qt::StringLiterals;
using FileBytes::readBytes;
using FileBytes::writeBytes;

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string startPaper() {
    return SharedPaperTexts::startPaper(10);
}

using SharedPaperTexts::markOf;

// What saving question 3 as "new" into the start paper leaves, made in a folder of its own.
std::string savedPaper() {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, startPaper());
    TIniFile paper(path);
    WriteQuestion(paper, 3, SharedPaperTexts::save("new"));
    return readBytes(path);
}

std::string numbers(uint64_t length, uint64_t offset, uint64_t count, uint64_t hash) {
    std::string bytes;
    for (uint64_t n : {length, offset, count, hash}) {
        for (int b = 0; b < 8; ++b) {
            bytes += static_cast<char>((n >> (8 * b)) & 0xff);
        }
    }
    return bytes;
}

struct Garbage {
    const char* name;
    std::string bytes;
};

class GarbageHolder : public ::testing::TestWithParam<Garbage> {};

// A lock whose holder line names no holder is the leftover of a writer killed between making
// the lock and naming itself: the next save takes it over after seeing it unchanged for a
// while, within its bounded wait, and saves.
TEST_P(GarbageHolder, IsTakenOverAndTheSaveGoesThrough) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, startPaper());
    const std::string lock = SideFiles::lockOf(path);
    ASSERT_TRUE(std::filesystem::create_directory(lock));
    writeBytes(lock + "/holder", GetParam().bytes);

    TIniFile paper(path);
    ASSERT_NO_THROW(WriteQuestion(paper, 3, SharedPaperTexts::save("new")));
    EXPECT_EQ(readBytes(path), savedPaper());
    EXPECT_FALSE(exists(lock));
    ASSERT_NO_THROW(WriteQuestion(paper, 3, SharedPaperTexts::save("newer")));
    EXPECT_EQ(markOf(path, 3), "newer");
}

INSTANTIATE_TEST_SUITE_P(
    Lock, GarbageHolder,
    ::testing::Values(Garbage{"Empty", ""}, Garbage{"Bytes", std::string("\0\x01\xff\xfe junk", 9)},
                      Garbage{"NoFields", "vezu,,,,,\n"},
                      Garbage{"OverlongNumbers", "vezu,u,h,99999999999999999999999,9e99,x\n"},
                      Garbage{"Negative", "vezu,u,h,-5,-1,-1\n"},
                      Garbage{"Megabyte", std::string(1 << 20, 'x')}),
    [](const auto& p) { return std::string(p.param.name); });

// A child that takes the paper's lock, says so through the pipe, and waits to be killed.
pid_t holdLock(const std::string& path) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const WriteLock lock(path);
        const char said = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &said, 1);
        for (;;) {
            ::pause();
        }
    }
    ::close(fds[1]);
    char said = 'n';
    const bool heard = ::read(fds[0], &said, 1) == 1 && said == 'y';
    ::close(fds[0]);
    if (!heard && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

// A living process holds the lock and never lets go: the save waits its bounded time, fails
// with the error, and writes nothing; the paper is byte for byte as it was. Twice, as an
// editor clicks Save again.
TEST(HeldLock, SaveFailsInBoundedTimeAndWritesNothing) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string before = startPaper();
    writeBytes(path, before);
    const pid_t holder = holdLock(path);
    ASSERT_GT(holder, 0);

    TIniFile paper(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        try {
            WriteQuestion(paper, 3, SharedPaperTexts::save("new"));
            ADD_FAILURE() << "the save went through a held lock";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, WriteLock::kWait / 2);
        EXPECT_LT(waited, WriteLock::kWait * 3);
        EXPECT_EQ(readBytes(path), before);
        EXPECT_FALSE(exists(SideFiles::journalOf(path)));
        EXPECT_FALSE(exists(SideFiles::tempOf(path, ::getuid())));
    }
    EXPECT_EQ(markOf(path, 3), "start3");
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Its holder gone, the lock is stale and the next save goes through.
    ASSERT_NO_THROW(WriteQuestion(paper, 3, SharedPaperTexts::save("new")));
    EXPECT_EQ(readBytes(path), savedPaper());
}

// A client of a file server locks with a folder, a writer on this computer with a file of the
// same name: a folder lock of another computer's living holder keeps a local writer out
// for the whole wait, and it is left as it was.
TEST(HeldLock, AFolderLockOfAnotherComputerKeepsALocalWriterOut) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string before = startPaper();
    writeBytes(path, before);
    const std::string lock = SideFiles::lockOf(path);
    ASSERT_TRUE(std::filesystem::create_directory(lock));
    const std::string line =
        "vezu,teacher,another-computer,4242," + std::to_string(std::time(nullptr)) + ",1\n";
    writeBytes(lock + "/holder", line);

    TIniFile paper(path);
    EXPECT_THROW(WriteQuestion(paper, 3, SharedPaperTexts::save("new")), EIniFileException);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(readBytes(lock + "/holder"), line);
}

class GarbageJournal : public ::testing::TestWithParam<Garbage> {};

// A journal that does not check out was never followed by a change: readers read the paper
// as it is and leave it so, and the next save removes the journal and saves.
TEST_P(GarbageJournal, NeverDamagesThePaper) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string before = startPaper();
    writeBytes(path, before);
    const std::string journal = SideFiles::journalOf(path);
    writeBytes(journal, GetParam().bytes);

    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(markOf(path, 3), "start3");
        EXPECT_EQ(markOf(path, 10), "start10");
        EXPECT_EQ(readBytes(path), before);
    }
    TIniFile paper(path);
    ASSERT_NO_THROW(WriteQuestion(paper, 3, SharedPaperTexts::save("new")));
    EXPECT_EQ(readBytes(path), savedPaper());
    EXPECT_FALSE(exists(journal));
}

const std::string kMagic = "VEZU-JOURNAL 1\n";

INSTANTIATE_TEST_SUITE_P(
    Journal, GarbageJournal,
    ::testing::Values(
        Garbage{"Empty", ""}, Garbage{"Text", "garbage\r\n"}, Garbage{"MagicOnly", kMagic},
        Garbage{"CutNumbers", kMagic + std::string(13, '\x01')},
        Garbage{"HugeNumbers", kMagic + std::string(32, '\xff')},
        // Plausible numbers with a wrong hash: trusted, it would leave the paper "ABCDE".
        Garbage{"WrongHash", kMagic + numbers(5, 0, 5, 12345) + "ABCDE"},
        Garbage{"ShortBytes", kMagic + numbers(10, 0, 1000, 0) + "AB"},
        Garbage{"OffsetPastEnd", kMagic + numbers(1u << 30, 1u << 29, 1, 7) + "A"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
