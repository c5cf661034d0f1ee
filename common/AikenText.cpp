#include "common/AikenText.h"

#include "ini/IniEncoding.h"

namespace AikenText {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kAnswerLabel = "ANSWER:";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

unsigned char byteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// The length of the well-formed UTF-8 sequence at i, or 0: no overlong forms, no surrogates,
// nothing above U+10FFFF.
std::size_t sequenceAt(std::string_view s, std::size_t i, char32_t& codePoint) {
    const unsigned char lead = byteAt(s, i);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() - i < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(s, i + k);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// The paper's text (UTF-8) of a line's bytes, UTF-8 already or Windows-1252.
Text decode(std::string_view bytes, bool utf8) {
    Text text;
    text.bytes = utf8 ? std::string(bytes) : IniEncoding::ansiToUtf8(bytes);
    return text;
}

Line lineOf(std::string_view raw, bool utf8) {
    Line line;
    raw = trimmed(raw);
    line.kind = kindOf(raw);
    switch (line.kind) {
        case Kind::Blank:
        case Kind::Short:
            break;
        case Kind::Question:
            line.text = decode(raw, utf8);
            break;
        case Kind::Option:
            line.letter = raw[0];
            line.text = decode(trimmed(raw.substr(2)), utf8);
            break;
        case Kind::Answer:
            line.answer = trimmed(raw.substr(kAnswerLabel.size()));
            break;
    }
    return line;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

Kind kindOf(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return Kind::Blank;
    }
    if (text.size() < kShortestLine) {
        return Kind::Short;
    }
    if (text.starts_with(kAnswerLabel)) {
        return Kind::Answer;
    }
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' &&
        (text[1] == ')' || text[1] == '.')) {
        return Kind::Option;
    }
    return Kind::Question;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(bytes, i, codePoint);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t damagedUtf8Line(std::string_view file) {
    if (file.starts_with(kByteOrderMark)) {
        file.remove_prefix(kByteOrderMark.size());
    }
    bool multibyte = false;
    std::size_t firstBad = std::string_view::npos;
    for (std::size_t i = 0; i < file.size();) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(file, i, codePoint);
        if (length == 0 && firstBad == std::string_view::npos) {
            firstBad = i;
        }
        multibyte = multibyte || length > 1;
        i += length == 0 ? 1 : length;
    }
    if (!multibyte || firstBad == std::string_view::npos) {
        return 0;
    }
    std::size_t line = 1;
    for (std::size_t i = 0; i < firstBad; ++i) {
        const bool crlf = file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n';
        line += (file[i] == '\r' || file[i] == '\n') && !crlf;
    }
    return line;
}

void forEachLine(std::string_view file, const std::function<void(std::size_t, const Line&)>& each) {
    if (file.starts_with(kByteOrderMark)) {
        file.remove_prefix(kByteOrderMark.size());
    }
    const bool utf8 = isUtf8(file);
    std::size_t number = 0;
    std::size_t begin = 0;
    while (begin < file.size()) {
        std::size_t end = file.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            end = file.size();
        }
        each(++number, lineOf(file.substr(begin, end - begin), utf8));
        begin = end + 1;
        if (end < file.size() && file[end] == '\r' && begin < file.size() && file[begin] == '\n') {
            ++begin;
        }
    }
}

std::string toPaperText(std::string_view bytes) {
    return decode(bytes, isUtf8(bytes)).bytes;
}

void appendUtf8(std::string& out, std::string_view paperText) {
    out.append(paperText);
}

bool quoted(std::string_view text) {
    return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
           text.back() == text.front();
}

bool fitsOneLine(std::string_view text) {
    return !text.empty() && text.find_first_of("\r\n") == std::string_view::npos &&
           !isBlank(text.front()) && !isBlank(text.back());
}

}  // namespace AikenText
