#include "help/chm/ChmDirectory.h"

#include <set>
#include <vector>

namespace ChmDirectory {
namespace {

constexpr uint32_t FileHeaderDirectoryOffset = 72;  // 8 bytes, then the directory length
constexpr uint32_t FileHeaderNeeded = 88;
constexpr uint32_t DirectoryHeaderSize = 0x54;
constexpr uint32_t ListingHeaderSize = 20;
constexpr uint32_t IndexHeaderSize = 8;
constexpr uint64_t MaxPathLength = 512;

uint64_t number(const std::string& bytes, std::size_t at, int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

int32_t signedWord(const std::string& bytes, std::size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(number(bytes, at, 4)));
}

struct Directory {
    const ReadAt& read;
    uint64_t firstChunk = 0;
    uint32_t chunkSize = 0;
    int32_t root = -1;
    int32_t head = -1;

    bool chunk(int32_t page, std::string& bytes) const {
        return page >= 0 && static_cast<uint32_t>(page) < MaxChunks &&
               read(firstChunk + static_cast<uint64_t>(page) * chunkSize, chunkSize, bytes);
    }
};

// A number as chmlib reads it: seven bits a byte, high bit set on all but the last.
bool encodedNumber(const std::string& bytes, std::size_t& at, std::size_t end, uint64_t& value) {
    value = 0;
    while (at < end) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value = (value << 7) + (byte & 0x7F);
        if (byte < 0x80) {
            return true;
        }
    }
    return false;
}

// The chunks an index chunk leads to; false when its entries run past its end.
bool indexChildren(const std::string& bytes, uint32_t chunkSize, std::vector<int32_t>& children) {
    const uint64_t freeSpace = number(bytes, 4, 4);
    if (freeSpace > chunkSize - IndexHeaderSize) {
        return true;  // chmlib takes no entry from it
    }
    const std::size_t end = chunkSize - freeSpace;
    std::size_t at = IndexHeaderSize;
    while (at < end) {
        uint64_t nameLength = 0;
        uint64_t page = 0;
        if (!encodedNumber(bytes, at, end, nameLength) || nameLength > MaxPathLength ||
            nameLength > end - at) {
            return false;
        }
        at += nameLength;
        if (!encodedNumber(bytes, at, end, page)) {
            return false;
        }
        children.push_back(static_cast<int32_t>(static_cast<uint32_t>(page)));
    }
    return true;
}

bool listingChainEnds(const Directory& directory) {
    std::set<int32_t> visited;
    std::string bytes;
    for (int32_t page = directory.head; page != -1;) {
        if (!visited.insert(page).second || !directory.chunk(page, bytes) ||
            bytes.compare(0, 4, "PMGL") != 0) {
            return false;
        }
        page = signedWord(bytes, 16);
    }
    return true;
}

bool indexPathsEnd(const Directory& directory) {
    std::set<int32_t> visited;
    std::vector<int32_t> pending{directory.root <= -1 ? directory.head : directory.root};
    std::string bytes;
    while (!pending.empty()) {
        const int32_t page = pending.back();
        pending.pop_back();
        if (page == -1) {
            continue;
        }
        if (!visited.insert(page).second || !directory.chunk(page, bytes)) {
            return false;
        }
        if (bytes.compare(0, 4, "PMGI") == 0 &&
            !indexChildren(bytes, directory.chunkSize, pending)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Verdict check(const ReadAt& read) {
    std::string header;
    if (!read(0, FileHeaderNeeded, header) || header.compare(0, 4, "ITSF") != 0) {
        return Verdict::Unknown;
    }
    const uint64_t at = number(header, FileHeaderDirectoryOffset, 8);
    std::string itsp;
    if (!read(at, DirectoryHeaderSize, itsp) || itsp.compare(0, 4, "ITSP") != 0) {
        return Verdict::Unknown;
    }
    Directory directory{read};
    directory.firstChunk = at + number(itsp, 8, 4);
    directory.chunkSize = static_cast<uint32_t>(number(itsp, 16, 4));
    directory.root = signedWord(itsp, 28);
    directory.head = signedWord(itsp, 32);
    if (directory.chunkSize < ListingHeaderSize || directory.chunkSize > MaxChunkSize) {
        return Verdict::Damaged;
    }
    return listingChainEnds(directory) && indexPathsEnd(directory) ? Verdict::Sound
                                                                   : Verdict::Damaged;
}

}  // namespace ChmDirectory
