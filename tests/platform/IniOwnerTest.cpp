// Who owns a paper after someone else saves it: a paper in a classroom folder that many
// users write keeps its owner, group and mode, and its other hard links. Run as root, which
// can make the users involved; skipped otherwise.
#include "IniTestFiles.h"
#include "IniWriterProcess.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;  // and the group nogroup
constexpr uid_t kDaemon = 1;      // and the group daemon

const std::string kPaper = "[Main]\r\nTopic=History\r\nQuestions=1\r\n";
const std::string kChanged = "[Main]\r\nTopic=Changed\r\nQuestions=1\r\n";

struct OwnerCase {
    const char* what;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t writer;       // with the group of the same number
    gid_t writerGroup;  // a further group of the writer, or the writer's own
    bool secondLink;
    bool replaced;  // crash-safe: a new file took the paper's place
};

class IniOwner : public ::testing::TestWithParam<OwnerCase> {};

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

TEST_P(IniOwner, ASaveKeepsOwnerGroupModeAndLinks) {
    const OwnerCase& c = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make papers of other users";
    }
    TestFolder folder;
    const std::string writer = IniWriterProcess::copyInto(folder.bytesPath(u""_s));
    // The shared folder of a classroom: everyone may add files, and only a file's owner may
    // rename or remove it.
    const std::string shared = folder.bytesPath(u"shared"_s);
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string path = shared + "/p.qqq";
    const std::string link = shared + "/same.qqq";
    writeBytes(path, kPaper);
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (c.secondLink) {
        ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    }
    const ino_t before = statOf(path).st_ino;

    QStringList as;
    if (c.writer != kRoot) {
        as = {u"--reuid=%1"_s.arg(c.writer), u"--regid=%1"_s.arg(c.writer),
              u"--groups=%1"_s.arg(c.writerGroup)};
    }
    const IniWriterProcess::Outcome outcome = IniWriterProcess::run(
        as, QString::fromStdString(writer),
        {u"write"_s, QString::fromStdString(path), u"Main"_s, u"Topic"_s, u"Changed"_s});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    EXPECT_EQ(readBytes(path), kChanged);
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_gid, c.group);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_ino != before, c.replaced);
    if (c.secondLink) {
        EXPECT_EQ(readBytes(link), kChanged);
        EXPECT_EQ(after.st_nlink, 2u);
    }
    EXPECT_EQ(entryNames(shared).size(), c.secondLink ? 2u : 1u) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniOwner,
    ::testing::Values(
        OwnerCase{"the owner saves", kNobody, kNobody, 0666, kNobody, kNobody, false, true},
        OwnerCase{"another user saves", kNobody, kNobody, 0666, kDaemon, kDaemon, false, false},
        OwnerCase{"another user saves a paper of his group", kNobody, kDaemon, 0664, kDaemon,
                  kDaemon, false, false},
        OwnerCase{"root saves", kNobody, kNobody, 0666, kRoot, kRoot, false, true},
        OwnerCase{"the owner saves a paper of a group he is not in", kNobody, kRoot, 0666, kNobody,
                  kNobody, false, false},
        OwnerCase{"the owner saves a paper of another group of his", kNobody, kDaemon, 0664,
                  kNobody, kDaemon, false, true},
        OwnerCase{"root saves a paper with two names", kNobody, kNobody, 0666, kRoot, kRoot, true,
                  false},
        OwnerCase{"the owner saves a paper with two names", kNobody, kNobody, 0666, kNobody,
                  kNobody, true, false}),
    [](const auto& row) { return IniTestFiles::caseName(row.param.what); });

// Written in place (here because of a second name), a save changes nothing before the first byte
// that differs, so that a crash while writing cannot harm the keys before it.
TEST(IniOwner, AWriteInPlaceLeavesTheBytesBeforeTheChange) {
    TestFolder folder;
    const std::string writer = IniWriterProcess::copyInto(folder.bytesPath(u""_s));
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string other = folder.bytesPath(u"other.qqq"_s);
    const std::string start =
        "[Main]\r\nTopic=History\r\n[Q1]\r\nQuestion=" + std::string(5000, 'q');
    for (const std::string& end : {std::string("\r\nCorrect=a\r\n"), std::string("\r\n")}) {
        SCOPED_TRACE(end);
        writeBytes(path, start + end);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ::unlink(other.c_str());
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        const IniWriterProcess::Outcome outcome = IniWriterProcess::run(
            {}, u"strace"_s,
            {u"-o"_s, QString::fromStdString(folder.bytesPath(u"trace"_s)), u"-e"_s,
             u"trace=pwrite64"_s, QString::fromStdString(writer), u"write"_s,
             QString::fromStdString(path), u"Q1"_s, u"Correct"_s, u"b"_s});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
        EXPECT_EQ(readBytes(other), start + "\r\nCorrect=b\r\n");
        const std::string trace = readBytes(folder.bytesPath(u"trace"_s));
        const std::size_t from = start.size() + (end.size() > 2 ? 10 : 2);
        EXPECT_NE(trace.find(", " + std::to_string(from) + ")"), std::string::npos) << trace;
    }
}

}  // namespace
