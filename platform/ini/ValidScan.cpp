#include "ini/ValidScan.h"

#include "ini/Utf8Sequence.h"
#include "ini/ValidScanBlocks.h"

#include <algorithm>

namespace ValidScan {
namespace {

using Utf8Sequence::Step;

// How many bytes (UTF-8) or units (UTF-16LE) are taken one at a time before the vector
// steps are tried again.
constexpr std::size_t kSingleSteps = 64;

std::size_t utf8Blocks(std::string_view s, std::size_t pos, Brackets* brackets, Width width) {
    switch (width) {
        case Width::Plain:
            return pos;
        case Width::Sse2:
            return ValidScanBlocks::utf8Sse2(s, pos, brackets);
        case Width::Avx2:
        case Width::Avx512:
            return ValidScanBlocks::utf8Avx2(s, pos, brackets);
    }
    return pos;
}

std::size_t utf16Blocks(std::string_view s, std::size_t pos, Brackets* brackets, Width width) {
    switch (width) {
        case Width::Plain:
            return pos;
        case Width::Sse2:
            return ValidScanBlocks::utf16Sse2(s, pos, brackets);
        case Width::Avx2:
            return ValidScanBlocks::utf16Avx2(s, pos, brackets);
        case Width::Avx512:
            return ValidScanBlocks::utf16Avx512(s, pos, brackets);
    }
    return pos;
}

char16_t unitAt(std::string_view s, std::size_t pos) {
    return static_cast<char16_t>(static_cast<unsigned char>(s[pos]) |
                                 (static_cast<unsigned char>(s[pos + 1]) << 8));
}

void add(Brackets* brackets, std::size_t pos) {
    if (brackets != nullptr) {
        brackets->push_back(pos);
    }
}

}  // namespace

Width widest() {
#if defined(__x86_64__)
    static const Width width = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx2")) {
            return Width::Avx512;
        }
        return __builtin_cpu_supports("avx2") ? Width::Avx2 : Width::Sse2;
    }();
    return width;
#else
    return Width::Plain;
#endif
}

std::vector<Width> widths() {
    std::vector<Width> all{Width::Plain};
    if (widest() != Width::Plain) {
        all.push_back(Width::Sse2);
    }
    for (const Width wider : {Width::Avx2, Width::Avx512}) {
        if (widest() >= wider) {
            all.push_back(wider);
        }
    }
    return all;
}

std::size_t utf8(std::string_view s, std::size_t from, bool& cut, Brackets* brackets, Width width) {
    cut = false;
    std::size_t pos = from;
    while (pos < s.size()) {
        pos = utf8Blocks(s, pos, brackets, width);
        const std::size_t stop = std::min(s.size(), pos + kSingleSteps);
        while (pos < stop) {
            if (s[pos] == '[') {
                add(brackets, pos);
            }
            char32_t c = 0;
            std::size_t n = 0;
            const Step step = Utf8Sequence::next(s, pos, c, n);
            if (step != Step::Ok) {
                cut = step == Step::Cut;
                return pos;
            }
            pos += n;
        }
    }
    return pos;
}

std::size_t utf16(std::string_view s, std::size_t from, bool& invalid, Brackets* brackets,
                  Width width) {
    invalid = false;
    std::size_t pos = from;
    while (pos + 2 <= s.size()) {
        pos = utf16Blocks(s, pos, brackets, width);
        const std::size_t stop = std::min(s.size(), pos + 2 * kSingleSteps);
        while (pos + 2 <= stop) {
            const char16_t unit = unitAt(s, pos);
            if (unit < 0xD800 || unit > 0xDFFF) {
                if (unit == u'[') {
                    add(brackets, pos);
                }
                pos += 2;
                continue;
            }
            if (unit > 0xDBFF) {
                invalid = true;
                return pos;
            }
            if (pos + 4 > s.size()) {
                return pos;  // the low surrogate may follow
            }
            const char16_t low = unitAt(s, pos + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                invalid = true;
                return pos;
            }
            pos += 4;
        }
    }
    return pos;
}

}  // namespace ValidScan
