#include "ini/ValidScanBlocks.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ValidScanBlocks {

#if defined(__x86_64__)

#define VEZU_AVX512 __attribute__((target("avx512f,avx512bw")))
#define VEZU_AVX512_INLINE __attribute__((target("avx512f,avx512bw"), always_inline)) inline

namespace {

VEZU_AVX512_INLINE __m512i load(const char* p) {
    return _mm512_loadu_si512(p);
}

// The "[" units of two registers, a bit a unit.
VEZU_AVX512_INLINE uint64_t unitBrackets(__m512i low, __m512i high) {
    const __m512i bracket = _mm512_set1_epi16(u'[');
    return _mm512_cmpeq_epi16_mask(low, bracket) | uint64_t{_mm512_cmpeq_epi16_mask(high, bracket)}
                                                       << 32;
}

// Whether a register holds a unit whose high byte is D8 or more (a surrogate, or a unit
// from E000 on).
VEZU_AVX512_INLINE bool mayHoldSurrogate(__m512i v) {
    constexpr __mmask64 kHighBytes = 0xAAAAAAAAAAAAAAAA;
    return _mm512_mask_cmpge_epu8_mask(kHighBytes, v, _mm512_set1_epi8(static_cast<char>(0xD8))) !=
           0;
}

VEZU_AVX512_INLINE bool holdsSurrogate(__m512i v) {
    const __m512i bits = _mm512_and_si512(v, _mm512_set1_epi16(static_cast<short>(0xF800)));
    return _mm512_cmpeq_epi16_mask(bits, _mm512_set1_epi16(static_cast<short>(0xD800))) != 0;
}

}  // namespace

// 128 units at a time in four registers, told free of surrogates by their high bytes (all
// below D8); 64 at a time, looked at unit by unit, where some are not. The "[" units come
// straight from the comparisons' masks, a bit a unit.
VEZU_AVX512 std::size_t utf16Avx512(std::string_view s, std::size_t pos,
                                    ValidScan::Brackets* brackets) {
    Gathered gathered;  // its offsets are written before they are read
    gathered.brackets = brackets;
    std::size_t count = 0;
    while (pos + 128 <= s.size()) {
        const char* p = s.data() + pos;
        const __m512i a = load(p);
        const __m512i b = load(p + 64);
        if (pos + 256 <= s.size()) {
            const __m512i c = load(p + 128);
            const __m512i d = load(p + 192);
            if (!mayHoldSurrogate(_mm512_max_epu8(_mm512_max_epu8(a, b), _mm512_max_epu8(c, d)))) {
                count = gather(gathered, count, pos, unitBrackets(a, b), 1);
                count = gather(gathered, count, pos + 128, unitBrackets(c, d), 1);
                pos += 256;
                continue;
            }
        }
        if (holdsSurrogate(a) || holdsSurrogate(b)) {
            break;
        }
        count = gather(gathered, count, pos, unitBrackets(a, b), 1);
        pos += 128;
    }
    flush(gathered, count);
    return pos;
}

#else

std::size_t utf16Avx512(std::string_view, std::size_t pos, ValidScan::Brackets*) {
    return pos;
}

#endif

}  // namespace ValidScanBlocks
