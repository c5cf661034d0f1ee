#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Finding a section and a key in the text of an INI file. A line ends at CR LF, LF or CR;
// blanks around names and values are dropped; a value in matching quotes loses them; a
// line starting with ";" is a comment; of duplicate sections or keys the first wins.
namespace IniText {

// How names compare without regard to case: as Windows-1252 bytes, or as UTF-8 text whose
// letters from Windows-1252 fold the same way.
enum class Letters { Ansi, Utf8 };

struct Location {
    bool decided = false;  // false: the text ended before the answer was known
    bool sectionFound = false;
    bool keyFound = false;
    std::string_view keyName;  // as written in the file
    std::string_view value;    // blanks and quotes removed
    std::size_t keyLineBegin = 0;
    std::size_t keyLineEnd = 0;        // before the line's terminator
    std::size_t sectionEnd = 0;        // after the last non-blank line of the section
    bool sectionEndTerminated = true;  // that line has a line terminator
    std::size_t sectionStart = 0;      // after the section's header line
    bool sectionEnded = false;         // a header line after it was met
};

// Looks the key up. With whole false, text is only the first part of the file, and the
// answer is left undecided when it could depend on the rest.
Location locate(std::string_view text, std::string_view section, std::string_view ident, bool whole,
                Letters letters = Letters::Ansi);

// Whether the "[" at pos may open the section's header line: only blanks are before it on
// its line, and what follows may be the name. Most other headers fail this without their
// lines being read; for one that passes, locate on its line decides.
bool mayOpenHeader(std::string_view text, std::size_t pos, std::string_view section,
                   Letters letters);

// Looks the key up in lines of a section that a header line before them opened: whole lines,
// the last one ended by its terminator unless it ends the file. Lines split this way, at
// their terminators, give the answer that locate gives for the text they were taken from.
Location locateInSection(std::string_view lines, std::string_view ident,
                         Letters letters = Letters::Ansi);

// The file text after setting the key to the value (line breaks already removed).
std::string withValue(std::string_view text, std::string_view section, std::string_view ident,
                      std::string_view value, Letters letters = Letters::Ansi);

}  // namespace IniText
