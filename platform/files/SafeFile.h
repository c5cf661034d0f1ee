#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>

// Whole-file reads and crash-safe whole-file writes.
namespace SafeFile {

enum class ReadResult { Ok, Missing, Failed };

// No file larger than this is read or written: a paper is a few kilobytes, and a huge file
// would hold the window for seconds.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;

// Whether the file is larger than kMaxFileBytes, and so is neither read nor written.
bool tooLarge(const std::string& path);

// A file read into memory in steps, so that a reader that finds its answer in the first part
// reads no more. The file stays open until the object goes.
class FileText {
public:
    FileText() = default;
    ~FileText();
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    ReadResult open(const std::string& path);
    // Reads on until total bytes are in memory or the file ends; false on a read error or
    // when memory runs out.
    bool readUpTo(std::size_t total);
    bool complete() const { return m_atEnd; }
    // Whether the file's length and time of change are still what they were when opened:
    // a write in place since then would have changed them.
    bool unchanged() const;
    int fd() const { return m_fd; }
    std::size_t openedSize() const { return m_openedSize; }
    // The file's status when opened (valid once open returned Ok).
    const struct stat& openedStatus() const { return m_opened; }
    std::string_view text() const { return {m_data.get(), m_size}; }

private:
    bool grow(std::size_t total);

    int m_fd = -1;
    std::unique_ptr<char[]> m_data;  // not cleared first: a whole paper may be megabytes
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_openedSize = 0;
    long long m_openedSeconds = 0;
    long m_openedNanoseconds = 0;
    struct stat m_opened {};
    bool m_atEnd = false;
};

// Reads up to limit bytes from the start of the file; complete tells whether that was all.
ReadResult readStart(const std::string& path, std::size_t limit, std::string& text, bool& complete);

// Reads the whole file.
ReadResult readAll(const std::string& path, std::string& text);

// Whether the file may be written: it is a regular file with a write permission bit that
// the process may write, or it does not exist; and its folder exists and may be written.
// Checked before anything is written, because renaming over a read-only file would succeed,
// and because root passes every permission check: a file without any write bit is
// read-only for root too.
bool mayWrite(const std::string& path);

// mayWrite, giving the file the path finally names (links followed) as targetOf does.
bool mayWriteTarget(const std::string& path, std::string& target);

// The file a path finally names (links followed). False for a link that leads nowhere.
bool targetOf(const std::string& path, std::string& target);

// The call that renames a new file over the old one: rename, or for tests a stand-in for a
// file server's client; nullptr puts rename back.
using RenameCall = int (*)(const char* from, const char* to);
void setRenameCall(RenameCall call);

// Replaces the file's content, holding the file's WriteLock while it does (see
// replaceHeld), after rolling back what a writer in place killed on the way left.
bool replace(const std::string& path, const std::string& content);

// Replaces the content of the target (a path without links) while the caller holds its
// WriteLock. Crash-safe where a new file can be given the old one's owner, group and mode:
// written beside it, flushed, renamed over it, and the folder flushed. Where it cannot (a
// writer that is neither root nor the owner, an owner not in the file's group) or the file
// has other hard links, the content is written in place under a rollback journal. The
// writer's own temporary file of this target that a killed writer left is removed first.
// On failure false is returned, no temporary file is left and the file is as it was.
bool replaceHeld(const std::string& target, const std::string& content);

// replaceHeld for a caller that has just looked at the target under its lock: status is
// what fstat told of it then, or null when it does not exist.
bool replaceHeld(const std::string& target, const std::string& content, const struct stat* status);

// For tests: write in place even where the file could be replaced.
void preferWritingInPlace(bool inPlace);

}  // namespace SafeFile
