#include "ini/WriteLock.h"

#include "ini/FilePath.h"
#include "ini/SideFiles.h"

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
#include <unistd.h>

namespace {

struct Holder {
    std::string host;
    long long pid = 0;
    unsigned long long device = 0;
};

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return "?";
    }
    return name;
}

std::string userName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? entry->pw_name : std::to_string(::geteuid());
}

unsigned long long folderDevice(const std::string& path) {
    struct stat st {};
    return ::stat(FilePath::folderOf(path).c_str(), &st) == 0 ? st.st_dev : 0;
}

std::string contentFor(const std::string& path) {
    return "vezu," + userName() + "," + hostName() + "," + std::to_string(::getpid()) + "," +
           std::to_string(std::time(nullptr)) + "," + std::to_string(folderDevice(path)) + "\n";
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

Seen look(const std::string& path) {
    Seen seen;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid()) {
        // A lock that cannot be opened (another user's, unreadable) is judged by its age.
        if (::lstat(path.c_str(), &st) != 0) {
            return seen;
        }
    } else if (::fstat(fd.get(), &st) != 0) {
        return seen;
    }
    seen.exists = true;
    seen.device = st.st_dev;
    seen.inode = st.st_ino;
    if (fd.valid() && S_ISREG(st.st_mode)) {
        char buffer[512];
        const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer, 0);
        seen.content.assign(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    Holder holder;
    const std::time_t age = std::time(nullptr) - st.st_mtime;
    seen.named = fd.valid() && parse(seen.content, holder);
    seen.stale =
        age > WriteLock::kStaleAge.count() || (seen.named && holderGone(holder, fd.get(), path));
    return seen;
}

// Removes a stale lock, under a second lock so that two writers never both remove one
// (the second would remove the lock the first has taken since). A breaker killed on the
// way leaves its file, which goes once it is old.
void breakStale(const std::string& target, const std::string& path, const Seen& seen) {
    const std::string breaker = SideFiles::breakerOf(target);
    const int fd =
        ::open(breaker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST && look(breaker).stale) {
            ::unlink(breaker.c_str());
        }
        return;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string content = contentFor(breaker);
    [[maybe_unused]] const ssize_t written = ::write(fd, content.data(), content.size());
    if (sameLock(look(path), seen)) {
        ::unlink(path.c_str());
    }
    ::unlink(breaker.c_str());
    ::close(fd);
}

}  // namespace

WriteLock::WriteLock(const std::string& target, std::chrono::milliseconds wait)
    : m_path(SideFiles::lockOf(target)) {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait;
    auto pause = std::chrono::microseconds(200);
    Seen first;
    for (;;) {
        const Attempt attempt = tryCreate();
        if (attempt != Attempt::Taken) {
            return;
        }
        Seen seen = look(m_path);
        if (!sameLock(seen, first)) {
            first = seen;
        } else if (!seen.named && std::chrono::steady_clock::now() - start > kUnnamedAge) {
            seen.stale = true;
        }
        if (seen.stale) {
            breakStale(target, m_path, seen);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        if (seen.stale) {
            continue;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

WriteLock::Attempt WriteLock::tryCreate() {
    const int fd =
        ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno == EEXIST ? Attempt::Taken : Attempt::Failed;
    }
    m_fd.reset(fd);
    ::flock(fd, LOCK_EX | LOCK_NB);
    // On a full file system the content may not fit: the lock is held all the same, and
    // others judge it by its age.
    const std::string content = contentFor(m_path);
    [[maybe_unused]] const ssize_t written = ::write(fd, content.data(), content.size());
    return Attempt::Held;
}

bool WriteLock::heldBeside(const std::string& target) {
    const std::string path = SideFiles::lockOf(target);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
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
    struct stat byName {};
    struct stat byFd {};
    if (::lstat(m_path.c_str(), &byName) == 0 && ::fstat(m_fd.get(), &byFd) == 0 &&
        byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino) {
        ::unlink(m_path.c_str());
    }
}
