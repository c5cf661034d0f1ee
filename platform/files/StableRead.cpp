#include "files/StableRead.h"

#include "files/RangeLock.h"
#include "files/RollbackJournal.h"
#include "files/SideFiles.h"
#include "files/WriteLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace StableRead {
namespace {

using std::chrono::milliseconds;

constexpr std::size_t kFirstPartBytes = 4096;

enum class Attempt { Done, Missing, Failed, Again };

// A journal without a lock, or one whose writer is gone, is rolled back by whoever takes
// the lock next; a reader that may not write leaves it and waits.
void recoverStale(const std::string& target) {
    const WriteLock lock(target, milliseconds(WriteLock::present(target) ? 0 : 100));
    if (lock.held()) {
        RollbackJournal::recover(target);
    }
}

enum class Taken { Whole, Failed, Changed };

// A journal is first only waited out, the lock beside it not looked at: through a FUSE SMB
// client, opening the holder file just as a writer on another client removes it fails, and
// that client then fails every call for some 2 s.
constexpr milliseconds kJournalPatience{50};

// Opens the file, takes its lock shared and reads it with readFile; Done when what was
// read is one state of the file.
template <typename ReadFile>
Attempt attempt(const std::string& target, std::chrono::steady_clock::time_point deadline,
                bool patient, ReadFile readFile) {
    bool journal = false;
    {
        SafeFile::FileText file;
        const SafeFile::ReadResult opened = file.open(target);
        // Opened just as a client of a file server removed it, a file has no status left.
        const bool gone = opened == SafeFile::ReadResult::Missing ||
                          (opened == SafeFile::ReadResult::Failed && errno == ENOENT);
        if (opened != SafeFile::ReadResult::Ok || file.openedSize() > SafeFile::kMaxFileBytes) {
            return gone ? Attempt::Missing : Attempt::Failed;
        }
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        const RangeLock::Result locked =
            RangeLock::lockShared(file.fd(), std::max(left, milliseconds(0)));
        if (locked == RangeLock::Result::Busy) {
            return Attempt::Again;
        }
        const Taken taken = readFile(file);
        if (taken == Taken::Failed) {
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
        if (whole && taken == Taken::Whole) {
            return Attempt::Done;
        }
    }
    // With the file closed: its shared lock would keep the rollback from changing it.
    if (journal) {
        recoverStale(target);
    }
    return Attempt::Again;
}

template <typename ReadFile>
SafeFile::ReadResult readStable(const std::string& path, ReadFile readFile) {
    std::string target;
    if (!SafeFile::targetOf(path, target)) {
        return SafeFile::ReadResult::Missing;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + WriteLock::kWait;
    auto pause = std::chrono::microseconds(50);
    bool missingOnce = false;
    for (;;) {
        const bool patient = std::chrono::steady_clock::now() - start < kJournalPatience;
        switch (attempt(target, deadline, patient, readFile)) {
            case Attempt::Done:
                return SafeFile::ReadResult::Ok;
            case Attempt::Missing:
                // A client of a file server replaces a file by removing it and then renaming
                // the new one into its place: missing while its writer holds the lock, a file
                // may be a moment from its new content, and one found missing just before the
                // writer let go may be there now. Missing twice with no writer in between, or
                // still at the end of the wait, it is missing.
                if (std::chrono::steady_clock::now() >= deadline) {
                    return SafeFile::ReadResult::Missing;
                }
                if (!WriteLock::present(target)) {
                    if (missingOnce) {
                        return SafeFile::ReadResult::Missing;
                    }
                    missingOnce = true;
                    continue;
                }
                missingOnce = false;
                break;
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

// The file in parts until the consumer needs no more or the file ends. Up to one byte more
// than the file had when opened is asked for, so that the read which meets its end is short
// and needs no other read to say so. A file may hold more bytes than its length said (a
// file server's client may give a length it kept from before): they are read on, and the
// length and time of change compared afterwards decide, as for a whole read.
Taken readParts(const SafeFile::FileText& file, Consumer& consumer, std::size_t chunkBytes) {
    consumer.restart();
    const std::size_t size = file.openedSize();
    std::size_t total = 0;
    // A key near the start is found in the first page; then fewer reads count more.
    std::size_t part = std::min(kFirstPartBytes, chunkBytes);
    for (;; part = chunkBytes) {
        const std::size_t want = total <= size ? std::min(part, size + 1 - total) : part;
        const ssize_t n = ::read(file.fd(), consumer.room(want), want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Taken::Failed;
        }
        total += static_cast<std::size_t>(n);
        if (total > SafeFile::kMaxFileBytes) {
            return Taken::Changed;  // grew past the limit while read
        }
        const bool end = n == 0 || (static_cast<std::size_t>(n) < want && total >= size);
        if (consumer.take(static_cast<std::size_t>(n), end) || end) {
            return Taken::Whole;
        }
    }
}

}  // namespace

SafeFile::ReadResult read(const std::string& path, std::string& text) {
    std::string kept;
    const SafeFile::ReadResult result = readStable(path, [&](SafeFile::FileText& file) {
        if (!file.readUpTo(SIZE_MAX)) {
            return Taken::Failed;
        }
        kept = file.text();
        return Taken::Whole;
    });
    if (result == SafeFile::ReadResult::Ok) {
        text = std::move(kept);
    }
    return result;
}

SafeFile::ReadResult scan(const std::string& path, Consumer& consumer, std::size_t chunkBytes) {
    chunkBytes = std::max<std::size_t>(chunkBytes, 1);
    return readStable(path, [&](const SafeFile::FileText& file) {
        return readParts(file, consumer, chunkBytes);
    });
}

}  // namespace StableRead
