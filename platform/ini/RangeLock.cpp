#include "ini/RangeLock.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <fcntl.h>

namespace RangeLock {
namespace {

bool lockAs(int fd, short type, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &range) == 0) {
            return true;
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            return true;  // no such lock here
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

}  // namespace

bool lockShared(int fd, std::chrono::milliseconds wait) {
    return lockAs(fd, F_RDLCK, wait);
}

bool lockExclusive(int fd, std::chrono::milliseconds wait) {
    return lockAs(fd, F_WRLCK, wait);
}

}  // namespace RangeLock
