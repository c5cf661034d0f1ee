#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The lines of an Aiken file and the conversion of its texts to and from the paper's
// UTF-8 text.
namespace AikenText {

// A text as the paper holds it (UTF-8).
struct Text {
    std::string bytes;
};

// Short: a line of fewer than two bytes, blanks at the ends dropped, which Moodle skips.
enum class Kind { Blank, Short, Question, Option, Answer };

// One line with the blanks at its ends dropped, by what it says.
struct Line {
    Kind kind = Kind::Blank;
    Text text;                // the question, or the option after its label
    char letter = 0;          // an option's label
    std::string_view answer;  // what follows "ANSWER:", blanks dropped
};

// Calls each for every line, numbered from 1. The bytes are UTF-8 when they all are (after
// a byte order mark, which is skipped), otherwise Windows-1252.
void forEachLine(std::string_view file, const std::function<void(std::size_t, const Line&)>& each);

// What a line of this text (Windows-1252 bytes, or UTF-8) would be taken for.
Kind kindOf(std::string_view text);
inline constexpr std::size_t kShortestLine = 2;

bool isUtf8(std::string_view bytes);
// In a file read as Windows-1252 that also holds UTF-8 characters of more than one byte, most
// likely UTF-8 with a fault: the line of the first byte that is not UTF-8. Otherwise 0.
std::size_t damagedUtf8Line(std::string_view file);
// UTF-8 bytes, or Windows-1252 when they are not UTF-8, as the paper's UTF-8 text.
std::string toPaperText(std::string_view bytes);
void appendUtf8(std::string& out, std::string_view paperText);

std::string_view trimmed(std::string_view text);
// The paper engine drops matching quotes around a value.
bool quoted(std::string_view text);
// Not empty, without line breaks and without blanks at the ends: a line keeps it as it is.
bool fitsOneLine(std::string_view text);

}  // namespace AikenText
