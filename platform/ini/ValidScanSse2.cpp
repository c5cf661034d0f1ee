#include "ini/ValidScanBlocks.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace ValidScanBlocks {

#if defined(__x86_64__)

namespace {

constexpr uint64_t kUnitStarts = 0x5555555555555555;

uint64_t maskOf(__m128i v) {
    return static_cast<uint16_t>(_mm_movemask_epi8(v));
}

__m128i load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

}  // namespace

// 16 bytes at a time: the high bits, the continuation bytes (80 to BF) and the two-byte
// leads (C2 to DF) as bit masks; each lead must be followed by a continuation byte, and
// every continuation byte must follow a lead.
std::size_t utf8Sse2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets) {
    const __m128i continuationEnd = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i leadBefore = _mm_set1_epi8(static_cast<char>(0xC1));
    const __m128i leadAfter = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i bracket = _mm_set1_epi8('[');
    Gathered gathered;  // its offsets are written before they are read
    gathered.brackets = brackets;
    std::size_t count = 0;
    uint64_t carry = 0;  // the block before ended in a lead byte
    for (; pos + 16 <= s.size(); pos += 16) {
        const __m128i v = load(s.data() + pos);
        const uint64_t high = maskOf(v);
        if (high != 0 || carry != 0) {
            const uint64_t continuation = maskOf(_mm_cmplt_epi8(v, continuationEnd));
            const unsigned lead =
                maskOf(_mm_and_si128(_mm_cmpgt_epi8(v, leadBefore), _mm_cmplt_epi8(v, leadAfter)));
            if ((high & ~(continuation | lead)) != 0 ||
                continuation != (((lead << 1) | carry) & 0xFFFF)) {
                break;
            }
            carry = lead >> 15;
        }
        count = gather(gathered, count, pos, maskOf(_mm_cmpeq_epi8(v, bracket)));
    }
    flush(gathered, count);
    return pos - carry;
}

// 32 units at a time, told free of surrogates by their high bytes (all below D8), and 8 at
// a time where some are not.
std::size_t utf16Sse2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets) {
    const __m128i below = _mm_set1_epi8(static_cast<char>(0xD7));
    const __m128i highByte = _mm_set1_epi16(static_cast<short>(0xFF00));
    const __m128i surrogateBits = _mm_set1_epi16(static_cast<short>(0xF800));
    const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
    const __m128i bracket = _mm_set1_epi16(u'[');
    Gathered gathered;  // its offsets are written before they are read
    gathered.brackets = brackets;
    std::size_t count = 0;
    while (pos + 16 <= s.size()) {
        if (pos + 64 <= s.size()) {
            const char* p = s.data() + pos;
            const __m128i v[4] = {load(p), load(p + 16), load(p + 32), load(p + 48)};
            const __m128i most = _mm_and_si128(
                _mm_max_epu8(_mm_max_epu8(v[0], v[1]), _mm_max_epu8(v[2], v[3])), highByte);
            if (maskOf(_mm_cmpeq_epi8(_mm_max_epu8(most, below), below)) == 0xFFFF) {
                const uint64_t low = maskOf(_mm_cmpeq_epi16(v[0], bracket)) |
                                     maskOf(_mm_cmpeq_epi16(v[1], bracket)) << 16;
                const uint64_t high = maskOf(_mm_cmpeq_epi16(v[2], bracket)) |
                                      maskOf(_mm_cmpeq_epi16(v[3], bracket)) << 16;
                count = gather(gathered, count, pos, (low | high << 32) & kUnitStarts);
                pos += 64;
                continue;
            }
        }
        const __m128i v = load(s.data() + pos);
        if (maskOf(_mm_cmpeq_epi16(_mm_and_si128(v, surrogateBits), surrogate)) != 0) {
            break;
        }
        count = gather(gathered, count, pos, maskOf(_mm_cmpeq_epi16(v, bracket)) & kUnitStarts);
        pos += 16;
    }
    flush(gathered, count);
    return pos;
}

#else

std::size_t utf8Sse2(std::string_view, std::size_t pos, ValidScan::Brackets*) {
    return pos;
}

std::size_t utf16Sse2(std::string_view, std::size_t pos, ValidScan::Brackets*) {
    return pos;
}

#endif

}  // namespace ValidScanBlocks
