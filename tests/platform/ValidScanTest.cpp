// The vector check of UTF-8 and UTF-16LE text (ValidScan) at every width this processor
// runs, against a plain reading of the rules written out here: the same valid length, the
// same reason to stop and the same "[" offsets, with each kind of sequence put at every
// offset across the edges of 16, 32, 64, 128 and 256-byte blocks.
#include "ini/ValidScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ValidScan::Width;

struct Answer {
    std::size_t valid = 0;
    bool stopReason = false;  // UTF-8: cut; UTF-16LE: invalid
    ValidScan::Brackets brackets;

    bool operator==(const Answer&) const = default;
};

std::string describe(const Answer& a) {
    std::string out = "valid " + std::to_string(a.valid) + (a.stopReason ? " (flag)" : "") + " [";
    for (std::size_t pos : a.brackets) {
        out += " " + std::to_string(pos);
    }
    return out + " ]";
}

unsigned byteAt(const std::string& s, std::size_t pos) {
    return static_cast<unsigned char>(s[pos]);
}

// UTF-8 by the table of well-formed sequences: for each lead, the range of the byte after it.
Answer utf8Reference(const std::string& s, std::size_t from) {
    Answer a;
    std::size_t pos = from;
    while (pos < s.size()) {
        const unsigned b = byteAt(s, pos);
        std::size_t n = 1;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else if (b >= 0x80) {
            break;
        }
        std::size_t i = 1;
        for (; i < n && pos + i < s.size(); ++i) {
            const unsigned c = byteAt(s, pos + i);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) {
                break;
            }
        }
        if (i < n) {
            a.stopReason = pos + i == s.size();
            break;
        }
        if (b == '[') {
            a.brackets.push_back(pos);
        }
        pos += n;
    }
    a.valid = pos;
    return a;
}

unsigned unitAt(const std::string& s, std::size_t pos) {
    return byteAt(s, pos) | byteAt(s, pos + 1) << 8;
}

Answer utf16Reference(const std::string& s, std::size_t from) {
    Answer a;
    std::size_t pos = from;
    for (; pos + 2 <= s.size(); pos += 2) {
        const unsigned unit = unitAt(s, pos);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            a.stopReason = true;
            break;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (pos + 4 > s.size()) {
                break;
            }
            const unsigned next = unitAt(s, pos + 2);
            if (next < 0xDC00 || next > 0xDFFF) {
                a.stopReason = true;
                break;
            }
            pos += 2;
        } else if (unit == '[') {
            a.brackets.push_back(pos);
        }
    }
    a.valid = pos;
    return a;
}

Answer scanUtf8(const std::string& s, std::size_t from, Width width) {
    Answer a;
    a.valid = ValidScan::utf8(s, from, a.stopReason, &a.brackets, width);
    return a;
}

Answer scanUtf16(const std::string& s, std::size_t from, Width width) {
    Answer a;
    a.valid = ValidScan::utf16(s, from, a.stopReason, &a.brackets, width);
    return a;
}

const char* nameOf(Width width) {
    switch (width) {
        case Width::Plain:
            return "plain";
        case Width::Sse2:
            return "SSE2";
        case Width::Avx2:
            return "AVX2";
        case Width::Avx512:
            return "AVX-512";
    }
    return "?";
}

// Text that the vector steps take whole: ASCII with a "[" now and then, or that with a
// two-byte letter every few bytes.
std::string utf8Filler(std::size_t size, bool letters) {
    const std::string unit = letters ? "[ab\xC5\x81 cd\xC3\xB3" : "[abc defgh";
    std::string out;
    while (out.size() < size) {
        out += unit;
    }
    return out.substr(0, size);
}

struct Sequence {
    const char* what;
    std::string bytes;
};

const Sequence kUtf8Sequences[] = {
    {"a bracket", "["},
    {"a two-byte letter", "\xC5\x81"},
    {"a three-byte letter", "\xE2\x82\xAC"},
    {"a four-byte letter", "\xF0\x9F\x98\x80"},
    {"a lone continuation byte", "\x80"},
    {"an overlong two-byte form", "\xC0\xAF"},
    {"an overlong three-byte form", "\xE0\x80\xAF"},
    {"a surrogate", "\xED\xA0\x80"},
    {"a value past U+10FFFF", "\xF4\x90\x80\x80"},
    {"a byte UTF-8 never has", "\xFF"},
    {"a lead before ASCII",
     "\xC5"
     "A"},
    {"a lead before a lead", "\xC5\xC5\x81"},
    {"a three-byte lead before a two-byte letter", "\xE2\xC5\x81"},
    {"two continuation bytes after a two-byte lead", "\xC5\x81\x81"},
};

// The sequence at every offset up to 300 in 600 bytes of filler, and cut short at the end.
TEST(ValidScan, Utf8AtEveryOffsetAsThePlainRules) {
    for (const Width width : ValidScan::widths()) {
        for (const bool letters : {false, true}) {
            for (const Sequence& sequence : kUtf8Sequences) {
                for (std::size_t at = 0; at <= 300; ++at) {
                    std::string text = utf8Filler(600, letters);
                    while ((byteAt(text, at) & 0xC0) == 0x80) {
                        ++at;  // not inside a letter of the filler
                    }
                    text.replace(at, sequence.bytes.size(), sequence.bytes);
                    for (const std::string& s : {text, text.substr(0, at + 1)}) {
                        ASSERT_EQ(describe(scanUtf8(s, 0, width)), describe(utf8Reference(s, 0)))
                            << nameOf(width) << ": " << sequence.what << " at " << at << " of "
                            << s.size();
                    }
                }
            }
        }
    }
}

// A scan resumed where an earlier one stopped at a sequence boundary goes on as one.
TEST(ValidScan, Utf8FromASequenceBoundary) {
    const std::string text = utf8Filler(1000, true);
    for (const Width width : ValidScan::widths()) {
        for (std::size_t from = 0; from < 300; ++from) {
            if ((byteAt(text, from) & 0xC0) != 0x80) {
                ASSERT_EQ(describe(scanUtf8(text, from, width)),
                          describe(utf8Reference(text, from)))
                    << nameOf(width) << " from " << from;
            }
        }
    }
}

std::string utf16Of(const std::u16string& units) {
    std::string out;
    for (char16_t unit : units) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

struct Units {
    const char* what;
    std::u16string units;
};

const Units kUtf16Sequences[] = {
    {"a bracket", u"["},
    {"a letter whose low byte is a bracket's", u"\u015B"},
    {"a letter whose high byte is a bracket's", u"\u5B00"},
    {"a letter whose high byte is above D7", u"\uFEFF"},
    {"a surrogate pair", u"\xD83D\xDE00"},
    {"a high surrogate before a letter",
     u"\xD83D"
     u"A"},
    {"a low surrogate alone", u"\xDE00"},
    {"two high surrogates", u"\xD83D\xD83D\xDE00"},
};

std::string utf16Filler(std::size_t units, bool letters) {
    const std::u16string unit = letters ? u"[ab\u0141 cd\u00F3" : u"[abc defgh";
    std::u16string out;
    while (out.size() < units) {
        out += unit;
    }
    return utf16Of(out.substr(0, units));
}

// The units at every even offset up to 600 in 1200 bytes, cut short at the end (a pair cut
// in two, an odd byte left over).
TEST(ValidScan, Utf16AtEveryOffsetAsThePlainRules) {
    for (const Width width : ValidScan::widths()) {
        for (const bool letters : {false, true}) {
            for (const Units& sequence : kUtf16Sequences) {
                const std::string bytes = utf16Of(sequence.units);
                for (std::size_t at = 0; at <= 600; at += 2) {
                    std::string text = utf16Filler(600, letters);
                    text.replace(at, bytes.size(), bytes);
                    for (const std::string& s :
                         {text, text.substr(0, at + 2), text.substr(0, at + 3)}) {
                        ASSERT_EQ(describe(scanUtf16(s, 0, width)), describe(utf16Reference(s, 0)))
                            << nameOf(width) << ": " << sequence.what << " at " << at << " of "
                            << s.size();
                    }
                }
            }
        }
    }
}

TEST(ValidScan, Utf16FromAnEvenOffset) {
    const std::string text = utf16Filler(1000, true);
    for (const Width width : ValidScan::widths()) {
        for (std::size_t from = 0; from < 600; from += 2) {
            ASSERT_EQ(describe(scanUtf16(text, from, width)), describe(utf16Reference(text, from)))
                << nameOf(width) << " from " << from;
        }
    }
}

// Many "[" in a row: more in one block than the steps take without a branch, and more in one
// scan than they gather before handing them over.
TEST(ValidScan, RunsOfBrackets) {
    const std::string utf8(5000, '[');
    const std::string utf16 = utf16Of(std::u16string(5000, u'['));
    for (const Width width : ValidScan::widths()) {
        EXPECT_EQ(describe(scanUtf8(utf8, 0, width)), describe(utf8Reference(utf8, 0)))
            << nameOf(width);
        EXPECT_EQ(describe(scanUtf16(utf16, 0, width)), describe(utf16Reference(utf16, 0)))
            << nameOf(width);
    }
}

TEST(ValidScan, TheWidestIsOfTheWidths) {
    const std::vector<Width> widths = ValidScan::widths();
    EXPECT_EQ(widths.front(), Width::Plain);
    EXPECT_EQ(widths.back(), ValidScan::widest());
}

}  // namespace
