// Many quiz programs storing at the same moment, writers killed at random, a writer whose
// removal of a stale lock is refused for a while: processes on a local folder (ResultShareTest
// runs the like through the file server).
#include "ResultProcessFixture.h"
#include "WriterProcesses.h"

#include "results/ResultLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(ResultProcessTest, ThirtyWritersAtOnceLoseNothing) {
    const LocalFolders folders;
    checkThirtyAtOnce(folders, true);
}

TEST(ResultProcessTest, WritersKilledAtRandomLeaveWholeRecordsAndTheNextRunRepairs) {
    const LocalFolders folders;
    checkKilledWriters(folders);
}

// A writer that meets a lock left by an ended writer, but whose every removal of it is
// refused for a while (as a file server refuses while another client has the lock open),
// while another writer of this computer takes the lock over and holds it: the lock now held
// must not be removed, and the record goes to the next log.
TEST(ResultProcessTest, AStaleLockTakenOverByAnotherWriterMeanwhileIsLeftToIt) {
    TempDir dir;
    const std::string lock = dir.file("kim_pc01.log.lock");
    writeFile(lock, std::to_string(endedPid()) + "\n");
    const std::string trace = dir.file("strace.out");
    const pid_t writer = ::fork();
    if (writer == 0) {
        // LeakSanitizer cannot work under ptrace.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string program = writerProgram();
        ::execlp("strace", "strace", "-f", "-o", trace.c_str(), "-e", "trace=unlink,unlinkat", "-e",
                 "inject=unlink,unlinkat:error=EBUSY:when=1..60", program.c_str(),
                 dir.path().c_str(), "", "kim", "pc01", "1", nullptr);
        ::_exit(127);
    }
    ASSERT_GT(writer, 0);
    // Once the writer has been refused: the other writer's own lock in place of the stale one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (readFile(trace).find("EBUSY") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(::unlink(lock.c_str()), 0);
    writeFile(lock, std::to_string(::getpid()) + "\n");
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(trace);
    EXPECT_EQ(readFile(lock), std::to_string(::getpid()) + "\n") << "the lock held now, kept";
    EXPECT_EQ(Results::readLog(dir.file("kim_pc01.2.log")).records.size(), 1u);
    EXPECT_FALSE(fs::exists(dir.file("kim_pc01.log")));
}
