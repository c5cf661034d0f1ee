#include "ResultsTestSupport.h"

#include "results/RecordLine.h"
#include "results/ResultLog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Results;

namespace {

std::vector<std::string> idsOf(const LogContents& contents) {
    std::vector<std::string> ids;
    for (const AttemptRecord& r : contents.records) {
        ids.push_back(r.id);
    }
    return ids;
}

}  // namespace

TEST(ResultLogTest, AppendedRecordsAreReadBackInOrder) {
    TempDir dir;
    const std::string log = dir.file("ann_pc01.log");
    for (const char* id : {"a", "b", "c"}) {
        ASSERT_EQ(appendLine(log, formatRecord(sampleRecord(id))), 0);
    }
    const LogContents contents = readLog(log);
    EXPECT_EQ(idsOf(contents), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(contents.skippedLines, 0);
    struct stat info {};
    ASSERT_EQ(::stat(log.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ResultLogTest, ATornLastLineIsSkippedAndCutOffByTheNextAppend) {
    const std::string whole = formatRecord(sampleRecord("a"));
    const std::string next = formatRecord(sampleRecord("b"));
    const struct {
        const char* name;
        std::string before;
        std::vector<std::string> after;
    } cases[] = {
        {"torn after a whole record", whole + next.substr(0, 50), {"a", "b"}},
        {"torn just before its line end", whole + next.substr(0, next.size() - 1), {"a", "b"}},
        {"only a torn line", next.substr(0, 10), {"b"}},
        {"garbage then a torn line", "garbage\n" + next.substr(0, 20), {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string log = dir.file("x.log");
        writeFile(log, c.before);
        EXPECT_EQ(readLog(log).skippedLines, c.before.starts_with("garbage") ? 2 : 1);
        ASSERT_EQ(appendLine(log, next), 0);
        const LogContents contents = readLog(log);
        EXPECT_EQ(idsOf(contents), c.after);
        EXPECT_EQ(contents.skippedLines, c.before.starts_with("garbage") ? 1 : 0);
        EXPECT_EQ(readFile(log).back(), '\n');
    }
}

TEST(ResultLogTest, HostileFilesAreSkippedAndCounted) {
    const std::string whole = formatRecord(sampleRecord("a"));
    std::string nul(1000, '\0');
    const struct {
        const char* name;
        std::string bytes;
        int64_t records;
        int64_t skipped;
    } cases[] = {
        {"garbage lines", "x\ny\n\xff\xfe\n", 0, 3},
        {"NUL bytes", nul + "\n" + whole, 1, 1},
        {"half lines between records", whole + whole.substr(7) + whole, 2, 1},
        {"a line longer than any record", std::string(kMaxLineBytes + 10, 'V') + "\n" + whole, 1,
         1},
        {"CR LF line ends", whole.substr(0, whole.size() - 1) + "\r\n", 0, 1},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeFile(dir.file("h.log"), c.bytes);
        const LogContents contents = readLog(dir.file("h.log"));
        EXPECT_EQ(static_cast<int64_t>(contents.records.size()), c.records);
        EXPECT_EQ(contents.skippedLines, c.skipped);
        EXPECT_FALSE(contents.skippedFile);
    }
}

TEST(ResultLogTest, AFileTooLargeForALogANonFileAndALinkAreSkippedWhole) {
    TempDir dir;
    const std::string huge = dir.file("huge.log");
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, kMaxLogBytes + 1), 0);  // sparse: nothing is written
    ::close(fd);
    ASSERT_EQ(::mkdir(dir.file("folder.log").c_str(), 0755), 0);
    writeFile(dir.file("real"), formatRecord(sampleRecord("a")));
    ASSERT_EQ(::symlink(dir.file("real").c_str(), dir.file("link.log").c_str()), 0);
    for (const char* name : {"huge.log", "folder.log", "link.log", "missing.log"}) {
        SCOPED_TRACE(name);
        const LogContents contents = readLog(dir.file(name));
        EXPECT_TRUE(contents.skippedFile);
        EXPECT_TRUE(contents.records.empty());
    }
    // Nor does a writer follow a link that someone put in its log's place.
    EXPECT_NE(appendLine(dir.file("link.log"), formatRecord(sampleRecord("b"))), 0);
    EXPECT_EQ(readFile(dir.file("real")), formatRecord(sampleRecord("a")));
}

TEST(ResultLogTest, LogNamesHoldNothingAFileServerRefuses) {
    EXPECT_EQ(logFileName("ann", "pc01"), "ann_pc01.log");
    EXPECT_EQ(logFileName("a/b", "c:d*"), "a_b_c_d_.log");
    EXPECT_EQ(logFileName("..", "x"), "_.._x.log");
    EXPECT_EQ(logFileName("tab\there", "pc@school"), "tab_here_pc_school.log");
}
