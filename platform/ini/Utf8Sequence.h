#pragma once

#include <cstddef>
#include <string_view>

// One UTF-8 sequence read as the standard allows it: no overlong form, no surrogate, nothing
// past U+10FFFF.
namespace Utf8Sequence {

enum class Step { Ok, Invalid, Cut };

// The code point of the well-formed sequence at pos, and its length; Cut when the bytes end
// inside a sequence that could still be well formed.
inline Step next(std::string_view s, std::size_t pos, char32_t& c, std::size_t& n) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    const unsigned char b = at(0);
    char32_t min = 0;
    if (b < 0x80) {
        c = b;
        n = 1;
        return Step::Ok;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        c = b & 0x1F, n = 2, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        c = b & 0x0F, n = 3, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        c = b & 0x07, n = 4, min = 0x10000;
    } else {
        return Step::Invalid;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (pos + i >= s.size()) {
            return Step::Cut;
        }
        if ((at(i) & 0xC0) != 0x80) {
            return Step::Invalid;
        }
        c = (c << 6) | (at(i) & 0x3F);
        // Reject overlong forms, surrogates and values past U+10FFFF as early as possible.
        if (i == 1 && ((n == 3 && (c << 6) < min) || (n == 4 && (c << 12) < min) ||
                       (b == 0xED && at(1) >= 0xA0) || (b == 0xF4 && at(1) >= 0x90))) {
            return Step::Invalid;
        }
    }
    return Step::Ok;
}

}  // namespace Utf8Sequence
