#include "ini/StableRead.h"

#include "ini/RangeLock.h"
#include "ini/RollbackJournal.h"
#include "ini/SideFiles.h"
#include "ini/WriteLock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <sys/stat.h>

namespace StableRead {
namespace {

using std::chrono::milliseconds;

bool lockPresent(const std::string& target) {
    struct stat st {};
    return ::lstat(SideFiles::lockOf(target).c_str(), &st) == 0;
}

// A journal without a lock, or one whose writer is gone, is rolled back by whoever takes
// the lock next; a reader that may not write leaves it and waits.
void recoverStale(const std::string& target) {
    const WriteLock lock(target, milliseconds(lockPresent(target) ? 0 : 100));
    if (lock.held()) {
        RollbackJournal::recover(target);
    }
}

}  // namespace

SafeFile::ReadResult read(const std::string& path, std::string& text) {
    std::string target;
    if (!SafeFile::targetOf(path, target)) {
        return SafeFile::ReadResult::Missing;
    }
    const auto deadline = std::chrono::steady_clock::now() + WriteLock::kWait;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        if (!RollbackJournal::present(target)) {
            SafeFile::FileText file;
            const SafeFile::ReadResult opened = file.open(path);
            if (opened != SafeFile::ReadResult::Ok) {
                return opened;
            }
            const bool locked = RangeLock::lockShared(file.fd(), WriteLock::kWait);
            if (!locked || !file.readUpTo(SIZE_MAX)) {
                return SafeFile::ReadResult::Failed;
            }
            if (file.unchanged() && !RollbackJournal::present(target)) {
                text = file.text();
                return SafeFile::ReadResult::Ok;
            }
        } else {
            recoverStale(target);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return SafeFile::ReadResult::Failed;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

}  // namespace StableRead
