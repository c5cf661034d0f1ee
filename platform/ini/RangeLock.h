#pragma once

#include <chrono>

// A local lock on a whole open file (an open file description lock), where the file system
// has one: readers share it, a writer in place holds it alone while bytes change, so that no
// reader on this computer reads a file half written. Waits at most wait; true also where
// the file system has no such lock (the rollback journal and the time of change then tell
// a reader that it met a write).
namespace RangeLock {

bool lockShared(int fd, std::chrono::milliseconds wait);
bool lockExclusive(int fd, std::chrono::milliseconds wait);

}  // namespace RangeLock
