#include "files/TempFile.h"

#include "files/FilePath.h"

#include <cerrno>
#include <random>
#include <string_view>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace TempFile {
namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLetters = 6;
constexpr int kAttempts = 100;

// ".<name>.vezu-" and six letters or digits: a form no user's own file takes by chance, so
// that clearing leftovers never removes anything else. The name is cut so that the whole
// stays within the file system's limit of 255 bytes.
std::string prefixOf(const std::string& target) {
    return "." + FilePath::nameOf(target).substr(0, 200) + ".vezu-";
}

std::string randomName(const std::string& target) {
    thread_local std::mt19937 random{std::random_device{}()};
    std::string name = FilePath::folderOf(target) + "/" + prefixOf(target);
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
        name += kLetters[random() % (sizeof kLetters - 1)];
    }
    return name;
}

// Where the file system has no locks the file goes unlocked: a writer clearing leftovers
// cannot lock it either and then leaves it alone.
void lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the file the descriptor holds.
bool namesFile(const std::string& name, int fd) {
    struct stat byName {};
    struct stat byFd {};
    return ::lstat(name.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 && sameFile(byName, byFd);
}

bool createUnnamed(const std::string& target, mode_t mode, Temp& temp) {
    const std::string folder = FilePath::folderOf(target);
    temp.fd.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    temp.name.clear();
    if (!temp.fd.valid()) {
        return false;
    }
    lock(temp.fd.get());
    return true;
}

// A named file is locked only after it is created; a writer clearing leftovers in between
// may take it for one and remove it, so the name is checked once the lock is held.
bool createNamed(const std::string& target, mode_t mode, Temp& temp) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp.name = randomName(target);
        const int fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            break;
        }
        temp.fd.reset(fd);
        lock(temp.fd.get());
        if (namesFile(temp.name, temp.fd.get())) {
            return true;
        }
    }
    temp.fd.reset();
    temp.name.clear();
    return false;
}

bool endsInRandomLetters(const std::string& name, std::size_t prefixLength) {
    if (name.size() != prefixLength + kRandomLetters) {
        return false;
    }
    for (std::size_t i = prefixLength; i < name.size(); ++i) {
        if (std::string_view(kLetters).find(name[i]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Removes the file if no writer holds it: a writer keeps its lock until the file has been
// renamed, and the lock goes with the writer when it is killed.
void removeIfAbandoned(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        fd.reset(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    }
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    if (namesFile(path, fd.get())) {
        ::unlink(path.c_str());
    }
}

}  // namespace

bool create(const std::string& target, mode_t mode, Kind kind, Temp& temp) {
    return (kind == Kind::AnyKind && createUnnamed(target, mode, temp)) ||
           createNamed(target, mode, temp);
}

bool name(const std::string& target, Temp& temp) {
    if (!temp.name.empty()) {
        return true;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(temp.fd.get());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string candidate = randomName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp.name = candidate;
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return false;
}

bool isTempNameOf(const std::string& target, const std::string& name) {
    const std::string prefix = prefixOf(target);
    return name.starts_with(prefix) && endsInRandomLetters(name, prefix.size());
}

void clearLeftovers(const std::string& target) {
    const std::string folder = FilePath::folderOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (isTempNameOf(target, entry->d_name)) {
            found.push_back(folder + "/" + entry->d_name);
        }
    }
    ::closedir(dir);
    for (const std::string& path : found) {
        removeIfAbandoned(path);
    }
}

}  // namespace TempFile
