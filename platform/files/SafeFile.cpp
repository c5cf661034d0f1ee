#include "files/SafeFile.h"

#include "files/FreshStat.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

FileText::~FileText() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

ReadResult FileText::open(const std::string& path) {
    // Not blocking, and only regular files: a pipe would wait for a writer, and a device
    // like /dev/zero would never end.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    // The length as the server has it: a client's own may be one it set a moment ago.
    struct stat& st = m_opened;
    if (!FreshStat::status(m_fd, st) || !S_ISREG(st.st_mode)) {
        return ReadResult::Failed;
    }
    m_openedSize = static_cast<std::size_t>(st.st_size);
    m_openedSeconds = st.st_mtim.tv_sec;
    m_openedNanoseconds = st.st_mtim.tv_nsec;
    return ReadResult::Ok;
}

bool FileText::unchanged() const {
    FreshStat::Info info;
    return m_fd >= 0 && FreshStat::of(m_fd, info) &&
           static_cast<std::size_t>(info.size) == m_openedSize && info.seconds == m_openedSeconds &&
           info.nanoseconds == m_openedNanoseconds;
}

bool tooLarge(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<unsigned long long>(st.st_size) > kMaxFileBytes;
}

// Room for what is asked, but never more than one byte beyond the size the file had when
// opened (so that the read which meets the end needs no new room): a reader that wants only
// the start of a huge file gets only that much memory. A file that grew since gets twice
// the room. False when there is no memory for it.
bool FileText::grow(std::size_t total) {
    std::size_t room = std::min(total, m_openedSize + 1);
    if (room <= m_capacity) {
        room = m_capacity + std::max<std::size_t>(m_capacity, 4096);
    }
    std::unique_ptr<char[]> larger(new (std::nothrow) char[room]);
    if (!larger) {
        return false;
    }
    std::copy(m_data.get(), m_data.get() + m_size, larger.get());
    m_data = std::move(larger);
    m_capacity = room;
    return true;
}

bool FileText::readUpTo(std::size_t total) {
    while (m_size < total && !m_atEnd) {
        if (m_size == m_capacity && !grow(total)) {
            return false;
        }
        const std::size_t want = std::min(total, m_capacity) - m_size;
        const ssize_t n = ::read(m_fd, m_data.get() + m_size, want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        m_size += static_cast<std::size_t>(n);
        // A short read that reaches the size the file had when opened is its end; this
        // saves the read that would only say so.
        m_atEnd = n == 0 || (static_cast<std::size_t>(n) < want && m_size >= m_openedSize);
    }
    return true;
}

ReadResult readStart(const std::string& path, std::size_t limit, std::string& text,
                     bool& complete) {
    FileText file;
    const ReadResult result = file.open(path);
    if (result == ReadResult::Ok && !file.readUpTo(limit)) {
        return ReadResult::Failed;
    }
    text = file.text();
    complete = file.complete();
    return result;
}

ReadResult readAll(const std::string& path, std::string& text) {
    FileText file;
    const ReadResult result = file.open(path);
    if (result == ReadResult::Ok && !file.readUpTo(SIZE_MAX)) {
        return ReadResult::Failed;
    }
    text = file.text();
    return result;
}

}  // namespace SafeFile
