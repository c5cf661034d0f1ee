#include "ini/ValidScanBlocks.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ValidScanBlocks {

#if defined(__x86_64__)

#define VEZU_AVX2 __attribute__((target("avx2")))
#define VEZU_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace {

VEZU_AVX2_INLINE uint64_t maskOf(__m256i v) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(v));
}

VEZU_AVX2_INLINE __m256i load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The two-byte leads, C2 to DF: moved to -128 to -99, the only bytes below -98.
VEZU_AVX2_INLINE __m256i leads(__m256i v) {
    return _mm256_cmpgt_epi8(_mm256_set1_epi8(-98), _mm256_sub_epi8(v, _mm256_set1_epi8(0x42)));
}

// The continuation bytes, 80 to BF: as signed bytes, those below C0.
VEZU_AVX2_INLINE __m256i continuations(__m256i v) {
    return _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0xC0)), v);
}

// The bytes of v moved up by one, the last byte of before first.
VEZU_AVX2_INLINE __m256i afterOne(__m256i v, __m256i before) {
    return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(before, v, 0x21), 15);
}

// Where a byte of v breaks the rule: a high byte that is neither a lead nor a continuation,
// or a continuation byte that does not follow a lead, or a lead not followed by one.
VEZU_AVX2_INLINE __m256i faults(__m256i v, __m256i lead, __m256i leadBefore) {
    const __m256i continuation = continuations(v);
    return _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(continuation, lead), v),
                           _mm256_xor_si256(continuation, afterOne(lead, leadBefore)));
}

bool isLead(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC2 && b <= 0xDF;
}

}  // namespace

// 64 bytes at a time, the rule checked in the vectors themselves: a lead's continuation may
// be in the next block.
VEZU_AVX2 std::size_t utf8Avx2(std::string_view s, std::size_t pos, ValidScan::Brackets* brackets) {
    const std::size_t start = pos;
    const __m256i bracket = _mm256_set1_epi8('[');
    __m256i leadBefore = _mm256_setzero_si256();
    Gathered gathered;  // its offsets are written before they are read
    gathered.brackets = brackets;
    std::size_t count = 0;
    for (; pos + 64 <= s.size(); pos += 64) {
        const __m256i a = load(s.data() + pos);
        const __m256i b = load(s.data() + pos + 32);
        const __m256i leadA = leads(a);
        const __m256i leadB = leads(b);
        if (maskOf(_mm256_or_si256(faults(a, leadA, leadBefore), faults(b, leadB, leadA))) != 0) {
            break;
        }
        leadBefore = leadB;
        const uint64_t hitsB = maskOf(_mm256_cmpeq_epi8(b, bracket));
        count = gather(gathered, count, pos, maskOf(_mm256_cmpeq_epi8(a, bracket)) | (hitsB << 32));
    }
    // A lead that ends the last whole block has its continuation in the bytes after it.
    flush(gathered, count);
    return pos > start && isLead(s[pos - 1]) ? pos - 1 : pos;
}

// One bit a unit: which of 32 units from two vectors are "[". Packed to bytes first (a unit
// past FF becomes FF or 0, never "["); the packing interleaves the vectors' halves, and the
// permutation puts them back in order.
VEZU_AVX2_INLINE uint64_t unitBrackets(__m256i low, __m256i high) {
    const __m256i hits = _mm256_cmpeq_epi8(_mm256_packus_epi16(low, high), _mm256_set1_epi8('['));
    return maskOf(_mm256_permute4x64_epi64(hits, 0xD8));
}

// 64 units at a time, told free of surrogates by their high bytes (all below D8), and 16 at
// a time where some are not.
VEZU_AVX2 std::size_t utf16Avx2(std::string_view s, std::size_t pos,
                                ValidScan::Brackets* brackets) {
    const __m256i below = _mm256_set1_epi8(static_cast<char>(0xD7));
    const __m256i highBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
    Gathered gathered;  // its offsets are written before they are read
    gathered.brackets = brackets;
    std::size_t count = 0;
    while (pos + 32 <= s.size()) {
        const char* p = s.data() + pos;
        if (pos + 128 <= s.size()) {
            const __m256i v0 = load(p);
            const __m256i v1 = load(p + 32);
            const __m256i v2 = load(p + 64);
            const __m256i v3 = load(p + 96);
            const __m256i most = _mm256_max_epu8(_mm256_max_epu8(v0, v1), _mm256_max_epu8(v2, v3));
            if (_mm256_testz_si256(_mm256_subs_epu8(most, below), highBytes)) {
                const uint64_t hits = unitBrackets(v0, v1) | unitBrackets(v2, v3) << 32;
                count = gather(gathered, count, pos, hits, 1);
                pos += 128;
                continue;
            }
        }
        const __m256i v = load(p);
        const __m256i bits = _mm256_and_si256(v, _mm256_set1_epi16(static_cast<short>(0xF800)));
        if (maskOf(_mm256_cmpeq_epi16(bits, _mm256_set1_epi16(static_cast<short>(0xD800)))) != 0) {
            break;
        }
        count = gather(gathered, count, pos, unitBrackets(v, _mm256_setzero_si256()), 1);
        pos += 32;
    }
    flush(gathered, count);
    return pos;
}

#else

std::size_t utf8Avx2(std::string_view, std::size_t pos, ValidScan::Brackets*) {
    return pos;
}

std::size_t utf16Avx2(std::string_view, std::size_t pos, ValidScan::Brackets*) {
    return pos;
}

#endif

}  // namespace ValidScanBlocks
