#pragma once

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <unistd.h>

// Removing or renaming a file that another client of a file server holds open fails with
// EBUSY for as long as it is open (the server keeps Windows' rules); the readers and
// writers here hold files open for moments only, so such a call is tried again for a while.
namespace Retry {

// As whileBusy, and also while the call fails with `also`.
template <typename Call>
int whileBusyOr(int also, Call call,
                std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        const int result = call();
        if (result == 0 || (errno != EBUSY && errno != also) ||
            std::chrono::steady_clock::now() >= deadline) {
            return result;
        }
        std::this_thread::sleep_for(pause);
        pause = pause < std::chrono::microseconds(10000) ? pause * 2 : pause;
    }
}

template <typename Call>
int whileBusy(Call call, std::chrono::milliseconds wait = std::chrono::milliseconds(2000)) {
    return whileBusyOr(EBUSY, call, wait);
}

// Removes a file, tried again while the server refuses because a client still has it open
// (this one too, for a moment after closing it); true once it is gone.
inline bool removeFile(const std::string& path) {
    return whileBusy([&] { return ::unlink(path.c_str()); }) == 0;
}

}  // namespace Retry
