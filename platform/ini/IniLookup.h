#pragma once

#include "ini/IniEncoding.h"
#include "ini/IniRead.h"
#include "ini/IniText.h"
#include "ini/Utf16Lines.h"
#include "ini/ValidScan.h"
#include "files/StableRead.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Keys of one section looked up in a file's bytes as they are read, a part at a time, with no
// more of the file than the answers need: each key's answer is what IniRead::findAll gives
// for the whole file, known as soon as its line, or the end of its section, has been read.
// ANSI and UTF-8 text is searched where it was read; UTF-16LE is decoded a part at a time.
class IniLookup : public StableRead::Consumer {
public:
    IniLookup(std::string_view section, const std::vector<std::string>& idents);

    // Room for at least n more bytes of the file.
    char* room(std::size_t n) override;
    // n more bytes were put in the room; end: the file has no more. True once every answer
    // is known, and so no more bytes are needed.
    bool take(std::size_t n, bool end) override;
    // Forgets what was read, for a read from the file's first byte again.
    void restart() override;

    bool decided() const { return m_left == 0; }
    // An answer for every key once decided.
    const std::vector<IniRead::Found>& found() const { return m_found; }

private:
    void startForm();
    void skipToHeader(bool end);
    void skipToUtf8Header(bool end);
    std::size_t wholeSoFar(std::string_view text, bool last) const;
    bool passHeader(std::size_t whole, std::size_t after);
    std::size_t utf8HeaderEnd(std::string_view lines) const;
    void skip(std::size_t n);
    void textReady(bool end, std::string_view& text, bool& last);
    void search(std::string_view lines, bool last);
    void searchSection(std::string_view lines, bool last);
    void decideAll();

    std::string m_section;              // in the form's letters
    std::vector<std::string> m_idents;  // in the form's letters
    std::vector<std::string> m_utf8Idents;
    std::string m_utf8Section;
    Utf16Lines::HeaderSearch m_headers;
    IniText::Letters m_letters = IniText::Letters::Ansi;
    IniEncoding::Form m_form = IniEncoding::Form::Ansi;
    bool m_formKnown = false;
    bool m_inSection = false;
    bool m_over = false;  // the bytes after these do not count (the file's end or invalid bytes)

    // The bytes read and not yet searched (for UTF-16LE: not yet decoded), from m_begin.
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0;
    std::size_t m_size = 0;
    std::size_t m_valid = 0;         // of the bytes from m_begin, how many are valid in the form
    std::string m_decoded;           // UTF-16LE only: decoded text not yet searched
    std::size_t m_unbroken = 0;      // the first bytes of that text, known to hold no line break
    ValidScan::Brackets m_brackets;  // before the section: the "[" in the valid bytes

    std::vector<IniRead::Found> m_found;
    std::size_t m_left = 0;  // keys whose answer is not known yet
};
