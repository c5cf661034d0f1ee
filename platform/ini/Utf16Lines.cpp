#include "ini/Utf16Lines.h"

#include "ini/IniEncoding.h"
#include "ini/IniText.h"
#include "ini/Win1252.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Utf16Lines {
namespace {

char16_t unitAt(std::string_view s, std::size_t pos) {
    return static_cast<char16_t>(static_cast<unsigned char>(s[pos]) |
                                 (static_cast<unsigned char>(s[pos + 1]) << 8));
}

bool isBlank(char16_t u) {
    return u == u' ' || u == u'\t';
}

bool isBreak(char16_t u) {
    return u == u'\r' || u == u'\n';
}

// Whether 8 units from p hold no surrogate.
bool noSurrogates(const char* p) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i masked = _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xF800)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(masked, _mm_set1_epi16(static_cast<short>(0xD800)))) ==
           0;
#else
    for (std::size_t k = 0; k < 16; k += 2) {
        if ((unitAt(std::string_view(p, 16), k) & 0xF800) == 0xD800) {
            return false;
        }
    }
    return true;
#endif
}

// Whether 32 units from p hold no surrogate, told by their high bytes: all below D8.
bool noSurrogatesIn32(const char* p) {
#if defined(__SSE2__)
    const auto* v = reinterpret_cast<const __m128i*>(p);
    const __m128i most = _mm_max_epu8(_mm_max_epu8(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                                      _mm_max_epu8(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
    const __m128i below = _mm_set1_epi8(static_cast<char>(0xD7));
    const auto same =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(most, below), below)));
    return (same & 0xAAAA) == 0xAAAA;
#else
    return noSurrogates(p) && noSurrogates(p + 16) && noSurrogates(p + 32) && noSurrogates(p + 48);
#endif
}

// As IniText compares letters: two ASCII units may be one letter only if they differ in the
// case bit and fold alike; a unit beyond ASCII may be any letter (the whole name decides).
bool mayBeSameLetter(char16_t here, char16_t want) {
    if (here == want || here >= 0x80 || want >= 0x80) {
        return true;
    }
    return (here ^ want) == 0x20 && Win1252::upper(static_cast<unsigned char>(here)) ==
                                        Win1252::upper(static_cast<unsigned char>(want));
}

}  // namespace

std::size_t validStart(std::string_view bytes, bool& invalid) {
    invalid = false;
    std::size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        if (pos + 64 <= bytes.size() && noSurrogatesIn32(bytes.data() + pos)) {
            pos += 64;
            continue;
        }
        if (pos + 16 <= bytes.size() && noSurrogates(bytes.data() + pos)) {
            pos += 16;
            continue;
        }
        const char16_t unit = unitAt(bytes, pos);
        if (unit < 0xD800 || unit > 0xDFFF) {
            pos += 2;
            continue;
        }
        if (unit > 0xDBFF) {
            invalid = true;
            return pos;
        }
        if (pos + 4 > bytes.size()) {
            return pos;  // the low surrogate may follow
        }
        const char16_t low = unitAt(bytes, pos + 2);
        if (low < 0xDC00 || low > 0xDFFF) {
            invalid = true;
            return pos;
        }
        pos += 4;
    }
    return pos;
}

std::size_t wholeLines(std::string_view units, std::size_t from) {
    for (std::size_t end = units.size() & ~std::size_t{1}; end >= from + 2; end -= 2) {
        if (isBreak(unitAt(units, end - 2))) {
            return end;
        }
    }
    return 0;
}

HeaderSearch::HeaderSearch(std::string_view section) : m_section(section) {
    IniEncoding::Text text;
    m_usable = IniEncoding::decode("\xEF\xBB\xBF" + m_section, text);
    const std::string bytes = IniEncoding::encode({IniEncoding::Form::Utf16Le, m_section});
    for (std::size_t pos = 2; pos + 1 < bytes.size(); pos += 2) {
        m_units.push_back(unitAt(bytes, pos));
    }
}

// Whether the units after the "[" at pos may be the header: as IniText does it, the name
// with blanks before and after it, then "]"; a matching name has as many units as the
// section's, since letters fold only to letters of one unit.
bool HeaderSearch::mayBeHeader(std::string_view units, std::size_t pos) const {
    pos += 2;
    while (pos + 2 <= units.size() && isBlank(unitAt(units, pos))) {
        pos += 2;
    }
    const std::size_t nameBytes = m_units.size() * 2;
    if (units.size() - pos <= nameBytes + 1) {
        return true;  // too near the end to tell: the whole line decides
    }
    const char16_t after = unitAt(units, pos + nameBytes);
    if (after != u']' && !isBlank(after)) {
        return false;
    }
    for (std::size_t i = m_units.size(); i-- > 0;) {
        if (!mayBeSameLetter(unitAt(units, pos + 2 * i), m_units[i])) {
            return false;
        }
    }
    return true;
}

std::size_t HeaderSearch::after(std::string_view units) const {
    for (std::size_t pos = 0; pos + 2 <= units.size();) {
        const void* hit = std::memchr(units.data() + pos, '[', units.size() - pos);
        if (hit == nullptr) {
            break;
        }
        pos = static_cast<std::size_t>(static_cast<const char*>(hit) - units.data());
        if (pos % 2 != 0 || pos + 2 > units.size() || units[pos + 1] != '\0') {
            pos += 1;
            continue;
        }
        std::size_t begin = pos;
        while (begin >= 2 && isBlank(unitAt(units, begin - 2))) {
            begin -= 2;
        }
        if ((begin == 0 || isBreak(unitAt(units, begin - 2))) && mayBeHeader(units, pos)) {
            std::size_t end = pos;
            while (end + 2 <= units.size() && !isBreak(unitAt(units, end))) {
                end += 2;
            }
            std::string line;
            bool invalid = false;
            IniEncoding::appendUtf16Start(units.substr(begin, end - begin), line, invalid);
            if (IniText::locate(line, m_section, "", true, IniText::Letters::Utf8).sectionFound) {
                if (end + 2 <= units.size()) {
                    end += 2;
                    if (unitAt(units, end - 2) == u'\r' && end + 2 <= units.size() &&
                        unitAt(units, end) == u'\n') {
                        end += 2;
                    }
                }
                return end;
            }
        }
        pos += 2;
    }
    return std::string_view::npos;
}

}  // namespace Utf16Lines
