#include "ini/IniText.h"

#include "ini/IniEncoding.h"
#include "ini/Win1252.h"

#include <cstring>

namespace IniText {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isBreak(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

struct Line {
    std::size_t begin;
    std::size_t end;   // before the terminator
    std::size_t next;  // after the terminator
    bool terminated;
};

// The line that starts at begin; a CR at the very end of a partial text may still be
// followed by its LF, which only matters for where the next line starts.
Line lineAt(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !isBreak(text[end])) {
        ++end;
    }
    if (end == text.size()) {
        return {begin, end, end, false};
    }
    std::size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
        ++next;
    }
    return {begin, end, next, true};
}

// The name of a section header line, if the line is one.
bool sectionName(std::string_view line, std::string_view& name) {
    line = trim(line);
    if (line.empty() || line.front() != '[') {
        return false;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return false;
    }
    name = trim(line.substr(1, close - 1));
    return true;
}

bool isLineStart(std::string_view text, std::size_t pos) {
    while (pos > 0 && isBlank(text[pos - 1])) {
        --pos;
    }
    return pos == 0 || isBreak(text[pos - 1]);
}

bool sameName(std::string_view a, std::string_view b, Letters letters) {
    return letters == Letters::Ansi ? Win1252::equalsIgnoreCase(a, b)
                                    : IniEncoding::equalsIgnoreCase(a, b);
}

// Whether two bytes may be one letter in either case (Windows-1252, or part of a letter in
// UTF-8, where only the whole name tells).
bool mayBeSameLetter(unsigned char here, unsigned char want, Letters letters) {
    if (here == want) {
        return true;
    }
    if (letters == Letters::Utf8 && (here >= 0x80 || want >= 0x80)) {
        return true;
    }
    // Two different ASCII bytes are one letter only if they differ in the case bit.
    const bool mayFold = (here ^ want) == 0x20 || here >= 0x80 || want >= 0x80;
    return mayFold && Win1252::upper(here) == Win1252::upper(want);
}

// Whether the text after a "[" may be the header of the section: the name, with blanks
// before and after it, then "]". Rejects most headers without reading their lines: the
// byte after the name is looked at first, then the name from its end, since the sections
// of a paper differ in their numbers.
inline bool mayBeHeaderOf(std::string_view text, std::size_t pos, std::string_view section,
                          Letters letters) {
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    if (text.size() - pos <= section.size()) {
        return true;  // too near the end to tell; the whole line decides
    }
    const char after = text[pos + section.size()];
    if (after != ']' && !isBlank(after)) {
        return false;
    }
    for (std::size_t i = section.size(); i-- > 0;) {
        if (!mayBeSameLetter(static_cast<unsigned char>(text[pos + i]),
                             static_cast<unsigned char>(section[i]), letters)) {
            return false;
        }
    }
    return true;
}

// The first header line of the named section, found by looking only at the "[" characters.
bool findSection(std::string_view text, std::string_view section, bool whole, Letters letters,
                 Line& header, bool& decided) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const void* hit = std::memchr(text.data() + pos, '[', text.size() - pos);
        if (hit == nullptr) {
            break;
        }
        pos = static_cast<const char*>(hit) - text.data();
        if (!mayBeHeaderOf(text, pos + 1, section, letters)) {
            ++pos;
        } else if (isLineStart(text, pos)) {
            std::size_t begin = pos;
            while (begin > 0 && isBlank(text[begin - 1])) {
                --begin;
            }
            const Line line = lineAt(text, begin);
            if (!line.terminated && !whole) {
                decided = false;
                return false;
            }
            std::string_view name;
            if (sectionName(text.substr(line.begin, line.end - line.begin), name) &&
                sameName(name, section, letters)) {
                header = line;
                return true;
            }
            pos = line.next;
        } else {
            ++pos;
        }
    }
    decided = whole;
    return false;
}

}  // namespace

namespace {

// From pos, inside the section: the key's line, or the header line that ends the section.
void scanSection(std::string_view text, std::size_t pos, std::string_view ident, bool whole,
                 Letters letters, Location& loc) {
    while (pos < text.size()) {
        const Line line = lineAt(text, pos);
        if (!line.terminated && !whole) {
            loc.decided = false;
            return;
        }
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        const std::string_view trimmed = trim(content);
        std::string_view name;
        if (sectionName(content, name)) {
            loc.sectionEnded = true;
            return;
        }
        if (!trimmed.empty()) {
            loc.sectionEnd = line.next;
            loc.sectionEndTerminated = line.terminated;
        }
        const std::size_t eq = trimmed.find('=');
        if (!trimmed.empty() && trimmed.front() != ';' && eq != std::string_view::npos &&
            sameName(trim(trimmed.substr(0, eq)), ident, letters)) {
            loc.keyFound = true;
            loc.keyName = trim(trimmed.substr(0, eq));
            loc.value = unquote(trim(trimmed.substr(eq + 1)));
            loc.keyLineBegin = line.begin;
            loc.keyLineEnd = line.end;
            return;
        }
        pos = line.next;
    }
    if (!whole) {
        loc.decided = false;
    }
}

}  // namespace

Location locate(std::string_view text, std::string_view section, std::string_view ident, bool whole,
                Letters letters) {
    Location loc;
    Line header{};
    loc.decided = true;
    if (!findSection(text, section, whole, letters, header, loc.decided)) {
        return loc;
    }
    loc.sectionFound = true;
    loc.sectionEnd = header.next;
    loc.sectionEndTerminated = header.terminated;
    loc.sectionStart = header.next;
    scanSection(text, header.next, ident, whole, letters, loc);
    return loc;
}

bool mayOpenHeader(std::string_view text, std::size_t pos, std::string_view section,
                   Letters letters) {
    return mayBeHeaderOf(text, pos + 1, section, letters) && isLineStart(text, pos);
}

Location locateInSection(std::string_view lines, std::string_view ident, Letters letters) {
    Location loc;
    loc.decided = true;
    loc.sectionFound = true;
    scanSection(lines, 0, ident, true, letters, loc);
    return loc;
}

std::string withValue(std::string_view text, std::string_view section, std::string_view ident,
                      std::string_view value, Letters letters) {
    const Location loc = locate(text, section, ident, true, letters);
    std::string result;
    result.reserve(text.size() + section.size() + ident.size() + value.size() + 8);
    if (loc.keyFound) {
        result.append(text.substr(0, loc.keyLineBegin));
        result.append(loc.keyName).append("=").append(value);
        result.append(text.substr(loc.keyLineEnd));
        return result;
    }
    if (loc.sectionFound) {
        result.append(text.substr(0, loc.sectionEnd));
        if (!loc.sectionEndTerminated) {
            result.append("\r\n");
        }
        result.append(ident).append("=").append(value).append("\r\n");
        result.append(text.substr(loc.sectionEnd));
        return result;
    }
    result.append(text);
    if (!text.empty() && !isBreak(text.back())) {
        result.append("\r\n");
    }
    result.append("[").append(section).append("]\r\n");
    result.append(ident).append("=").append(value).append("\r\n");
    return result;
}

}  // namespace IniText
