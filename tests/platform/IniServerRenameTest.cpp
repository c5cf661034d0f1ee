// Saves through a file server's client, whose rename over a file is two steps: the rename is
// refused because the name is taken, the old file removed, the rename asked for again. Either
// step may fail for a moment (a handle just closed is still open on the server). Whatever the
// client does, a save keeps every key or reports that it failed, and leaves nothing beside
// the paper.
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "TestFolder.h"
#include "files/SafeFile.h"
#include "ini/VezuError.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <string>
#include <thread>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;

struct Client {
    const char* what;
    bool removesOld;  // removes the old file before its rename fails
    int failures;     // renames that fail before one goes through
    int error;        // what a failed rename says
    bool saved;
};

// Far more failures than a save waits for.
constexpr int kAlways = 1000000;

const Client kClients[] = {
    {"RemovesTheOldFileThenFailsOnce", true, 1, EEXIST, true},
    {"RemovesTheOldFileThenAlwaysFails", true, kAlways, EEXIST, true},
    {"RemovesTheOldFileThenFailsWithEIO", true, kAlways, EIO, true},
    {"SaysTheNameIsTakenThreeTimes", false, 3, EEXIST, true},
    {"SaysBusyThreeTimes", false, 3, EBUSY, true},
    {"FailsWithEIO", false, kAlways, EIO, false},
};

Client g_client;
int g_calls = 0;

int clientRename(const char* from, const char* to) {
    if (g_calls++ >= g_client.failures) {
        return ::rename(from, to);
    }
    if (g_client.removesOld) {
        ::unlink(to);
    }
    errno = g_client.error;
    return -1;
}

const char kPaper[] =
    "[Main]\r\nTopic=Old\r\nQuestions=2\r\n[Q1]\r\nQuestion=First\r\n"
    "[Q2]\r\nQuestion=Second\r\n";

class IniServerRename : public ::testing::TestWithParam<Client> {
protected:
    void SetUp() override {
        g_client = GetParam();
        g_calls = 0;
        SafeFile::setRenameCall(&clientRename);
    }
    void TearDown() override { SafeFile::setRenameCall(nullptr); }
};

TEST_P(IniServerRename, ASaveKeepsEveryKeyOrFailsAndLeavesNothingBeside) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, kPaper);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Twice: a second save goes through the same client, and the first left nothing behind
    // that the second would trip over.
    for (const char* topic : {"New", "Newer"}) {
        SCOPED_TRACE(topic);
        g_calls = 0;
        const std::string before = readBytes(path);
        bool failed = false;
        try {
            TIniFile(path).WriteString("Main", "Topic", topic);
        } catch (const EIniFileException& e) {
            failed = true;
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(failed, !GetParam().saved);
        std::string expected = before;
        if (GetParam().saved) {
            const std::size_t at = expected.find("Topic=") + 6;
            expected.replace(at, expected.find('\r', at) - at, topic);
        }
        EXPECT_EQ(readBytes(path), expected);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{u"p.qqq"_s});
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, IniServerRename, ::testing::ValuesIn(kClients),
                         [](const auto& row) { return std::string(row.param.what); });

// A quiz that reads the paper between the two steps, the old file gone and the new one not
// yet named, reads the new paper: it waits while the writer holds the lock.
std::string g_paper;
std::string g_read;
std::thread g_reader;

int removeThenRename(const char* from, const char* to) {
    ::unlink(to);
    g_reader = std::thread([] { g_read = TIniFile(g_paper).ReadString("Main", "Topic", "gone"); });
    // Time for the reader to find the paper missing; a reader that comes later finds the
    // new paper all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return ::rename(from, to);
}

TEST(IniServerRenameRead, AReadBetweenTheStepsWaitsForTheNewPaper) {
    TestFolder folder;
    g_paper = folder.bytesPath(u"p.qqq"_s);
    writeBytes(g_paper, kPaper);
    SafeFile::setRenameCall(&removeThenRename);
    TIniFile(g_paper).WriteString("Main", "Topic", "New");
    SafeFile::setRenameCall(nullptr);
    ASSERT_TRUE(g_reader.joinable());
    g_reader.join();
    EXPECT_EQ(g_read, "New");
}

}  // namespace
