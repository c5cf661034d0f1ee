#include "ini/TempFile.h"

#include "ini/FilePath.h"
#include "ini/SideFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TempFile {
namespace {

std::string ownName(const std::string& target) {
    return SideFiles::tempOf(target, ::geteuid());
}

bool createUnnamed(const std::string& target, mode_t mode, Temp& temp) {
    const std::string folder = FilePath::folderOf(target);
    temp.fd.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    temp.name.clear();
    return temp.fd.valid();
}

bool createNamed(const std::string& target, mode_t mode, Temp& temp) {
    temp.name = ownName(target);
    int fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) {
        clearLeftovers(target);
        fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    temp.fd.reset(fd);
    if (fd < 0) {
        temp.name.clear();
        return false;
    }
    return true;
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
    const std::string candidate = ownName(target);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp.name = candidate;
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
        clearLeftovers(target);
    }
    return false;
}

bool isTempNameOf(const std::string& target, const std::string& name) {
    return name == FilePath::nameOf(ownName(target));
}

void clearLeftovers(const std::string& target) {
    const std::string path = ownName(target);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        ::unlink(path.c_str());
    }
}

}  // namespace TempFile
