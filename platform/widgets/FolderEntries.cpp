#include "widgets/FolderEntries.h"

#include "app/PathName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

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

Listing readListing(const QString& folder, const Collect& collect) {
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

// A name's sort key as bytes that compare with memcmp as its case-folded code units compare:
// each unit high byte first. ASCII names, nearly all names of papers, fold without a copy.
void appendKey(const QString& name, std::vector<unsigned char>& keys) {
    const bool ascii = std::all_of(name.cbegin(), name.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    const QString folded = ascii ? QString() : name.toCaseFolded();
    const QString& source = ascii ? name : folded;
    for (const QChar c : source) {
        char16_t unit = c.unicode();
        if (ascii && unit >= 'A' && unit <= 'Z') {
            unit = static_cast<char16_t>(unit + ('a' - 'A'));
        }
        keys.push_back(static_cast<unsigned char>(unit >> 8));
        keys.push_back(static_cast<unsigned char>(unit & 0xFF));
    }
}

struct SortKey {
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t index;
};

}  // namespace

std::vector<QString> read(const QString& folder, Kind kind, const Wanted& wanted) {
    if (kind == Kind::Files) {
        return readListing(folder, {false, &wanted}).files;
    }
    std::vector<QString> folders = readListing(folder, {true, nullptr}).folders;
    std::erase_if(folders, [&](const QString& name) { return !wanted(name); });
    return folders;
}

Listing readFoldersAndFiles(const QString& folder, const Wanted& wantedFile) {
    return readListing(folder, {true, &wantedFile});
}

void sortNames(std::vector<QString>& names) {
    // Every key is made once, into one block, and compared with memcmp: folding or comparing
    // QStrings in each of the n log n comparisons cost more than reading the folder.
    std::vector<unsigned char> keys;
    std::vector<SortKey> order;
    order.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto offset = static_cast<std::uint32_t>(keys.size());
        appendKey(names[k], keys);
        order.push_back({offset, static_cast<std::uint32_t>(keys.size()) - offset,
                         static_cast<std::uint32_t>(k)});
    }
    std::sort(order.begin(), order.end(), [&](const SortKey& a, const SortKey& b) {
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
    });
    std::vector<QString> sorted;
    sorted.reserve(names.size());
    for (const SortKey& key : order) {
        sorted.push_back(std::move(names[key.index]));
    }
    names = std::move(sorted);
}

}  // namespace FolderEntries
