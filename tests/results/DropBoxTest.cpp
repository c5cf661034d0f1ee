// The documented set-up of the lab's folder, a drop box: students may add records but not
// read, change or remove another's. Run as root, with two students and a teacher made of
// unused user and group ids.
#include "ResultsTestSupport.h"

#include "WriterProcesses.h"

#include "results/ResultLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kStudentA = 65534;  // nobody
constexpr int kStudentB = 65533;
constexpr int kTeacher = 65532;
constexpr int kTeachers = 65532;  // the teachers' group

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// Runs a shell command as a user; its exit code.
int runAs(int uid, int gid, const std::string& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        const std::string reuid = "--reuid=" + std::to_string(uid);
        const std::string regid = "--regid=" + std::to_string(gid);
        ::execlp("setpriv", "setpriv", reuid.c_str(), regid.c_str(), "--clear-groups", "--", "sh",
                 "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DropBoxTest, AStudentCannotReadChangeOrRemoveAnotherStudentsRecords) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as two students and a teacher";
    }
    if (std::system("command -v setpriv >/dev/null") != 0) {
        GTEST_SKIP() << "setpriv is missing";
    }
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string box = dir.file("Vezu Results");
    const std::string outboxes = dir.file("homes");
    ASSERT_EQ(::mkdir(box.c_str(), 0700), 0);
    // As the docs say: the teachers' group, set-group-ID, sticky, students write only.
    ASSERT_EQ(::chown(box.c_str(), 0, kTeachers), 0);
    ASSERT_EQ(::chmod(box.c_str(), 03773), 0);
    ASSERT_EQ(::mkdir(outboxes.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(outboxes.c_str(), 01777), 0);

    const std::string writer = writerProgram();
    for (const auto& [uid, login] : {std::pair{kStudentA, "ann"}, std::pair{kStudentB, "bob"}}) {
        SCOPED_TRACE(login);
        const std::string home = outboxes + "/" + login;
        EXPECT_EQ(runAs(uid, uid,
                        quoted(writer) + " " + quoted(home) + " " + quoted(box) + " " + login +
                            " pc01 1"),
                  0);
    }
    const std::string annLog = box + "/ann_pc01.log";
    ASSERT_EQ(Results::readLog(annLog).records.size(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(annLog.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, static_cast<gid_t>(kTeachers));
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    const struct {
        const char* what;
        std::string command;
    } refusals[] = {
        {"list the box", "ls " + quoted(box)},
        {"read ann's log", "cat " + quoted(annLog)},
        {"append to ann's log", "echo forged >> " + quoted(annLog)},
        {"remove ann's log", "rm -f " + quoted(annLog) + " && ! test -e " + quoted(annLog)},
        {"rename ann's log", "mv " + quoted(annLog) + " " + quoted(box + "/x.log")},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_NE(runAs(kStudentB, kStudentB, r.command), 0);
    }
    EXPECT_EQ(Results::readLog(annLog).records.size(), 1u);
    EXPECT_EQ(Results::readLog(annLog).skippedLines, 0);
    // The teacher reads both.
    EXPECT_EQ(runAs(kTeacher, kTeachers,
                    "ls " + quoted(box) + " && cat " + quoted(annLog) + " " +
                        quoted(box + "/bob_pc01.log")),
              0);
}
