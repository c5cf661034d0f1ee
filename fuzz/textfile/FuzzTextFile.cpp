// The reader of the run-time text files ("settings.dat", "Messages.dat"), on a file made
// from the input: it gives the lines that the reading rules give, read here byte by byte
// without it (a CR ends a line and an LF right after it is skipped, an LF alone belongs to
// the line, Ctrl+Z or the end ends the text, each line keeps its first bytes only), with
// the settings' and the messages' line counts and with counts from the input; and the
// integer rule that the time limit is read with gives what the standard library reads.
//
// Input: the number of lines to read, the bytes kept of each, a byte that from 128 up puts
// a line of (byte - 128) * 512 bytes first (so that line ends fall on the reader's 64 KB
// steps), and the rest: the text of the file.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "ini/IntegerText.h"
#include "files/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using FuzzSupport::check;

std::vector<std::string> expectedLines(std::string_view text, std::size_t maxLines,
                                       std::size_t keep) {
    // Nothing beyond the reader's limit is read.
    text = text.substr(0, std::min(text.size(), TextFile::kMaxBytes));
    std::vector<std::string> lines;
    std::string line;
    bool inLine = false;
    for (std::size_t i = 0; i < text.size() && lines.size() < maxLines; ++i) {
        const char c = text[i];
        if (c == '\x1a') {
            break;
        }
        if (c == '\r') {
            lines.push_back(line.substr(0, keep));
            line.clear();
            inLine = false;
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
            inLine = true;
        }
    }
    if (inLine && lines.size() < maxLines) {
        lines.push_back(line.substr(0, keep));
    }
    return lines;
}

void checkLines(const std::string& path, std::string_view text, std::size_t maxLines,
                std::size_t keep) {
    std::vector<std::string> lines{"left from before"};
    check(TextFile::readLines(path, maxLines, keep, lines), "a plain file can be read");
    check(lines == expectedLines(text, maxLines, keep), "the lines follow the reading rules");
}

// The integer rule, read here with the standard library: blanks first are skipped, then
// hexadecimal after "0x", "0X", "$", "x" or "X" with at most eight significant digits, as a
// signed 32-bit number, or else decimal with an optional sign in the 32-bit range.
std::optional<int32_t> integerOf(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    std::size_t prefix = 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        prefix = 2;
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        prefix = 1;
    }
    if (prefix != 0) {
        std::string_view digits = text.substr(prefix);
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
            return std::nullopt;
        }
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        uint32_t value = 0;
        if (digits.size() > 8 ||
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec !=
                std::errc()) {
            return digits.empty() ? std::optional<int32_t>(0) : std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void checkInteger(const std::string& line) {
    int32_t value = 0;
    const bool taken = TryTextToInt32(line, value);
    const std::optional<int32_t> expected = integerOf(line);
    check(taken == expected.has_value(), "a line is an integer by the integer rule");
    check(!taken || value == *expected, "an integer has the value the rule gives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const std::size_t maxLines = input.byte() % 16;
    const std::size_t keep = input.byte() % 80;
    const uint8_t steps = input.byte();
    std::string text(steps >= 128 ? std::size_t{steps - 128u} * 512 : 0, 'a');
    text += input.rest();

    const std::string path = FuzzSupport::ScratchFolder::path() + "/settings.dat";
    FuzzSupport::writeFile(path, text);
    checkLines(path, text, 3, 5);   // settings.dat
    checkLines(path, text, 5, 23);  // Messages.dat
    checkLines(path, text, maxLines, keep);

    for (const std::string& line : expectedLines(text, maxLines, keep)) {
        checkInteger(line);
    }
    return 0;
}
