#include "ini/Utf16Lines.h"

#include "ini/IniEncoding.h"
#include "ini/IniText.h"
#include "ini/ValidScan.h"
#include "ini/Win1252.h"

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
inline bool HeaderSearch::mayBeHeader(std::string_view units, std::size_t pos) const {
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

// For the "[" unit at pos, which may begin the header: if its line is the section's header, the end
// of the line (after its line break); npos otherwise.
std::size_t HeaderSearch::headerEnd(std::string_view units, std::size_t pos) const {
    std::size_t begin = pos;
    while (begin >= 2 && isBlank(unitAt(units, begin - 2))) {
        begin -= 2;
    }
    if (begin != 0 && !isBreak(unitAt(units, begin - 2))) {
        return std::string_view::npos;
    }
    std::size_t end = pos;
    while (end + 2 <= units.size() && !isBreak(unitAt(units, end))) {
        end += 2;
    }
    std::string line;
    bool invalid = false;
    IniEncoding::appendUtf16Start(units.substr(begin, end - begin), line, invalid);
    if (!IniText::locate(line, m_section, "", true, IniText::Letters::Utf8).sectionFound) {
        return std::string_view::npos;
    }
    if (end + 2 <= units.size()) {
        end += 2;
        if (unitAt(units, end - 2) == u'\r' && end + 2 <= units.size() &&
            unitAt(units, end) == u'\n') {
            end += 2;
        }
    }
    return end;
}

// Most headers of other sections are told at once: no blank after their "[", and neither
// "]" nor a blank where the name would end.
std::size_t HeaderSearch::after(std::string_view units, const ValidScan::Brackets& brackets) const {
    const std::size_t nameEnd = 2 + 2 * m_units.size();
    for (const std::size_t pos : brackets) {
        if (pos + 2 > units.size()) {
            break;
        }
        if (pos + nameEnd + 2 <= units.size()) {
            const char16_t after = unitAt(units, pos + nameEnd);
            if (after != u']' && !isBlank(after) && !isBlank(unitAt(units, pos + 2))) {
                continue;
            }
        }
        const std::size_t end =
            mayBeHeader(units, pos) ? headerEnd(units, pos) : std::string_view::npos;
        if (end != std::string_view::npos) {
            return end;
        }
    }
    return std::string_view::npos;
}

}  // namespace Utf16Lines
