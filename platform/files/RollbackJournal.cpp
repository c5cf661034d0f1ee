#include "files/RollbackJournal.h"

#include "files/FileDescriptor.h"
#include "files/FilePath.h"
#include "files/FreshStat.h"
#include "files/RangeLock.h"
#include "files/Retry.h"
#include "files/SideFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RollbackJournal {
namespace {

constexpr char kMagic[] = "VEZU-JOURNAL 1\n";
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr std::size_t kHeaderSize = kMagicSize + 4 * 8;
// No journal is larger than the largest file that is written.
constexpr uint64_t kMaxBytes = 64ULL << 20;

uint64_t hashOf(std::string_view bytes, uint64_t hash = 14695981039346656037ULL) {
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

void putNumber(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

uint64_t numberAt(std::string_view in, std::size_t at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

bool writeAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

bool readAt(int fd, std::string& out, std::size_t count, off_t offset) {
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, out.data() + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& target) {
    FileDescriptor dir(
        ::open(FilePath::folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

std::size_t unchangedStart(int fd, std::string_view content) {
    char buffer[65536];
    std::size_t same = 0;
    while (same < content.size()) {
        const ssize_t n = ::pread(fd, buffer, std::min(sizeof buffer, content.size() - same),
                                  static_cast<off_t>(same));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return same;
        }
        const auto count = static_cast<std::size_t>(n);
        const char* differs = std::mismatch(buffer, buffer + count, content.data() + same).first;
        same += static_cast<std::size_t>(differs - buffer);
        if (differs != buffer + count) {
            return same;
        }
    }
    return same;
}

std::string journalText(uint64_t oldLength, uint64_t offset, std::string_view old) {
    std::string numbers;
    putNumber(numbers, oldLength);
    putNumber(numbers, offset);
    putNumber(numbers, old.size());
    std::string text(kMagic, kMagicSize);
    text += numbers;
    putNumber(text, hashOf(old, hashOf(numbers)));
    text += old;
    return text;
}

// The journal, flushed and named for good, before anything else happens.
bool writeJournal(const std::string& target, std::string_view text) {
    const std::string path = SideFiles::journalOf(target);
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid() || !writeAll(fd.get(), text, 0) || ::fsync(fd.get()) != 0) {
        fd.reset();
        Retry::removeFile(path);  // a journal cut short (a full disk) must not stay
        return false;
    }
    syncFolder(target);
    return true;
}

// Room for the new length before any old byte changes: allocated where the file system
// can, written as zeros where it cannot. A file that grew goes back to its old length if
// the room is not there.
bool reserve(int fd, uint64_t oldLength, uint64_t newLength) {
    if (newLength <= oldLength) {
        return true;
    }
    const auto from = static_cast<off_t>(oldLength);
    const auto count = static_cast<off_t>(newLength - oldLength);
    if (::fallocate(fd, 0, from, count) == 0) {
        return true;
    }
    if ((errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) &&
        writeAll(fd, std::string(static_cast<std::size_t>(count), '\0'), from)) {
        return true;
    }
    // A failure part-way may have made the file longer.
    [[maybe_unused]] const int undone = ::ftruncate(fd, from);
    return false;
}

struct Entry {
    uint64_t oldLength = 0;
    uint64_t offset = 0;
    std::string old;
};

// A journal that checks out; false for one cut short, of garbage or too large.
bool readJournal(int fd, Entry& entry) {
    // The server's length: a journal another client wrote under a name this client used a
    // moment ago would otherwise read cut short, and be taken for garbage.
    FreshStat::Info info;
    if (!FreshStat::of(fd, info) || !info.regular ||
        static_cast<uint64_t>(info.size) < kHeaderSize ||
        static_cast<uint64_t>(info.size) > kMaxBytes + kHeaderSize) {
        return false;
    }
    std::string text;
    if (!readAt(fd, text, static_cast<std::size_t>(info.size), 0) ||
        text.compare(0, kMagicSize, kMagic) != 0) {
        return false;
    }
    entry.oldLength = numberAt(text, kMagicSize);
    entry.offset = numberAt(text, kMagicSize + 8);
    const uint64_t count = numberAt(text, kMagicSize + 16);
    const uint64_t hash = numberAt(text, kMagicSize + 24);
    if (count != text.size() - kHeaderSize || entry.offset + count != entry.oldLength) {
        return false;
    }
    entry.old = text.substr(kHeaderSize);
    return hashOf(entry.old, hashOf(std::string_view(text).substr(kMagicSize, 24))) == hash;
}

// Bytes change only under the local lock, held alone, so that readers beside never see
// them change; the flush comes after. The time of change is set before the journal goes:
// a file server shows other clients the time a write gives only once the writer closes
// the file, and their readers would take an unchanged time for an unchanged file.
bool changeBytes(int fd, std::string_view bytes, uint64_t offset, uint64_t length,
                 uint64_t reserveFrom) {
    if (RangeLock::lockExclusive(fd, std::chrono::milliseconds(2000)) == RangeLock::Result::Busy) {
        return false;
    }
    const bool changed = reserve(fd, reserveFrom, length) &&
                         writeAll(fd, bytes, static_cast<off_t>(offset)) &&
                         ::ftruncate(fd, static_cast<off_t>(length)) == 0;
    if (changed) {
        // Where the file system refuses, the write itself still stands.
        [[maybe_unused]] const int touched = ::futimens(fd, nullptr);
    }
    RangeLock::unlock(fd);
    return changed && ::fsync(fd) == 0;
}

bool rollBack(int fd, const Entry& entry) {
    return changeBytes(fd, entry.old, entry.offset, entry.oldLength, entry.oldLength);
}

}  // namespace

bool present(const std::string& target) {
    return FreshStat::exists(SideFiles::journalOf(target).c_str());
}

bool recover(const std::string& target) {
    const std::string path = SideFiles::journalOf(target);
    FileDescriptor journal(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!journal.valid()) {
        return errno == ENOENT || (errno == ELOOP && ::unlink(path.c_str()) == 0);
    }
    Entry entry;
    if (readJournal(journal.get(), entry)) {
        // Read and write: a FUSE SMB client cannot cut a file open for writing only.
        FileDescriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !rollBack(file.get(), entry)) {
            return false;
        }
    }
    journal.reset();
    return Retry::removeFile(path);
}

bool writeInPlace(int fd, const std::string& target, std::string_view content) {
    // The server's length, so that the journal holds every old byte.
    FreshStat::Info info;
    if (!FreshStat::of(fd, info)) {
        return false;
    }
    const auto oldLength = static_cast<uint64_t>(info.size);
    if (oldLength > kMaxBytes || content.size() > kMaxBytes) {
        return false;
    }
    const std::size_t same = unchangedStart(fd, content);
    if (same == content.size() && oldLength == content.size()) {
        return true;
    }
    Entry entry{oldLength, same, {}};
    if (same < oldLength && !readAt(fd, entry.old, oldLength - same, static_cast<off_t>(same))) {
        return false;
    }
    if (!writeJournal(target, journalText(oldLength, same, entry.old))) {
        return false;
    }
    const std::string journal = SideFiles::journalOf(target);
    if (changeBytes(fd, content.substr(same), same, content.size(), oldLength)) {
        Retry::removeFile(journal);
        return true;
    }
    // Undone at once; a journal that cannot be played stays for the next writer.
    if (rollBack(fd, entry)) {
        Retry::removeFile(journal);
    }
    return false;
}

}  // namespace RollbackJournal
