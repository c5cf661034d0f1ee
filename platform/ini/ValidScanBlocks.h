#pragma once

#include "ini/ValidScan.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The vector steps of ValidScan. Each goes from pos as far as whole blocks are simple
// (UTF-8: ASCII and well-formed two-byte letters; UTF-16LE: no surrogate), stops at a
// sequence boundary, and appends the "[" offsets before where it stops.
namespace ValidScanBlocks {

std::size_t utf8Sse2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets);
std::size_t utf16Sse2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets);
std::size_t utf8Avx2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets);
std::size_t utf16Avx2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets);
std::size_t utf16Avx512(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets);

// The offsets of "[" found a block at a time, gathered for brackets (or for nothing when it
// is null). A block seldom holds more than one, so that one is written without a branch: a
// branch taken at every few blocks, as they come, would be mispredicted at every few. The
// count is kept by the caller, in a register rather than in memory.
struct Gathered {
    static constexpr std::size_t kRoom = 256;
    ValidScan::Brackets* brackets;
    std::size_t offsets[kRoom];
};

// Moves the gathered offsets to brackets; the count is then 0.
inline std::size_t flush(Gathered& gathered, std::size_t count) {
    if (gathered.brackets != nullptr) {
        gathered.brackets->insert(gathered.brackets->end(), gathered.offsets,
                                  gathered.offsets + count);
    }
    return 0;
}

// Adds base + the offset of every set bit of mask, lowest first; the new count.
inline std::size_t gather(Gathered& gathered, std::size_t count, std::size_t base, uint64_t mask,
                          int shift = 0) {
    constexpr uint64_t kTop = uint64_t{1} << 63;
    gathered.offsets[count] =
        base + (static_cast<std::size_t>(__builtin_ctzll(mask | kTop)) << shift);
    count += mask != 0 ? 1 : 0;
    for (mask &= mask - 1; mask != 0; mask &= mask - 1)
        [[unlikely]] {
            gathered.offsets[count++] =
                base + (static_cast<std::size_t>(__builtin_ctzll(mask)) << shift);
        }
    return count > Gathered::kRoom - 64 ? flush(gathered, count) : count;
}

}  // namespace ValidScanBlocks
