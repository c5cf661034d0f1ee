#include "files/WriteLock.h"

#include "files/FilePath.h"
#include "files/Retry.h"
#include "files/SideFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

struct Holder {
    std::string host;
    long long pid = 0;
    long long since = 0;
    unsigned long long device = 0;
};

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return "?";
    }
    return name;
}

unsigned long long folderDevice(const std::string& path) {
    struct stat st {};
    return ::stat(FilePath::folderOf(path).c_str(), &st) == 0 ? st.st_dev : 0;
}

// What the holder's line says of the holder that does not change while a process runs, kept
// per thread: the user's name (read from the user database, so kept per user id) and the
// device of the last folder locked, kept as long as the holder file made there shows the same
// device (a file system mounted over the folder since would show another one). The process
// id and the time are taken anew for every lock: a child forked by a holder is a holder of
// its own.
struct Known {
    bool named = false;
    uid_t uid = 0;
    std::string user;
    std::string folder;
    dev_t fileDevice = 0;
    unsigned long long folderDevice = 0;
};

thread_local Known t_known;

const std::string& userName() {
    const uid_t uid = ::geteuid();
    if (!t_known.named || t_known.uid != uid) {
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        t_known.user = ::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found
                           ? std::string(found->pw_name)
                           : std::to_string(uid);
        t_known.uid = uid;
        t_known.named = true;
    }
    return t_known.user;
}

unsigned long long folderDeviceOf(const std::string& lock, dev_t holderDevice) {
    const std::string folder = FilePath::folderOf(lock);
    if (folder != t_known.folder || holderDevice != t_known.fileDevice) {
        t_known.folderDevice = folderDevice(lock);
        t_known.folder = folder;
        t_known.fileDevice = holderDevice;
    }
    return t_known.folderDevice;
}

std::string contentFor(const std::string& path, dev_t holderDevice) {
    return "vezu," + userName() + "," + hostName() + "," + std::to_string(::getpid()) + "," +
           std::to_string(std::time(nullptr)) + "," +
           std::to_string(folderDeviceOf(path, holderDevice)) + "\n";
}

// The fields of a lock file's content; false for anything else, which only its age judges.
bool parse(std::string_view text, Holder& holder) {
    std::string fields[6];
    std::size_t count = 0;
    for (std::size_t begin = 0; count < 6; ++count) {
        const std::size_t comma = text.find(count < 5 ? ',' : '\n', begin);
        if (comma == std::string_view::npos) {
            return false;
        }
        fields[count] = std::string(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    char* end = nullptr;
    holder.pid = std::strtoll(fields[3].c_str(), &end, 10);
    if (fields[0] != "vezu" || fields[3].empty() || *end != '\0' || holder.pid <= 0) {
        return false;
    }
    holder.host = fields[2];
    holder.since = std::strtoll(fields[4].c_str(), &end, 10);
    holder.device = std::strtoull(fields[5].c_str(), &end, 10);
    return true;
}

struct Seen {
    bool exists = false;
    bool stale = false;
    bool named = false;  // the content names a holder
    dev_t device = 0;
    ino_t inode = 0;
    std::string content;
};

bool holderGone(const Holder& holder, int fd, const std::string& path) {
    if (holder.host != hostName()) {
        return false;
    }
    if (::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH) {
        return true;
    }
    // The same file system seen the same way: its local lock tells whether the holder lives.
    return holder.device == folderDevice(path) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool sameLock(const Seen& a, const Seen& b) {
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode &&
           a.content == b.content;
}

// One lock watched over a wait: whether it has stayed the same for kUnnamedAge.
class Watch {
public:
    bool longSeen(const Seen& now) {
        const auto at = std::chrono::steady_clock::now();
        if (!sameLock(now, m_first)) {
            m_first = now;
            m_since = at;
            return false;
        }
        return at - m_since >= WriteLock::kUnnamedAge;
    }

private:
    Seen m_first;
    std::chrono::steady_clock::time_point m_since{};
};

std::string holderOf(const std::string& lock) {
    return lock + "/holder";
}

// Whether the folder lies on a file system of this computer's own, where the kernel decides
// an exclusive creation for every process, and so for a file server exporting the folder.
// Through a client of a file server it may not: measured, O_CREAT|O_EXCL through two FUSE
// SMB clients let both win 4 times in 200 races (the client checks, then creates); mkdir,
// which the server decides, never.
bool createsExclusively(const std::string& lock) {
    struct statfs fs {};
    if (::statfs(FilePath::folderOf(lock).c_str(), &fs) != 0) {
        return false;
    }
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x01021994UL:  // tmpfs
        case 0x858458F6UL:  // ramfs
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0xF2F52010UL:  // f2fs
        case 0x794C7630UL:  // overlayfs
            return true;
        default:
            return false;
    }
}

// The file that holds the holder's line: the lock itself where it is a file, "holder" in it
// where it is a folder.
std::string holderFileOf(const std::string& lock, bool folder) {
    return folder ? holderOf(lock) : lock;
}

FileDescriptor openHolder(const std::string& lock, const struct stat& st) {
    const std::string holder = holderFileOf(lock, S_ISDIR(st.st_mode));
    return FileDescriptor(::open(holder.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

// The lock is a file made exclusively on a local file system, and a folder made by mkdir
// through a client of a file server, holding the file "holder". Both have the one name, so
// each form keeps out the other.
Seen look(const std::string& path) {
    Seen seen;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return seen;
    }
    seen.exists = true;
    seen.device = st.st_dev;
    seen.inode = st.st_ino;
    FileDescriptor fd = openHolder(path, st);
    struct stat held {};
    if (fd.valid() && ::fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode)) {
        char buffer[512];
        const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer, 0);
        seen.content.assign(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    // The age comes from the holder's own clock, in the content: the times a file server
    // gives a file just made are not to be trusted (a client may show 1970).
    Holder holder;
    seen.named =
        (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && fd.valid() && parse(seen.content, holder);
    seen.stale = seen.named && (std::time(nullptr) - holder.since > WriteLock::kStaleAge.count() ||
                                holderGone(holder, fd.get(), path));
    return seen;
}

// Removes a lock folder and what it holds; a file in it that is not the holder's (something
// put there by hand) stays, and so does the folder.
void removeLock(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        Retry::removeFile(path);
        return;
    }
    const std::string holder = holderOf(path);
    Retry::removeFile(holder);
    Retry::whileBusy([&] { return ::rmdir(path.c_str()); });
}

// Removes a stale lock, under a second lock so that two writers never both remove one
// (the second would remove the lock the first has taken since). A breaker killed on the
// way leaves its folder, which the next waiter removes once it has seen it for kUnnamedAge.
void breakStale(const std::string& target, const std::string& path, const Seen& seen,
                Watch& breakerWatch) {
    const std::string breaker = SideFiles::breakerOf(target);
    if (::mkdir(breaker.c_str(), 0777) != 0) {
        if (errno == EEXIST && breakerWatch.longSeen(look(breaker))) {
            removeLock(breaker);
        }
        return;
    }
    if (sameLock(look(path), seen)) {
        removeLock(path);
    }
    Retry::whileBusy([&] { return ::rmdir(breaker.c_str()); });
}

}  // namespace

WriteLock::WriteLock(const std::string& target, std::chrono::milliseconds wait)
    : m_path(SideFiles::lockOf(target)) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    auto pause = std::chrono::microseconds(200);
    Watch lockWatch;
    Watch breakerWatch;
    int breaks = 0;
    // Not at once: a holder is gone within milliseconds as a rule, and only a file that no
    // client holds open is removed at once by a file server.
    Clock::time_point nextLook = Clock::now() + std::min(kLookEvery, wait);
    for (;;) {
        if (tryCreate() != Attempt::Taken) {
            return;
        }
        const auto now = Clock::now();
        bool broken = false;
        if (now >= nextLook) {
            nextLook = now + kLookEvery;
            Seen seen = look(m_path);
            if (lockWatch.longSeen(seen) && !seen.named) {
                seen.stale = true;
            }
            if (seen.stale) {
                breakStale(target, m_path, seen, breakerWatch);
                broken = true;
                nextLook = now;
            }
        }
        // A lock just removed is tried at once, even at the end of the wait.
        if (broken && ++breaks <= 3) {
            continue;
        }
        if (Clock::now() >= deadline) {
            return;
        }
        if (!broken) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
    }
}

WriteLock::Attempt WriteLock::tryCreate() {
    if (m_asFile < 0) {
        m_asFile = createsExclusively(m_path) ? 1 : 0;
    }
    // Open to all, so that another user may remove it once it is stale.
    const mode_t mask = ::umask(0);
    const int made =
        m_asFile != 0 ? ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               0644 & ~mask)
                      : ::mkdir(m_path.c_str(), 0777);
    ::umask(mask);
    if (made < 0) {
        // A file server answers EIO now and then while another client removes the folder.
        return errno == EEXIST || errno == EIO || errno == EBUSY ? Attempt::Taken : Attempt::Failed;
    }
    const std::string holder = holderFileOf(m_path, m_asFile == 0);
    const int fd =
        m_asFile != 0
            ? made
            : ::open(holder.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Retry::whileBusy([&] { return ::rmdir(m_path.c_str()); });
        return Attempt::Failed;
    }
    m_fd.reset(fd);
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct stat file {};
    if (::fstat(fd, &file) == 0) {
        m_device = file.st_dev;
        m_inode = file.st_ino;
    }
    // On a full file system the content may not fit: the lock is held all the same, and
    // others take it for one whose maker was killed only once they have seen it so a while.
    const std::string content = contentFor(m_path, m_device);
    [[maybe_unused]] const ssize_t written = ::write(fd, content.data(), content.size());
    return Attempt::Held;
}

bool WriteLock::heldBeside(const std::string& target) {
    const std::string path = SideFiles::lockOf(target);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return false;
    }
    const FileDescriptor fd = openHolder(path, st);
    char buffer[512];
    const ssize_t n = fd.valid() ? ::pread(fd.get(), buffer, sizeof buffer, 0) : -1;
    Holder holder;
    return n > 0 && parse(std::string_view(buffer, static_cast<std::size_t>(n)), holder) &&
           holder.host == hostName() && holder.device == folderDevice(path) &&
           !holderGone(holder, fd.get(), path);
}

bool WriteLock::present(const std::string& target) {
    struct stat st {};
    return ::lstat(SideFiles::lockOf(target).c_str(), &st) == 0;
}

WriteLock::~WriteLock() {
    if (!m_fd.valid()) {
        return;
    }
    // Still this lock's when the holder file by that name is the one this lock made (a
    // writer that took it for stale may have removed it and made its own).
    struct stat byName {};
    const std::string holder = holderFileOf(m_path, m_asFile == 0);
    const bool ours = m_inode != 0 && ::lstat(holder.c_str(), &byName) == 0 &&
                      byName.st_dev == m_device && byName.st_ino == m_inode;
    // Closed first: a file server removes no open file.
    m_fd.reset();
    if (ours) {
        Retry::removeFile(holder);
        if (m_asFile == 0) {
            // The holder file in it made it a folder: removed without looking again.
            Retry::whileBusy([&] { return ::rmdir(m_path.c_str()); });
        }
    }
}
