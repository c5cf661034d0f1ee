#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The directory of a compiled help file: chunks of one size after the directory header,
// the listing chunks ("PMGL") chained from the first by their "next" numbers, and the
// index chunks ("PMGI") that lead from the root to the listing chunks. chmlib follows these
// numbers as they stand, so a chunk that leads back to one already visited makes it loop
// for ever, and collect names without end.
namespace ChmDirectory {

enum class Verdict {
    Sound,    // every chain and every index path ends
    Unknown,  // the headers are not those of a help file: left to chmlib to refuse
    Damaged,  // a chunk is visited twice, lies outside the file or is not a chunk
};

// `read(offset, length, bytes)` gives the file's bytes there; false when they are not all
// in the file.
using ReadAt = std::function<bool(uint64_t offset, uint32_t length, std::string& bytes)>;

Verdict check(const ReadAt& read);

// The most chunks a directory may have, far beyond what any help file needs.
inline constexpr uint32_t MaxChunks = 1u << 16;
inline constexpr uint32_t MaxChunkSize = 1u << 20;

}  // namespace ChmDirectory
