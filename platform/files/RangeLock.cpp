#include "files/RangeLock.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <fcntl.h>

namespace RangeLock {
namespace {

bool setLock(int fd, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

Result lockAs(int fd, short type, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::microseconds(20);
    for (;;) {
        if (setLock(fd, type)) {
            return Result::Held;
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            return Result::Unsupported;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Result::Busy;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(500));
    }
}

}  // namespace

Result lockShared(int fd, std::chrono::milliseconds wait) {
    return lockAs(fd, F_RDLCK, wait);
}

Result lockExclusive(int fd, std::chrono::milliseconds wait) {
    return lockAs(fd, F_WRLCK, wait);
}

void unlock(int fd) {
    setLock(fd, F_UNLCK);
}

}  // namespace RangeLock
