// The line a lock's holder writes: it names the process that holds the lock, and no other,
// whatever the process kept from the locks it took before (its user's name, its folder's
// device), also in a child it forked and under another user; and a holder whose lock was
// taken over removes only its own.
#include "FileBytes.h"
#include "TestFolder.h"

#include "files/SideFiles.h"
#include "files/WriteLock.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using FileBytes::readBytes;

// The lock is a file on a local file system, a folder holding "holder" through a file server.
std::string holderFileOf(const std::string& target) {
    const std::string lock = SideFiles::lockOf(target);
    return std::filesystem::is_directory(lock) ? lock + "/holder" : lock;
}

std::string hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string userNameOf(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

std::string deviceOf(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 ? std::to_string(st.st_dev) : "none";
}

// What is wrong with the holder line of the target's lock, taken by this process now in the
// target's folder; empty when nothing is.
std::string wrongInLine(const std::string& target) {
    const std::time_t before = std::time(nullptr);
    const WriteLock lock(target);
    if (!lock.held()) {
        return "the lock was not taken";
    }
    const std::string line = readBytes(holderFileOf(target));
    const std::string folder = std::filesystem::path(target).parent_path();
    const std::string since = line.substr(0, line.rfind(',')).substr(line.find(',') + 1);
    const std::string expected = "vezu," + userNameOf(::geteuid()) + "," + hostName() + "," +
                                 std::to_string(::getpid()) + ",";
    const long long at = std::atoll(since.substr(since.rfind(',') + 1).c_str());
    if (line.rfind(expected, 0) != 0) {
        return "line " + line + " does not start with " + expected;
    }
    if (at < before || at > std::time(nullptr)) {
        return "line " + line + " gives a time that is not now";
    }
    if (line.substr(line.rfind(',') + 1) != deviceOf(folder) + "\n") {
        return "line " + line + " does not end with the folder's device " + deviceOf(folder);
    }
    if (!WriteLock::heldBeside(target)) {
        return "a reader beside does not see the lock held";
    }
    return {};
}

// Runs the check in a child forked now and tells what its exit status says.
std::string inChild(const std::function<std::string()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string wrong = check();
        if (!wrong.empty()) {
            std::fprintf(stderr, "in the child: %s\n", wrong.c_str());
        }
        std::_Exit(wrong.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the child found the line wrong";
}

TEST(LockHolder, NamesThisProcessEveryTime) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(wrongInLine(path), "");
        EXPECT_FALSE(WriteLock::present(path)) << "the lock stayed after its release";
    }
}

TEST(LockHolder, AForkedChildNamesItselfNotItsParent) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    ASSERT_EQ(wrongInLine(path), "");
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(inChild([&] { return wrongInLine(path) + wrongInLine(path); }), "");
        EXPECT_EQ(wrongInLine(path), "");
    }
}

TEST(LockHolder, AnotherUserNamesItself) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can become another user";
    }
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    ASSERT_EQ(::chmod(folder.path().toStdString().c_str(), 0777), 0);
    ASSERT_EQ(wrongInLine(path), "");
    const uid_t nobody = 65534;
    EXPECT_EQ(inChild([&] {
                  if (::setegid(nobody) != 0 || ::seteuid(nobody) != 0) {
                      return std::string("could not become nobody");
                  }
                  const std::string wrong = wrongInLine(path);
                  return wrong + (::seteuid(0) == 0 ? wrongInLine(path) : "not root again");
              }),
              "");
    EXPECT_EQ(wrongInLine(path), "");
}

TEST(LockHolder, AFolderOnAnotherFileSystemGivesItsOwnDevice) {
    const TestFolder folder;
    char other[] = "/dev/shm/vezu-lock.XXXXXX";
    if (::mkdtemp(other) == nullptr) {
        GTEST_SKIP() << "no /dev/shm";
    }
    const std::string here = folder.bytesPath(u"p.qqq"_s);
    const std::string there = std::string(other) + "/p.qqq";
    if (deviceOf(folder.path().toStdString()) == deviceOf(other)) {
        ::rmdir(other);
        GTEST_SKIP() << "/dev/shm is on the test folder's file system";
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(wrongInLine(here), "");
        EXPECT_EQ(wrongInLine(there), "");
    }
    ::rmdir(other);
}

// A file system mounted over the folder since the last lock: the new lock names its device.
TEST(LockHolder, AFileSystemMountedOverTheFolderGivesItsDevice) {
    const TestFolder folder;
    const std::string inside = folder.path().toStdString() + "/inside";
    ASSERT_EQ(::mkdir(inside.c_str(), 0777), 0);
    const std::string path = inside + "/p.qqq";
    ASSERT_EQ(wrongInLine(path), "");
    if (::mount("vezu-test", inside.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here (not root?)";
    }
    EXPECT_EQ(wrongInLine(path), "");
    ::umount2(inside.c_str(), MNT_DETACH);
    EXPECT_EQ(wrongInLine(path), "");
}

// A writer that took this lock for stale removed it and took its own, as a file (a writer on
// this computer) or as a folder (one through a file server): the former holder's release
// leaves the new lock as it is.
TEST(LockHolder, ALockTakenOverStaysAtTheFormerHoldersRelease) {
    const std::string newLine = "vezu,other,elsewhere,1,1,1\n";
    for (const bool asFolder : {false, true}) {
        const TestFolder folder;
        const std::string path = folder.bytesPath(u"p.qqq"_s);
        const std::string lock = SideFiles::lockOf(path);
        {
            const WriteLock held(path);
            ASSERT_TRUE(held.held());
            ASSERT_GT(std::filesystem::remove_all(lock), 0U);
            if (asFolder) {
                ASSERT_TRUE(std::filesystem::create_directory(lock));
            }
            std::ofstream(asFolder ? lock + "/holder" : lock, std::ios::binary) << newLine;
        }
        EXPECT_EQ(readBytes(holderFileOf(path)), newLine) << "as a folder: " << asFolder;
    }
}

}  // namespace
