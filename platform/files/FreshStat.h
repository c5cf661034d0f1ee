#pragma once

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// The length and time of change of an open file as the file system has them now. A client of
// a file server (a FUSE SMB client among them) keeps the attributes it last saw or set for
// about a second and cuts every read at that length: after it wrote the file itself, another
// client's longer version reads cut short. AT_STATX_FORCE_SYNC makes it ask the server; a
// local file system answers as fstat does.
namespace FreshStat {

struct Info {
    long long size = 0;
    long long seconds = 0;
    long nanoseconds = 0;
    bool regular = false;
};

inline void fromStatx(const struct statx& sx, struct stat& st) {
    st = {};
    st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    st.st_ino = sx.stx_ino;
    st.st_mode = sx.stx_mode;
    st.st_nlink = sx.stx_nlink;
    st.st_uid = sx.stx_uid;
    st.st_gid = sx.stx_gid;
    st.st_rdev = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
    st.st_size = static_cast<off_t>(sx.stx_size);
    st.st_blksize = static_cast<blksize_t>(sx.stx_blksize);
    st.st_blocks = static_cast<blkcnt_t>(sx.stx_blocks);
    st.st_atim = {sx.stx_atime.tv_sec, sx.stx_atime.tv_nsec};
    st.st_mtim = {sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec};
    st.st_ctim = {sx.stx_ctime.tv_sec, sx.stx_ctime.tv_nsec};
}

// The whole status of an open file, its length and times as the file system has them now.
inline bool status(int fd, struct stat& st) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &sx) != 0) {
        return errno == ENOSYS && ::fstat(fd, &st) == 0;
    }
    fromStatx(sx, st);
    return true;
}

// The same of a name, not opened and a link not followed.
inline bool statusAt(const char* path, struct stat& st) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS,
                &sx) != 0) {
        return errno == ENOSYS && ::lstat(path, &st) == 0;
    }
    fromStatx(sx, st);
    return true;
}

inline bool of(int fd, Info& info) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE | STATX_MTIME,
                &sx) == 0) {
        info = {static_cast<long long>(sx.stx_size), sx.stx_mtime.tv_sec,
                static_cast<long>(sx.stx_mtime.tv_nsec), S_ISREG(sx.stx_mode)};
        return true;
    }
    if (errno != ENOSYS) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    info = {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, S_ISREG(st.st_mode)};
    return true;
}

// Whether a name is there as the file system has it now (a link is not followed). A client
// of a file server shows a file another client removed for about a second more by lstat.
inline bool exists(const char* path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_TYPE, &sx) == 0) {
        return true;
    }
    if (errno != ENOSYS) {
        return false;
    }
    struct stat st {};
    return ::lstat(path, &st) == 0;
}

}  // namespace FreshStat
