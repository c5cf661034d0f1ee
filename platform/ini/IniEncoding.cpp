#include "ini/IniEncoding.h"

#include "ini/Utf8Sequence.h"
#include "ini/ValidScan.h"
#include "ini/Win1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace IniEncoding {
namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// How far from pos the bytes are ASCII, 32 and then eight at a time.
std::size_t asciiRun(std::string_view s, std::size_t pos) {
    std::size_t end = pos;
    while (end + 32 <= s.size()) {
        uint64_t words[4];
        std::memcpy(words, s.data() + end, 32);
        if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) {
            break;
        }
        end += 32;
    }
    while (end + 8 <= s.size()) {
        uint64_t word = 0;
        std::memcpy(&word, s.data() + end, 8);
        if ((word & kHighBits) != 0) {
            break;
        }
        end += 8;
    }
    while (end < s.size() && static_cast<unsigned char>(s[end]) < 0x80) {
        ++end;
    }
    return end - pos;
}

// Writes the UTF-8 of c at out (room for four bytes); the number of bytes.
std::size_t putUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void appendUtf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, putUtf8(bytes, c));
}

using Utf8Sequence::Step;

Step nextUtf8(std::string_view s, std::size_t pos, char32_t& c, std::size_t& n) {
    return Utf8Sequence::next(s, pos, c, n);
}

// The length of the longest valid start of a UTF-8 text; cut tells whether it ends in a
// sequence the bytes leave unfinished.
std::size_t validUtf8(std::string_view s, bool& cut) {
    return ValidScan::utf8(s, 0, cut, nullptr);
}

char16_t unitAt(std::string_view s, std::size_t pos) {
    return static_cast<char16_t>(static_cast<unsigned char>(s[pos]) |
                                 (static_cast<unsigned char>(s[pos + 1]) << 8));
}

// Whether 16 UTF-16LE units from p are all ASCII; if so, their bytes are put in out.
bool asciiUnits(const char* p, char* out) {
#if defined(__SSE2__)
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i above = _mm_and_si128(_mm_or_si128(low, high), _mm_set1_epi16(-0x80));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(above, _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    return true;
#else
    uint64_t words[4];
    std::memcpy(words, p, 32);
    if (((words[0] | words[1] | words[2] | words[3]) & 0xFF80FF80FF80FF80ULL) != 0) {
        return false;
    }
    for (std::size_t k = 0; k < 16; ++k) {
        out[k] = p[2 * k];
    }
    return true;
#endif
}

// Decodes UTF-16LE into out; Ok, or where and why it stopped. Text is gathered in a block
// of its own and appended a block at a time, so that ASCII costs a copy of every other byte.
Step utf16ToUtf8(std::string_view s, std::string& out, std::size_t& taken) {
    out.reserve(out.size() + s.size() / 2 + 16);
    char block[4096];
    std::size_t used = 0;
    const auto flush = [&] {
        out.append(block, used);
        used = 0;
    };
    std::size_t pos = 0;
    std::size_t scalarUnits = 0;
    Step step = Step::Ok;
    while (pos + 2 <= s.size()) {
        if (used + 16 > sizeof block) {
            flush();
        }
        if (scalarUnits == 0 && pos + 32 <= s.size()) {
            if (asciiUnits(s.data() + pos, block + used)) {
                used += 16;
                pos += 32;
                continue;
            }
            scalarUnits = 16;  // text beyond ASCII: the next units one by one
        }
        scalarUnits -= scalarUnits > 0 ? 1 : 0;
        const char16_t unit = unitAt(s, pos);
        char32_t c = unit;
        std::size_t n = 2;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (unit > 0xDBFF) {
                step = Step::Invalid;
                break;
            }
            if (pos + 4 > s.size()) {
                step = Step::Cut;
                break;
            }
            const char16_t low = unitAt(s, pos + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                step = Step::Invalid;
                break;
            }
            c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00);
            n = 4;
        }
        used += putUtf8(block + used, c);
        pos += n;
    }
    flush();
    if (step == Step::Ok && pos != s.size()) {
        step = Step::Cut;
    }
    taken = pos;
    return step;
}

void appendUtf16(std::string& out, char32_t c) {
    const auto unit = [&](char32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    };
    if (c < 0x10000) {
        unit(c);
    } else {
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// Calls f on every code point of a UTF-8 text (invalid bytes as U+FFFD).
template <typename F>
void forEachCodePoint(std::string_view s, F f) {
    for (std::size_t pos = 0; pos < s.size();) {
        char32_t c = 0;
        std::size_t n = 0;
        if (nextUtf8(s, pos, c, n) != Step::Ok) {
            c = 0xFFFD;
            n = 1;
        }
        f(c);
        pos += n;
    }
}

}  // namespace

Form formOf(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Mark)) {
        return Form::Utf16Le;
    }
    if (bytes.starts_with(kUtf8Mark)) {
        return Form::Utf8;
    }
    return Form::Ansi;
}

bool decode(std::string_view bytes, Text& text, bool whole) {
    text.form = formOf(bytes);
    text.body.clear();
    switch (text.form) {
        case Form::Ansi:
            text.body = ansiToUtf8(bytes);
            return true;
        case Form::Utf8: {
            bool valid = false;
            text.body.assign(utf8Body(bytes, whole, valid));
            return valid;
        }
        case Form::Utf16Le: {
            bytes.remove_prefix(kUtf16Mark.size());
            std::size_t taken = 0;
            const Step step = utf16ToUtf8(bytes, text.body, taken);
            return step == Step::Ok || (step == Step::Cut && !whole);
        }
    }
    return false;
}

std::string_view utf8Body(std::string_view bytes, bool whole, bool& valid) {
    bytes.remove_prefix(kUtf8Mark.size());
    bool cut = false;
    const std::size_t length = validUtf8(bytes, cut);
    valid = length == bytes.size() || (cut && !whole);
    return bytes.substr(0, length);
}

std::size_t validUtf8Start(std::string_view bytes, bool& invalid) {
    bool cut = false;
    const std::size_t length = validUtf8(bytes, cut);
    invalid = length < bytes.size() && !cut;
    return length;
}

std::size_t appendUtf16Start(std::string_view bytes, std::string& out, bool& invalid) {
    std::size_t taken = 0;
    invalid = utf16ToUtf8(bytes, out, taken) == Step::Invalid;
    return taken;
}

std::string encode(const Text& text) {
    switch (text.form) {
        case Form::Ansi:
            return utf8ToAnsi(text.body);
        case Form::Utf8:
            return std::string(kUtf8Mark) + text.body;
        case Form::Utf16Le: {
            std::string out(kUtf16Mark);
            out.reserve(2 + text.body.size() * 2);
            forEachCodePoint(text.body, [&](char32_t c) { appendUtf16(out, c); });
            return out;
        }
    }
    return {};
}

bool fits(std::string_view utf8, Form form) {
    if (form != Form::Ansi) {
        return true;
    }
    bool all = true;
    forEachCodePoint(utf8, [&](char32_t c) {
        unsigned char byte = 0;
        all = all && Win1252::fromUnicode(c, byte);
    });
    return all;
}

std::string_view prefix(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (; pos < utf8.size() && count > 0; --count) {
        ++pos;
        while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return utf8.substr(0, pos);
}

std::size_t length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

std::string ansiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 8);
    for (std::size_t pos = 0; pos < ansi.size();) {
        const std::size_t run = asciiRun(ansi, pos);
        out.append(ansi.substr(pos, run));
        pos += run;
        if (pos < ansi.size()) {
            appendUtf8(out, Win1252::toUnicode(static_cast<unsigned char>(ansi[pos++])));
        }
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t c) {
        unsigned char byte = '?';
        Win1252::fromUnicode(c, byte);
        out.push_back(static_cast<char>(byte));
    });
    return out;
}

namespace {

char32_t folded(char32_t c) {
    unsigned char byte = 0;
    return Win1252::fromUnicode(c, byte) ? Win1252::toUnicode(Win1252::upper(byte)) : c;
}

}  // namespace

std::string upper(std::string_view utf8) {
    std::string out;
    forEachCodePoint(utf8, [&](char32_t c) { appendUtf8(out, folded(c)); });
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t k = 0;
    while (i < a.size() && k < b.size()) {
        char32_t ca = 0;
        char32_t cb = 0;
        std::size_t na = 0;
        std::size_t nb = 0;
        if (nextUtf8(a, i, ca, na) != Step::Ok || nextUtf8(b, k, cb, nb) != Step::Ok) {
            return a.substr(i) == b.substr(k);  // not UTF-8: the bytes must be the same
        }
        if (ca != cb && folded(ca) != folded(cb)) {
            return false;
        }
        i += na;
        k += nb;
    }
    return i == a.size() && k == b.size();
}

}  // namespace IniEncoding
