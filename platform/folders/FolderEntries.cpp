#include "folders/FolderEntries.h"

#include "app/PathName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace FolderEntries {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

using Wanted = std::function<bool(const QString&)>;

// What one reading collects: the folders or not, and the files that wantedFile accepts
// (none when it is null).
struct Collect {
    bool folders;
    const Wanted* wantedFile;
};

// An entry whose type the directory tells: taken or left without asking the file system.
void takeTyped(const dirent& entry, const Collect& collect, Listing& listing) {
    if (entry.d_type == DT_DIR && collect.folders) {
        listing.folders.push_back(PathName::fromBytes(entry.d_name));
    } else if (entry.d_type == DT_REG && collect.wantedFile != nullptr) {
        QString name = PathName::fromBytes(entry.d_name);
        if ((*collect.wantedFile)(name)) {
            listing.files.push_back(std::move(name));
        }
    }
}

// A link, or an entry of a file system that leaves d_type out: a stat, which follows links,
// tells its type. A file the list does not want is never stat'ed when no folder is wanted.
void takeUntyped(int folderFd, const dirent& entry, const Collect& collect, Listing& listing) {
    QString name = PathName::fromBytes(entry.d_name);
    const bool fileWanted = collect.wantedFile != nullptr && (*collect.wantedFile)(name);
    if (!fileWanted && !collect.folders) {
        return;
    }
    struct stat status {};
    if (fstatat(folderFd, entry.d_name, &status, 0) != 0) {
        return;
    }
    if (S_ISDIR(status.st_mode) && collect.folders) {
        listing.folders.push_back(std::move(name));
    } else if (S_ISREG(status.st_mode) && fileWanted) {
        listing.files.push_back(std::move(name));
    }
}

std::function<void(const QString&)>& readingWatch() {
    static std::function<void(const QString&)> watch;
    return watch;
}

Listing readListing(const QString& folder, const Collect& collect) {
    if (readingWatch()) {
        readingWatch()(folder);
    }
    Listing listing;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(PathName::toBytes(folder).c_str()));
    if (!dir) {
        return listing;
    }
    const int folderFd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            takeUntyped(folderFd, *entry, collect, listing);
        } else {
            takeTyped(*entry, collect, listing);
        }
    }
    return listing;
}

bool isAscii(const QString& name) {
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A name's sort key as bytes that compare with memcmp as its case-folded code units compare:
// one byte a unit when every name is ASCII (nearly every folder of papers), otherwise two,
// high byte first.
void appendKey(const QString& name, bool allAscii, std::vector<unsigned char>& keys) {
    if (allAscii) {
        for (const QChar c : name) {
            const char16_t unit = c.unicode();
            keys.push_back(
                static_cast<unsigned char>(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit));
        }
        return;
    }
    for (const QChar c : name.toCaseFolded()) {
        keys.push_back(static_cast<unsigned char>(c.unicode() >> 8));
        keys.push_back(static_cast<unsigned char>(c.unicode() & 0xFF));
    }
}

// The key's first 16 bytes as two numbers, zeros after its end: most names differ there, so
// most comparisons end without reading the keys themselves.
struct SortKey {
    std::uint64_t head[2];
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t index;
};

SortKey keyAt(const std::vector<unsigned char>& keys, std::uint32_t offset, std::uint32_t length,
              std::uint32_t index) {
    SortKey key{{0, 0}, offset, length, index};
    for (std::uint32_t k = 0; k < std::min<std::uint32_t>(length, 16); ++k) {
        key.head[k / 8] |= std::uint64_t{keys[offset + k]} << (8 * (7 - k % 8));
    }
    return key;
}

}  // namespace

std::vector<QString> read(const QString& folder, Kind kind, const Wanted& wanted) {
    if (kind == Kind::Files) {
        return readListing(folder, {false, &wanted}).files;
    }
    std::vector<QString> folders = readListing(folder, {true, nullptr}).folders;
    std::erase_if(folders, [&](const QString& name) { return !wanted(name); });
    return folders;
}

struct ReadAhead::Reading {
    QString folder;
    Listing listing;  // every subfolder and every file, each sorted
    std::thread thread;
};

namespace {

// The reading that the next readFoldersAndFiles takes or spends.
ReadAhead::Reading*& pendingReading() {
    static ReadAhead::Reading* reading = nullptr;
    return reading;
}

// The pending reading's listing when it is of this folder; either way it is spent.
std::optional<Listing> takeReadAhead(const QString& folder) {
    ReadAhead::Reading* reading = std::exchange(pendingReading(), nullptr);
    if (reading == nullptr) {
        return std::nullopt;
    }
    reading->thread.join();
    if (reading->folder != folder) {
        return std::nullopt;
    }
    return std::move(reading->listing);
}

}  // namespace

ReadAhead::ReadAhead(const QString& folder) {
    if (folder.isEmpty()) {
        return;
    }
    m_reading = std::make_unique<Reading>();
    m_reading->folder = folder;
    Reading* reading = m_reading.get();
    // With folders wanted every entry whose type the directory does not tell is stat'ed, so
    // taking every file here and leaving out the unwanted ones later gives the same listing.
    // Sorted here too, the lists find their rows in order.
    reading->thread = std::thread([reading] {
        const Wanted everyFile = [](const QString&) { return true; };
        reading->listing = readListing(reading->folder, {true, &everyFile});
        sortNames(reading->listing.folders);
        sortNames(reading->listing.files);
        reading->listing.sorted = true;
    });
    pendingReading() = reading;
}

ReadAhead::~ReadAhead() {
    if (!m_reading) {
        return;
    }
    if (pendingReading() == m_reading.get()) {
        pendingReading() = nullptr;
    }
    if (m_reading->thread.joinable()) {
        m_reading->thread.join();
    }
}

Listing readFoldersAndFiles(const QString& folder, const Wanted& wantedFile) {
    if (std::optional<Listing> ahead = takeReadAhead(folder)) {
        std::erase_if(ahead->files, [&](const QString& name) { return !wantedFile(name); });
        return std::move(*ahead);
    }
    return readListing(folder, {true, &wantedFile});
}

void setReadingWatch(std::function<void(const QString& folder)> watch) {
    readingWatch() = std::move(watch);
}

void sortNames(std::vector<QString>& names) {
    // Every key is made once, into one block: folding or comparing QStrings in each of the
    // n log n comparisons cost more than reading the folder.
    const bool allAscii = std::all_of(names.cbegin(), names.cend(), isAscii);
    std::vector<unsigned char> keys;
    std::vector<std::uint32_t> ends;
    ends.reserve(names.size());
    for (const QString& name : names) {
        appendKey(name, allAscii, keys);
        ends.push_back(static_cast<std::uint32_t>(keys.size()));
    }
    std::vector<SortKey> order;
    order.reserve(names.size());
    std::uint32_t offset = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
        order.push_back(keyAt(keys, offset, ends[k] - offset, static_cast<std::uint32_t>(k)));
        offset = ends[k];
    }
    const auto before = [&](const SortKey& a, const SortKey& b) {
        if (a.head[0] != b.head[0]) {
            return a.head[0] < b.head[0];
        }
        if (a.head[1] != b.head[1]) {
            return a.head[1] < b.head[1];
        }
        const std::uint32_t common = std::min(a.length, b.length);
        const int byKey =
            common == 0 ? 0 : std::memcmp(keys.data() + a.offset, keys.data() + b.offset, common);
        if (byKey != 0) {
            return byKey < 0;
        }
        if (a.length != b.length) {
            return a.length < b.length;
        }
        return names[a.index] < names[b.index];
    };
    // Names that come in order (a listing read ahead, sorted again by a dialog) stay as they
    // are: checking costs one comparison a name.
    if (std::is_sorted(order.begin(), order.end(), before)) {
        return;
    }
    std::sort(order.begin(), order.end(), before);
    std::vector<QString> sorted;
    sorted.reserve(names.size());
    for (const SortKey& key : order) {
        sorted.push_back(std::move(names[key.index]));
    }
    names = std::move(sorted);
}

}  // namespace FolderEntries
