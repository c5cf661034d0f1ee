#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The three forms of file text the Windows private-profile functions read, and the engine's
// own text: UTF-8. A file that starts with FF FE is UTF-16LE, one that starts with EF BB BF
// is UTF-8; any other file is Windows-1252 (ANSI). A file keeps its form on every write.
namespace IniEncoding {

enum class Form { Ansi, Utf16Le, Utf8 };

// The form the first bytes of a file give.
Form formOf(std::string_view bytes);

// A file's text in the engine's terms.
struct Text {
    Form form = Form::Ansi;
    std::string body;  // UTF-8, without the mark
};

// Decodes the file's bytes as far as they are valid in their form. Returns false when they
// are not valid throughout: a sequence UTF-8 or UTF-16 does not allow, a lone surrogate, an
// odd length of UTF-16. With whole false the bytes are only the first part of the file,
// and a sequence cut at their end is left out without counting as invalid.
bool decode(std::string_view bytes, Text& text, bool whole = true);

// For a file of the UTF-8 form: its body as far as it is valid, without copying it; valid as
// decode returns it.
std::string_view utf8Body(std::string_view bytes, bool whole, bool& valid);

// For a file read a part at a time, bytes without the mark. The number of bytes at their start
// that are valid UTF-8; invalid tells whether they stop being valid there whatever follows
// (a sequence UTF-8 does not allow), rather than in a sequence the bytes leave unfinished.
std::size_t validUtf8Start(std::string_view bytes, bool& invalid);
// The same for UTF-16LE: the valid start decoded and appended to out as UTF-8; the number
// of bytes it took.
std::size_t appendUtf16Start(std::string_view bytes, std::string& out, bool& invalid);

// The file's bytes: the mark and the body in the text's form. In ANSI a character that
// Windows-1252 lacks becomes "?", as a Windows program's code page conversion does.
std::string encode(const Text& text);

// Whether every character of the UTF-8 text can be written in the form.
bool fits(std::string_view utf8, Form form);

// The first count characters (code points) of a UTF-8 text.
std::string_view prefix(std::string_view utf8, std::size_t count);

// The number of characters (code points) of a UTF-8 text.
std::size_t length(std::string_view utf8);

// Windows-1252 bytes to UTF-8, and back with "?" for characters the code page lacks.
std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);

// Whether two names are the same without regard to letter case: the letters Windows-1252
// holds fold as they fold there, every other character matches only itself.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// The name with its letters folded that way: equal results for equal names.
std::string upper(std::string_view utf8);

}  // namespace IniEncoding
