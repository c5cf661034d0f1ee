#include "files/TempFile.h"

#include "files/FilePath.h"
#include "files/Retry.h"
#include "files/SideFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TempFile {
namespace {

// A few names, so that something else lying at the first (a folder, a link, a file given
// away) does not stop the writer; each is removed by name.
constexpr int kNames = 4;

std::string ownName(const std::string& target, int k = 0) {
    const std::string first = SideFiles::tempOf(target, ::geteuid());
    return k == 0 ? first : first + "." + std::to_string(k);
}

bool removeIfLeftOver(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        return Retry::removeFile(path);
    }
    return false;
}

bool createUnnamed(const std::string& target, mode_t mode, Temp& temp) {
    const std::string folder = FilePath::folderOf(target);
    temp.fd.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    temp.name.clear();
    return temp.fd.valid();
}

bool createNamed(const std::string& target, mode_t mode, Temp& temp) {
    for (int k = 0; k < kNames; ++k) {
        temp.name = ownName(target, k);
        int fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST && removeIfLeftOver(temp.name)) {
            fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        }
        if (fd >= 0) {
            temp.fd.reset(fd);
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    temp.name.clear();
    return false;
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
    for (int k = 0; k < kNames; ++k) {
        const std::string candidate = ownName(target, k);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                temp.name = candidate;
                return true;
            }
            if (errno != EEXIST || !removeIfLeftOver(candidate)) {
                break;
            }
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool isTempNameOf(const std::string& target, const std::string& name) {
    for (int k = 0; k < kNames; ++k) {
        if (name == FilePath::nameOf(ownName(target, k))) {
            return true;
        }
    }
    return false;
}

void clearLeftovers(const std::string& target) {
    for (int k = 0; k < kNames; ++k) {
        removeIfLeftOver(ownName(target, k));
    }
}

}  // namespace TempFile
