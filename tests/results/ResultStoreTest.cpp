#include "ResultsTestSupport.h"

#include "results/RecordLine.h"
#include "results/ResultFolders.h"
#include "results/ResultLog.h"
#include "results/ResultStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace Results;
namespace fs = std::filesystem;

namespace {

std::size_t outboxSize(const std::string& local) {
    std::size_t n = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(local + "/outbox", error)) {
        n += entry.path().extension() == ".rec" ? 1 : 0;
    }
    return n;
}

std::vector<std::string> idsIn(const std::string& folder) {
    ResultReader reader({folder});
    reader.refresh();
    std::vector<std::string> ids;
    for (const AttemptRecord& r : reader.reading().records) {
        ids.push_back(r.id);
    }
    return ids;
}

}  // namespace

TEST(ResultStoreTest, TheSharedFolderIsTheFixedNameBesideThePaper) {
    EXPECT_EQ(sharedFolderFor("/srv/papers/Capitals.qqq"), "/srv/papers/Vezu Results");
    EXPECT_EQ(sharedFolderFor("Capitals.qqq"), "./Vezu Results");
}

TEST(ResultStoreTest, ARecordReachesTheLocalAndTheSharedLog) {
    TempDir dir;
    const std::string local = dir.file("local"), papers = dir.file("papers");
    ASSERT_TRUE(fs::create_directories(papers + "/Vezu Results"));
    ASSERT_EQ(storeRecord(sampleRecord("r1"), {local, sharedFolderFor(papers + "/P.qqq")}), 0);
    EXPECT_EQ(idsIn(local), std::vector<std::string>{"r1"});
    EXPECT_EQ(idsIn(papers + "/Vezu Results"), std::vector<std::string>{"r1"});
    EXPECT_TRUE(fs::exists(papers + "/Vezu Results/ann_pc01.log"));
    EXPECT_FALSE(fs::exists(papers + "/Vezu Results/ann_pc01.log.lock"));
    EXPECT_EQ(outboxSize(local), 0u);
}

TEST(ResultStoreTest, WithoutTheTeachersFolderARecordStaysLocal) {
    TempDir dir;
    const std::string local = dir.file("local"), papers = dir.file("papers");
    ASSERT_TRUE(fs::create_directories(papers));
    ASSERT_EQ(storeRecord(sampleRecord("r1"), {local, sharedFolderFor(papers + "/P.qqq")}), 0);
    EXPECT_EQ(idsIn(local), std::vector<std::string>{"r1"});
    EXPECT_FALSE(fs::exists(papers + "/Vezu Results"));
    EXPECT_EQ(outboxSize(local), 0u);
}

TEST(ResultStoreTest, ARecordForAFolderOutOfReachWaitsAndIsDeliveredOnce) {
    TempDir dir;
    const std::string local = dir.file("local"), papers = dir.file("server/papers");
    const std::string shared = sharedFolderFor(papers + "/P.qqq");
    ASSERT_EQ(storeRecord(sampleRecord("r1"), {local, shared}), 0);
    EXPECT_EQ(outboxSize(local), 1u);
    EXPECT_EQ(deliverKept(local).kept, 1);
    ASSERT_TRUE(fs::create_directories(shared));  // the file server is back
    const DeliveryCount count = deliverKept(local);
    EXPECT_EQ(count.delivered, 1);
    EXPECT_EQ(count.kept, 0);
    EXPECT_EQ(deliverKept(local).delivered, 0);
    EXPECT_EQ(idsIn(shared), std::vector<std::string>{"r1"});
    EXPECT_EQ(readLog(shared + "/ann_pc01.log").records.size(), 1u);
    EXPECT_EQ(outboxSize(local), 0u);
}

TEST(ResultStoreTest, ARecordDeliveredTwiceIsReadOnce) {
    TempDir dir;
    const std::string line = formatRecord(sampleRecord("twice"));
    ASSERT_EQ(appendLine(dir.file("ann_pc01.log"), line), 0);
    ASSERT_EQ(appendLine(dir.file("ann_pc01.log"), line), 0);
    ASSERT_EQ(appendLine(dir.file("ann_pc02.log"), line), 0);
    EXPECT_EQ(idsIn(dir.path()), std::vector<std::string>{"twice"});
}

TEST(ResultStoreTest, ALockOfAnEndedWriterIsTakenOverAndALiveOnePassedBy) {
    const struct {
        const char* name;
        std::string lockHolder;
        const char* logWritten;
    } cases[] = {
        {"ended writer", std::to_string(endedPid()), "ann_pc01.log"},
        {"live writer", std::to_string(::getppid()), "ann_pc01.2.log"},
        {"writer stopped before it wrote its number, long ago", "", "ann_pc01.log"},
        {"writer that has not yet written its number", "", "ann_pc01.2.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string lock = dir.file("ann_pc01.log.lock");
        writeFile(lock, c.lockHolder.empty() ? "" : c.lockHolder + "\n");
        if (std::string(c.name).ends_with("long ago")) {
            const timeval old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
            ASSERT_EQ(::utimes(lock.c_str(), old), 0);
        }
        ASSERT_EQ(appendToStudentLog(dir.path(), "ann", "pc01", formatRecord(sampleRecord("a"))),
                  0);
        EXPECT_EQ(readLog(dir.file(c.logWritten)).records.size(), 1u);
    }
}

TEST(ResultStoreTest, TheReaderReadsAgainOnlyWhatChanged) {
    TempDir dir;
    ResultReader reader({dir.path()});
    EXPECT_FALSE(reader.refresh());
    ASSERT_EQ(appendLine(dir.file("a_p.log"), formatRecord(sampleRecord("1"))), 0);
    EXPECT_TRUE(reader.refresh());
    EXPECT_FALSE(reader.refresh());
    writeFile(dir.file("b_p.log"), "garbage\n");
    EXPECT_TRUE(reader.refresh());
    EXPECT_EQ(reader.reading().records.size(), 1u);
    EXPECT_EQ(reader.reading().skippedLines, 1);
    fs::remove(dir.file("b_p.log"));
    EXPECT_TRUE(reader.refresh());
    EXPECT_EQ(reader.reading().skippedLines, 0);
}
