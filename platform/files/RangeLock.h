#pragma once

#include <chrono>

// A local lock on a whole open file (an open file description lock), where the file system
// has one: readers share it, a writer in place holds it alone while bytes change, so that no
// reader that sees the file through the same system as the writer reads it half written.
// Clients of a file server on other computers (or other mounts) do not see it; the rollback
// journal and the time of change tell those readers that they met a write.
namespace RangeLock {

enum class Result { Held, Unsupported, Busy };

// Waits at most wait, polling often: a writer holds the lock for microseconds at a time.
Result lockShared(int fd, std::chrono::milliseconds wait);
Result lockExclusive(int fd, std::chrono::milliseconds wait);
void unlock(int fd);

}  // namespace RangeLock
