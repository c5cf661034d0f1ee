#pragma once

#include "ini/ValidScan.h"

#include <cstddef>
#include <string>
#include <string_view>

// Looking for a section's header in UTF-16LE text where it lies, without decoding the lines
// that cannot be one: only a line whose first character after blanks is "[" and whose
// letters may be the name's is decoded and looked at as IniText does.
namespace Utf16Lines {

// The length of the whole lines at the start of the units: up to the last line break after
// from (a multiple of two), with it; 0 when there is none.
std::size_t wholeLines(std::string_view units, std::size_t from);

// The section's name (UTF-8) prepared for the search.
class HeaderSearch {
public:
    explicit HeaderSearch(std::string_view section);
    // Whether the name can be searched for this way (it is valid UTF-8).
    bool usable() const { return m_usable; }
    // In whole lines of valid UTF-16LE units: the end of the first header line of the section
    // (after its line break), or npos. brackets: the offsets of the "[" units in them, as
    // ValidScan gives them; offsets past the units are not looked at.
    std::size_t after(std::string_view units, const ValidScan::Brackets& brackets) const;

private:
    bool mayBeHeader(std::string_view units, std::size_t pos) const;
    std::size_t headerEnd(std::string_view units, std::size_t pos) const;

    std::string m_section;  // UTF-8
    std::u16string m_units;
    bool m_usable = false;
};

}  // namespace Utf16Lines
