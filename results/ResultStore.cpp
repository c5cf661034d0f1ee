#include "results/ResultStore.h"

#include "results/RecordLine.h"
#include "results/ResultLog.h"

#include "files/FileDescriptor.h"
#include "files/FreshStat.h"
#include "files/Retry.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Results {

namespace {

namespace fs = std::filesystem;

constexpr char kOutboxTag[] = "VZO1";
constexpr int kLogVariants = 16;
constexpr int kSpoiltLockSeconds = 2;

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int makeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isFolder(path) ? 0 : (error ? error.value() : ENOTDIR);
}

int writeWholeFile(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    int error = written ? 0 : (errno ? errno : EIO);
    if (!error && ::fsync(fd) != 0) {
        error = errno;
    }
    ::close(fd);
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error) {
        ::unlink(temp.c_str());
    }
    return error;
}

std::string variantName(const std::string& login, const std::string& computer, int variant) {
    std::string name = logFileName(login, computer);
    if (variant > 1) {
        name.insert(name.size() - 4, "." + std::to_string(variant));
    }
    return name;
}

// What a lock held when it was read: its process number (0 when it holds none yet) and its
// status, as the file system has them now (a file server's client may still show the lock as
// it was made, empty).
struct Holder {
    long pid = 0;
    struct stat status {};
};

bool readHolder(const std::string& path, Holder& holder) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid() || !FreshStat::status(fd.get(), holder.status)) {
        return false;
    }
    char text[32] = {};
    const ssize_t n = ::read(fd.get(), text, sizeof text - 1);
    holder.pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
    return true;
}

// Whether the lock at path is still the one read: another writer may have taken a stale
// lock over and made its own in the meantime.
bool stillTheLockRead(const std::string& path, const Holder& holder) {
    struct stat now {};
    const struct stat& read = holder.status;
    return FreshStat::statusAt(path.c_str(), now) && now.st_ino == read.st_ino &&
           now.st_size == read.st_size && now.st_mtim.tv_sec == read.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == read.st_mtim.tv_nsec;
}

// Removing a lock that another process has just read fails through a file server's client
// for as long as the server still has it open, so it is tried again for a while; a stale
// lock only for as long as it is still the one that was read.
bool removeLock(const std::string& path, const Holder* stale = nullptr) {
    return Retry::whileBusy([&] {
               if (stale && !stillTheLockRead(path, *stale)) {
                   errno = ESTALE;
                   return -1;
               }
               return ::unlink(path.c_str());
           }) == 0;
}

// A lock of this computer's writers only (the log's name holds the computer), taken with
// O_EXCL, which SMB clients do honour, and held for one append. A lock whose process is
// gone is taken over.
class WriterLock {
public:
    explicit WriterLock(std::string path) : m_path(std::move(path)) {
        for (int attempt = 0; attempt < 2 && !m_held; ++attempt) {
            const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const std::string pid = std::to_string(::getpid()) + "\n";
                m_held = ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
                ::close(fd);
                if (!m_held) {
                    removeLock(m_path);
                }
            } else if (errno != EEXIST) {
                m_error = errno;
                return;
            } else if (!removeIfStale()) {
                m_error = EEXIST;
                return;
            }
        }
    }
    ~WriterLock() {
        if (m_held) {
            removeLock(m_path);
        }
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    bool held() const { return m_held; }
    // EEXIST: another running writer holds it.
    int error() const { return m_error; }

private:
    bool removeIfStale() {
        Holder holder;
        if (!readHolder(m_path, holder)) {
            return false;
        }
        if (holder.pid <= 0) {
            // A writer writes its number at once after making the lock: one that has none
            // after a few seconds was stopped in between.
            return ::time(nullptr) - holder.status.st_mtime > kSpoiltLockSeconds &&
                   removeLock(m_path, &holder);
        }
        if (::kill(static_cast<pid_t>(holder.pid), 0) == 0 || errno == EPERM) {
            return false;
        }
        return removeLock(m_path, &holder);
    }

    std::string m_path;
    bool m_held = false;
    int m_error = 0;
};

struct KeptRecord {
    std::string folder;
    std::string login;
    std::string computer;
    std::string line;
};

std::optional<KeptRecord> readKept(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    KeptRecord kept;
    std::string tag;
    if (!std::getline(lines, tag) || tag != kOutboxTag || !std::getline(lines, kept.folder) ||
        !std::getline(lines, kept.login) || !std::getline(lines, kept.computer) ||
        !std::getline(lines, kept.line) || !parseRecord(kept.line)) {
        return std::nullopt;
    }
    kept.line += '\n';
    return kept;
}

std::string outboxOf(const std::string& localFolder) {
    return localFolder + "/outbox";
}

std::string parentOf(const std::string& folder) {
    const std::size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

enum class Reach { Deliver, Wait, Drop };

// A folder that is there takes the record; one whose parent is there but not itself was
// not asked for (the teacher did not make it); one whose parent is gone (the file server
// is away) is waited for.
Reach reachOf(const std::string& folder) {
    if (isFolder(folder)) {
        return Reach::Deliver;
    }
    return isFolder(parentOf(folder)) ? Reach::Drop : Reach::Wait;
}

}  // namespace

std::string sharedFolderFor(const std::string& paperPath) {
    const std::size_t slash = paperPath.rfind('/');
    return (slash == std::string::npos ? std::string(".") : paperPath.substr(0, slash)) + "/" +
           kSharedFolderName;
}

int appendToStudentLog(const std::string& folder, const std::string& login,
                       const std::string& computer, const std::string& line) {
    // A few rounds over the names: another writer holds a lock for one append only.
    for (int round = 0; round < 200; ++round) {
        bool busy = false;
        int refused = 0;
        for (int variant = 1; variant <= kLogVariants; ++variant) {
            const std::string log = folder + "/" + variantName(login, computer, variant);
            const WriterLock lock(log + ".lock");
            if (!lock.held() && lock.error() != EEXIST) {
                return lock.error() ? lock.error() : EIO;
            }
            busy = busy || !lock.held();
            const int error = lock.held() ? appendLine(log, line) : EEXIST;
            if (error == EACCES || error == EPERM) {
                refused = error;  // a log of this name made by someone else: passed over
            } else if (error != EEXIST) {
                return error;
            }
        }
        if (!busy) {
            return refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return EAGAIN;
}

int storeRecord(const AttemptRecord& record, const Destinations& where) {
    const std::string line = formatRecord(record);
    const std::string kept = std::string(kOutboxTag) + "\n";
    const std::string who = record.login + "\n" + record.computer + "\n" + line;
    const std::string outbox = outboxOf(where.localFolder);
    int error = makeFolders(outbox);
    // This computer's log first, at once: the record is on the disk after one write.
    const bool local =
        !error && appendToStudentLog(where.localFolder, record.login, record.computer, line) == 0;
    int n = 0;
    for (const std::string* folder : {&where.localFolder, &where.sharedFolder}) {
        const bool isLocal = folder == &where.localFolder;
        if ((isLocal && local) || folder->empty() ||
            (!isLocal && reachOf(*folder) == Reach::Drop)) {
            continue;
        }
        const std::string name = outbox + "/" + record.id + "." + std::to_string(++n) + ".rec";
        if (!error) {
            error = writeWholeFile(name, kept + *folder + "\n" + who);
        }
        if (error) {
            // Not even the outbox takes it: straight to the log.
            appendToStudentLog(*folder, record.login, record.computer, line);
        }
    }
    deliverKept(where.localFolder);
    return error;
}

DeliveryCount deliverKept(const std::string& localFolder) {
    DeliveryCount count;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(outboxOf(localFolder), error)) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".rec") {
            continue;
        }
        const std::optional<KeptRecord> kept = readKept(path);
        if (!kept) {
            ::unlink(path.c_str());  // spoilt: it never was a record
            continue;
        }
        const Reach reach = reachOf(kept->folder);
        if (reach == Reach::Drop) {
            ::unlink(path.c_str());
        } else if (reach == Reach::Deliver &&
                   appendToStudentLog(kept->folder, kept->login, kept->computer, kept->line) == 0) {
            ::unlink(path.c_str());
            ++count.delivered;
        } else {
            ++count.kept;
        }
    }
    return count;
}

}  // namespace Results
