#pragma once

#include "files/FileDescriptor.h"

#include <chrono>
#include <string>
#include <sys/types.h>

// The lock that every writer of a file holds while it writes, made exclusively beside it as
// ".~lock.NAME#": on a file system of this computer a file (open with O_EXCL), through a
// client of a file server a folder (mkdir, which the server makes atomically for all its
// clients) holding the file "holder". The file holds the line
// "vezu,USER,HOST,PID,SINCE,DEVICE" (SINCE in seconds since 1970 by the holder's clock,
// DEVICE the number of the file system the holder sees the folder on). The holder also keeps
// a local lock (flock) on that file where the file system has one.
//
// A lock is stale, and is removed by the next writer, when its holder is on this computer
// and its process is gone, or when the holder sees the folder on the same file system and
// its local lock is free (a process id used again), or when it was taken more than
// kStaleAge ago by the holder's clock (SINCE: a holder on another computer killed, or one
// that hangs), or when it names no holder (empty or garbage: its maker was killed between
// creating it and writing it) and the waiter has seen it unchanged for kUnnamedAge.
class WriteLock {
public:
    static constexpr std::chrono::milliseconds kWait{2000};
    static constexpr std::chrono::seconds kStaleAge{30};
    static constexpr std::chrono::milliseconds kUnnamedAge{1000};
    // A waiter reads the holder's line only this often: a file server removes no file that
    // a client holds open, so waiters that kept reading it would keep its holder from
    // removing the lock.
    static constexpr std::chrono::milliseconds kLookEvery{250};

    // Takes the lock on target, waiting at most wait for another holder.
    explicit WriteLock(const std::string& target, std::chrono::milliseconds wait = kWait);
    // Removes the lock file, if it still is this lock's.
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool held() const { return m_fd.valid(); }

    // Whether the target's lock is there and names a living holder on this computer that
    // sees the folder on the same file system (so that its local locks reach this process).
    static bool heldBeside(const std::string& target);
    // Whether the target's lock file is there at all.
    static bool present(const std::string& target);

private:
    enum class Attempt { Held, Taken, Failed };
    Attempt tryCreate();

    std::string m_path;
    int m_asFile = -1;  // whether the lock is a file (1) or a folder (0); -1 not yet known
    FileDescriptor m_fd;
    // The holder file this lock made, so that it removes no other.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
