#include "results/ResultLog.h"

#include "results/RecordLine.h"

#include "files/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Results {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The length of the file up to and with its last '\n', or -1 when it cannot be read.
off_t wholeLinesLength(int fd, off_t size) {
    char block[8192];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > off_t{sizeof block} ? end - off_t{sizeof block} : 0;
        const ssize_t n = ::pread(fd, block, static_cast<std::size_t>(end - start), start);
        if (n != end - start) {
            return -1;
        }
        for (ssize_t i = n; i > 0; --i) {
            if (block[i - 1] == '\n') {
                return start + i;
            }
        }
        end = start;
    }
    return 0;
}

// Cuts off a last line without its '\n' (a writer killed in mid-line).
int repairTail(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (info.st_size == 0) {
        return 0;
    }
    char last = 0;
    if (::pread(fd, &last, 1, info.st_size - 1) != 1) {
        return errno ? errno : EIO;
    }
    if (last == '\n') {
        return 0;
    }
    const off_t whole = wholeLinesLength(fd, info.st_size);
    if (whole < 0) {
        return errno ? errno : EIO;
    }
    // Where the file cannot be cut, ending the torn line still keeps the next one whole.
    if (::ftruncate(fd, whole) != 0 && !writeAll(fd, "\n")) {
        return errno ? errno : EIO;
    }
    return 0;
}

// A log of one's own is 0640 whatever the umask, so that the teachers' group may read it.
void keepTeacherReadable(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 0777) != 0640) {
        ::fchmod(fd, 0640);
    }
}

void collectLine(std::string_view line, LogContents& contents) {
    if (line.empty()) {
        return;
    }
    if (auto record = parseRecord(line)) {
        contents.records.push_back(std::move(*record));
    } else {
        ++contents.skippedLines;
    }
}

}  // namespace

int appendLine(const std::string& logPath, const std::string& line) {
    const FileDescriptor fd(
        ::open(logPath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0640));
    if (fd.get() < 0) {
        return errno;
    }
    keepTeacherReadable(fd.get());
    if (const int error = repairTail(fd.get())) {
        return error;
    }
    if (!writeAll(fd.get(), line)) {
        return errno ? errno : EIO;
    }
    if (::fsync(fd.get()) != 0) {
        return errno;
    }
    return 0;
}

LogContents readLog(const std::string& logPath) {
    LogContents contents;
    const FileDescriptor fd(::open(logPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kMaxLogBytes) {
        contents.skippedFile = true;
        return contents;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    std::string_view rest(text);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
        collectLine(rest.substr(0, end), contents);
        rest.remove_prefix(end + 1);
    }
    // A last line without its '\n' is torn: its writer was stopped in mid-line.
    if (!rest.empty()) {
        ++contents.skippedLines;
    }
    return contents;
}

std::string logFileName(const std::string& login, const std::string& computer) {
    std::string name = login + "_" + computer;
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F ||
            std::string_view("/\\:*?\"<>|@%#").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    if (name.empty() || name[0] == '.') {
        name = "_" + name;
    }
    return name + ".log";
}

}  // namespace Results
