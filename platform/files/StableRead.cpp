#include "files/StableRead.h"

#include "files/RangeLock.h"
#include "files/RollbackJournal.h"
#include "files/SideFiles.h"
#include "files/WriteLock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <sys/stat.h>

namespace StableRead {
namespace {

using std::chrono::milliseconds;

enum class Attempt { Done, Missing, Failed, Again };

// A journal without a lock, or one whose writer is gone, is rolled back by whoever takes
// the lock next; a reader that may not write leaves it and waits.
void recoverStale(const std::string& target) {
    const WriteLock lock(target, milliseconds(WriteLock::present(target) ? 0 : 100));
    if (lock.held()) {
        RollbackJournal::recover(target);
    }
}

// A journal is first only waited out, the lock beside it not looked at: through a FUSE SMB
// client, opening the holder file just as a writer on another client removes it fails, and
// that client then fails every call for some 2 s.
constexpr milliseconds kJournalPatience{50};

Attempt attempt(const std::string& target, std::chrono::steady_clock::time_point deadline,
                bool patient, std::string& text) {
    bool journal = false;
    {
        SafeFile::FileText file;
        const SafeFile::ReadResult opened = file.open(target);
        if (opened != SafeFile::ReadResult::Ok || file.openedSize() > SafeFile::kMaxFileBytes) {
            return opened == SafeFile::ReadResult::Missing ? Attempt::Missing : Attempt::Failed;
        }
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        const RangeLock::Result locked =
            RangeLock::lockShared(file.fd(), std::max(left, milliseconds(0)));
        if (locked == RangeLock::Result::Busy) {
            return Attempt::Again;
        }
        if (!file.readUpTo(SIZE_MAX)) {
            return Attempt::Failed;
        }
        journal = RollbackJournal::present(target);
        if (journal && patient) {
            return Attempt::Again;
        }
        // A writer beside us changes bytes only under the lock we held shared while we read.
        const bool whole = journal
                               ? locked == RangeLock::Result::Held && WriteLock::heldBeside(target)
                               : file.unchanged();
        if (whole) {
            text = file.text();
            return Attempt::Done;
        }
    }
    // With the file closed: its shared lock would keep the rollback from changing it.
    if (journal) {
        recoverStale(target);
    }
    return Attempt::Again;
}

}  // namespace

SafeFile::ReadResult read(const std::string& path, std::string& text) {
    std::string target;
    if (!SafeFile::targetOf(path, target)) {
        return SafeFile::ReadResult::Missing;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + WriteLock::kWait;
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        const bool patient = std::chrono::steady_clock::now() - start < kJournalPatience;
        switch (attempt(target, deadline, patient, text)) {
            case Attempt::Done:
                return SafeFile::ReadResult::Ok;
            case Attempt::Missing:
                return SafeFile::ReadResult::Missing;
            case Attempt::Failed:
                return SafeFile::ReadResult::Failed;
            case Attempt::Again:
                break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return SafeFile::ReadResult::Failed;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

}  // namespace StableRead
