// Writing whole files: crash-safe replacement where the new file can be given everything the
// old one had, writing in place where it cannot.
#include "files/SafeFile.h"

#include "files/FileDescriptor.h"
#include "files/FilePath.h"
#include "files/FreshStat.h"
#include "files/Retry.h"
#include "files/RollbackJournal.h"
#include "files/TempFile.h"
#include "files/WriteLock.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {
namespace {

bool writeAll(int fd, std::string_view content, off_t offset) {
    while (!content.empty()) {
        const ssize_t n = ::pwrite(fd, content.data(), content.size(), offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

// The file a path finally names, so that writing through a link replaces the file it
// leads to, not the link. False for a link that leads nowhere: writing would replace it.
bool resolveTarget(const std::string& path, std::string& target) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) != nullptr) {
        target = buffer;
        return true;
    }
    struct stat st {};
    target = path;
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool g_inPlace = false;

void syncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

// A new file would part the paper from its other names, or could not be given its owner:
// only root can give a file away.
bool mustWriteInPlace(const struct stat& old) {
    return g_inPlace || old.st_nlink > 1 || (::geteuid() != 0 && ::geteuid() != old.st_uid);
}

// Gives the new file the owner, group and mode of the old one (the mode last, since a
// change of owner clears the set-id bits). False when the writer may not: an owner who is
// not in the file's group cannot give it that group.
bool takeOver(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return false;
    }
    const bool owned = now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!owned && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return (owned && (now.st_mode & 07777) == (old.st_mode & 07777)) ||
           ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Owner, group, mode and other names stay as they are; the rollback journal makes it
// crash-safe.
bool writeInPlace(const std::string& target, std::string_view content) {
    FileDescriptor fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    return RollbackJournal::writeInPlace(fd.get(), target, content);
}

void discard(TempFile::Temp& temp) {
    temp.fd.reset();
    if (!temp.name.empty()) {
        Retry::removeFile(temp.name);
        temp.name.clear();
    }
}

enum class Replaced { Yes, No, InPlace, NotNamed };

SafeFile::RenameCall g_rename = &::rename;

// A client of a file server (libsmbclient, under the FUSE SMB clients) renames over a file
// in two steps: it asks for the rename, and when the server says the name is taken (EEXIST)
// removes the old file and asks again. Either step fails while a handle this process has
// just closed is still open on the server, which the client closes a moment later; the
// first says EBUSY, the second EEXIST, with the old file gone. Both are tried again.
int renameOver(const std::string& from, const std::string& to) {
    return Retry::whileBusyOr(EEXIST, [&] { return g_rename(from.c_str(), to.c_str()); });
}

// The content under the target's name as a new file, where the old file is gone and the
// new one could not be renamed in its place; false where anything fails or the name is
// taken again.
bool writeAfresh(const std::string& target, const struct stat* old, std::string_view content) {
    const mode_t mode = old != nullptr ? old->st_mode & 07777 : 0666;
    FileDescriptor fd(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.valid()) {
        return false;
    }
    if (old != nullptr) {
        takeOver(fd.get(), *old);
    }
    const bool written = writeAll(fd.get(), content, 0) && ::fsync(fd.get()) == 0;
    fd.reset();
    if (!written) {
        Retry::removeFile(target);  // part of the content only: the new file still holds it all
        return false;
    }
    syncFolder(FilePath::folderOf(target));
    return true;
}

// Where the old file is gone and the new one could not be renamed in its place: the server
// may keep the old name a while (a reader on another client still has the old file open), so
// the new file is named, or its content written afresh, as soon as it lets go.
bool placeNew(TempFile::Temp& temp, const std::string& target, const struct stat* old,
              std::string_view content) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (g_rename(temp.name.c_str(), target.c_str()) == 0) {
            temp.name.clear();
            return true;
        }
        if (writeAfresh(target, old, content)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The new content in a file of its own, flushed, named, closed (a file server renames no
// open file) and renamed over the target.
Replaced replaceWithNew(const std::string& target, const struct stat* old, std::string_view content,
                        TempFile::Kind kind) {
    TempFile::Temp temp;
    // A new file gets the umask.
    if (!TempFile::create(target, old != nullptr ? old->st_mode & 07777 : 0666, kind, temp)) {
        return Replaced::No;
    }
    if (old != nullptr && !takeOver(temp.fd.get(), *old)) {
        discard(temp);
        return Replaced::InPlace;
    }
    if (!writeAll(temp.fd.get(), content, 0) || ::fsync(temp.fd.get()) != 0) {
        discard(temp);
        return Replaced::No;
    }
    // Naming an unnamed file needs /proc; without it the content goes to a named file.
    if (!TempFile::name(target, temp)) {
        discard(temp);
        return Replaced::NotNamed;
    }
    temp.fd.reset();
    if (renameOver(temp.name, target) != 0) {
        // The old file may be gone all the same: the new one takes its place, or its content
        // is written afresh, before the temporary name is removed.
        const bool written =
            !FreshStat::exists(target.c_str()) && placeNew(temp, target, old, content);
        discard(temp);
        return written ? Replaced::Yes : Replaced::No;
    }
    temp.name.clear();
    syncFolder(FilePath::folderOf(target));
    return Replaced::Yes;
}

}  // namespace

void setRenameCall(RenameCall call) {
    g_rename = call != nullptr ? call : &::rename;
}

void preferWritingInPlace(bool inPlace) {
    g_inPlace = inPlace;
}

bool mayWrite(const std::string& path) {
    std::string target;
    return mayWriteTarget(path, target);
}

bool mayWriteTarget(const std::string& path, std::string& target) {
    if (!resolveTarget(path, target)) {
        return false;
    }
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        // No write bit at all makes a file read-only for root as well.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
            ::access(target.c_str(), W_OK) != 0) {
            return false;
        }
    } else if (errno != ENOENT) {
        return false;
    }
    return ::access(FilePath::folderOf(target).c_str(), W_OK) == 0;
}

bool targetOf(const std::string& path, std::string& target) {
    return resolveTarget(path, target);
}

bool replaceHeld(const std::string& target, const std::string& content) {
    struct stat st {};
    return replaceHeld(target, content, ::stat(target.c_str(), &st) == 0 ? &st : nullptr);
}

bool replaceHeld(const std::string& target, const std::string& content, const struct stat* status) {
    if (content.size() > kMaxFileBytes) {
        return false;
    }
    const bool exists = status != nullptr;
    if (exists && !S_ISREG(status->st_mode)) {
        return false;
    }
    if (exists && mustWriteInPlace(*status)) {
        return writeInPlace(target, content);
    }
    TempFile::clearLeftovers(target);
    const struct stat* old = status;
    Replaced replaced = replaceWithNew(target, old, content, TempFile::Kind::AnyKind);
    if (replaced == Replaced::NotNamed) {
        replaced = replaceWithNew(target, old, content, TempFile::Kind::Named);
    }
    switch (replaced) {
        case Replaced::Yes:
            return true;
        case Replaced::InPlace:
            return writeInPlace(target, content);
        case Replaced::No:
        case Replaced::NotNamed:
            break;
    }
    return false;
}

bool replace(const std::string& path, const std::string& content) {
    std::string target;
    if (!resolveTarget(path, target)) {
        return false;
    }
    const WriteLock lock(target);
    return lock.held() && RollbackJournal::recover(target) && replaceHeld(target, content);
}

}  // namespace SafeFile
