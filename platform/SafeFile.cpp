#include "SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {
namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool readSome(int fd, std::string& text, std::size_t want) {
    const std::size_t start = text.size();
    text.resize(start + want);
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, text.data() + start + got, want - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(start + got);
    return true;
}

bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path finally names, so that writing through a link replaces the file it
// leads to, not the link.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) != nullptr) {
        return buffer;
    }
    return path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

ReadResult readStart(const std::string& path, std::size_t limit, std::string& text,
                     bool& complete) {
    text.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    if (!readSome(fd.get(), text, limit)) {
        return ReadResult::Failed;
    }
    complete = text.size() < limit;
    return ReadResult::Ok;
}

ReadResult readAll(const std::string& path, std::string& text) {
    text.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return ReadResult::Failed;
    }
    if (S_ISDIR(st.st_mode)) {
        return ReadResult::Failed;
    }
    std::size_t want = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096;
    for (;;) {
        const std::size_t before = text.size();
        if (!readSome(fd.get(), text, want)) {
            return ReadResult::Failed;
        }
        if (text.size() - before < want) {
            return ReadResult::Ok;
        }
        want = text.size();
    }
}

bool mayWrite(const std::string& path) {
    const std::string target = resolved(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0) {
            return false;
        }
    } else if (errno != ENOENT) {
        return false;
    }
    return ::access(folderOf(target).c_str(), W_OK) == 0;
}

bool replace(const std::string& path, const std::string& content) {
    const std::string target = resolved(path);
    const std::string folder = folderOf(target);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    std::string temp = folder + "/." + nameOf(target) + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : newFileMode();
    bool ok = ::fchmod(fd.get(), mode) == 0;
    if (ok && exists && ::geteuid() == 0) {
        ok = ::fchown(fd.get(), st.st_uid, st.st_gid) == 0;
    }
    ok = ok && writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace SafeFile
