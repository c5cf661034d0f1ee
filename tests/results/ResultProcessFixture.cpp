#include "ResultProcessFixture.h"

#include "WriterProcesses.h"

#include "results/ResultFolders.h"
#include "results/RecordLine.h"
#include "results/ResultLog.h"
#include "results/ResultStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char kBox[] = "/Vezu Results";

std::string envOr(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::set<std::string> idsIn(const std::string& folder, int64_t& skipped) {
    Results::ResultReader reader({folder});
    reader.refresh();
    skipped = reader.reading().skippedLines;
    std::set<std::string> ids;
    for (const Results::AttemptRecord& r : reader.reading().records) {
        ids.insert(r.id);
    }
    return ids;
}

}  // namespace

LocalFolders::LocalFolders() {
    fs::create_directories(m_papers.path() + kBox);
}

ShareFolders::ShareFolders()
    : m_a(envOr("VEZU_SHARE_A")), m_b(envOr("VEZU_SHARE_B")), m_ctl(envOr("VEZU_SHARE_CTL")) {
    if (m_a.empty() || m_b.empty() || m_ctl.empty()) {
        return;
    }
    std::random_device random;
    m_name = "results-" + std::to_string(::getpid()) + "-" + std::to_string(random());
    fs::create_directories(m_a + "/" + m_name + kBox);
}

ShareFolders::~ShareFolders() {
    if (!m_name.empty()) {
        std::error_code error;
        fs::remove_all(m_a + "/" + m_name, error);
    }
}

bool ShareFolders::missing() const {
    if (!m_name.empty()) {
        return false;
    }
    if (envOr("CI") == "true") {
        ADD_FAILURE() << "VEZU_SHARE_A, VEZU_SHARE_B and VEZU_SHARE_CTL are not set: "
                         "scripts/test-services did not start the file-server test bed";
    } else {
        [] { GTEST_SKIP() << "the file-server test bed is not running (VEZU_SHARE_A unset)"; }();
    }
    return true;
}

std::string ShareFolders::papersFor(std::size_t k) const {
    return (k % 2 == 0 ? m_a : m_b) + "/" + m_name;
}

std::string ShareFolders::papersForTeacher() const {
    return m_b + "/" + m_name;
}

void ShareFolders::control(const char* command) const {
    ASSERT_EQ(std::system((m_ctl + " " + command).c_str()), 0) << command;
}

void checkThirtyAtOnce(const Folders& folders, bool alsoOneStudent) {
    for (const bool oneStudent : {true, false}) {
        if (oneStudent && !alsoOneStudent) {
            continue;
        }
        SCOPED_TRACE(oneStudent ? "one student on one computer, 30 programs" : "30 students");
        const std::string tag = oneStudent ? "one" : "many";
        WriterProcesses writers;
        for (std::size_t k = 0; k < 30; ++k) {
            const std::string who = oneStudent ? tag : tag + std::to_string(k);
            writers.start({folders.homeOf(who), folders.papersFor(k) + kBox, who,
                           oneStudent ? "pc01" : "pc" + std::to_string(k), "1", "wait"});
        }
        writers.go();
        std::set<std::string> printed;
        for (std::size_t k = 0; k < writers.size(); ++k) {
            EXPECT_EQ(writers.wait(k), 0) << "writer " << k << " (" << WriterProcesses::kHung
                                          << ": held in the file system, killed)";
            printed.insert(writers.ids(k).begin(), writers.ids(k).end());
        }
        int64_t skipped = 0;
        std::set<std::string> read = idsIn(folders.papersForTeacher() + kBox, skipped);
        std::erase_if(read, [&](const std::string& id) { return !printed.contains(id); });
        EXPECT_EQ(printed.size(), 30u);
        EXPECT_EQ(read, printed);
        EXPECT_EQ(skipped, 0);
    }
}

void checkKilledWriters(const Folders& folders) {
    constexpr std::size_t kWriters = 6;
    std::mt19937 random(std::random_device{}());
    WriterProcesses writers;
    for (std::size_t k = 0; k < kWriters; ++k) {
        writers.start({folders.homeOf("k" + std::to_string(k)), folders.papersFor(k) + kBox, "kim",
                       "pc" + std::to_string(k), "0"});
    }
    writers.go();
    std::set<std::string> acknowledged;
    for (std::size_t k = 0; k < kWriters; ++k) {
        writers.waitForIds(k, 1 + random() % 8);
        writers.kill(k);
        writers.wait(k);
        acknowledged.insert(writers.ids(k).begin(), writers.ids(k).end());
    }
    const std::string box = folders.papersForTeacher() + kBox;
    for (std::size_t k = 0; k < kWriters; ++k) {
        const Results::LogContents log =
            Results::readLog(box + "/kim_pc" + std::to_string(k) + ".log");
        EXPECT_LE(log.skippedLines, 1) << "only the last line may be torn";
    }
    // The next run on each computer: its log repaired, what its outbox kept delivered.
    WriterProcesses next;
    for (std::size_t k = 0; k < kWriters; ++k) {
        next.start({folders.homeOf("k" + std::to_string(k)), folders.papersFor(k) + kBox, "kim",
                    "pc" + std::to_string(k), "1"});
    }
    next.go();
    for (std::size_t k = 0; k < kWriters; ++k) {
        EXPECT_EQ(next.wait(k), 0);
        acknowledged.insert(next.ids(k).begin(), next.ids(k).end());
    }
    int64_t skipped = 0;
    const std::set<std::string> read = idsIn(box, skipped);
    EXPECT_EQ(skipped, 0);
    for (const std::string& id : acknowledged) {
        EXPECT_TRUE(read.contains(id)) << id;
    }
}

void checkServerStopped(const ShareFolders& folders) {
    const std::string home = folders.homeOf("sam");
    folders.control("stop");
    WriterProcesses during;
    during.start({home, folders.papersFor(0) + kBox, "sam", "pc01", "1"});
    during.go();
    EXPECT_EQ(during.wait(0), 0);
    ASSERT_EQ(during.ids(0).size(), 1u);
    folders.control("start");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code error;
    while (!fs::is_directory(folders.papersFor(0) + kBox, error) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    WriterProcesses later;
    later.start({home, folders.papersFor(0) + kBox, "sam", "pc01", "-1"});
    later.go();
    EXPECT_EQ(later.wait(0), 0);
    EXPECT_EQ(later.ids(0), std::vector<std::string>{"delivered 1 kept 0"});
    int64_t skipped = 0;
    EXPECT_TRUE(idsIn(folders.papersForTeacher() + kBox, skipped).contains(during.ids(0)[0]));
}

void checkStaleLockHeldOpen(const ShareFolders& folders) {
    const std::string boxA = folders.papersFor(0) + kBox;
    const std::string log = "/" + Results::logFileName("kim", "pc01");
    // A writer killed in mid-line while it held the lock: a process number that has ended.
    const pid_t gone = endedPid();
    const std::string first = Results::formatRecord(sampleRecord("first", "kim", "pc01"));
    writeFile(boxA + log, first + first.substr(0, 40));
    writeFile(boxA + log + ".lock", std::to_string(gone) + "\n");
    // The teacher's computer has the lock open for a moment, so the server refuses to remove it.
    const int held = ::open((folders.papersForTeacher() + kBox + log + ".lock").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    std::thread closer([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::close(held);
    });
    const std::string next = Results::formatRecord(sampleRecord("next", "kim", "pc01"));
    EXPECT_EQ(Results::appendToStudentLog(boxA, "kim", "pc01", next), 0);
    closer.join();
    EXPECT_EQ(readFile(boxA + log), first + next) << "the torn line cut off, the record after it";
    std::error_code error;
    EXPECT_FALSE(fs::exists(boxA + log + ".lock", error));
    EXPECT_FALSE(fs::exists(boxA + "/" + Results::logFileName("kim", "pc01.2"), error));
}
