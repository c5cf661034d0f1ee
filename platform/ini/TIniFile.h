#pragma once

#include "ini/IniEncoding.h"

#include <cstdint>
#include <string>
#include <vector>

// A paper or other INI file in the form the Windows private-profile functions read and write.
// The object remembers the path only: every operation opens the file by itself and closes it
// before it returns, so two objects, or two programs, on one file see each other's writes.
// Names match without regard to case; texts are UTF-8, whatever the file's form (ANSI,
// UTF-16LE or UTF-8, see IniEncoding), and a write keeps that form.
class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return m_fileName; }

    // The value of the key, or the default when the file, section or key is missing.
    // At most 2047 characters of a value are taken. A file with bytes its form does not
    // allow reads as far as they are valid.
    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    // The value by the integer rule (after "0x" becomes "$"), or the default.
    int32_t ReadInteger(const std::string& section, const std::string& ident,
                        int32_t defaultValue) const;

    // Reads the keys of one section from one state of the file (one open, one pass), each
    // as ReadString would; values holds the defaults and receives the results.
    void ReadStrings(const std::string& section, const std::vector<std::string>& idents,
                     std::vector<std::string>& values) const;

    // Sets the key, creating key, section or file as needed. The new file is on disk when
    // this returns; a failure throws EIniFileException "Unable to write to <path>" and
    // leaves the file as it was. The read of the old content and the write of the new are
    // one step against every other writer (the file's WriteLock). A file that is not valid
    // throughout in its form is never written into. In an ANSI file a character
    // Windows-1252 lacks becomes "?", unless SetUnicodeWhenNeeded was called.
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value);

    struct Key {
        std::string section;
        std::string ident;
        std::string value;
    };
    // The writes of the keys in their order, made as one step: the file afterwards holds
    // the same bytes as after those WriteString calls, and no reader sees a state between.
    void WriteStrings(const std::vector<Key>& keys);

    // The form of the file as it is now (ANSI when it is missing).
    IniEncoding::Form Form() const;
    // From now on, a write into an ANSI file, or a new one, of a text that Windows-1252
    // cannot hold rewrites the whole file as UTF-16LE with its mark.
    void SetUnicodeWhenNeeded() { m_unicodeWhenNeeded = true; }

    static constexpr std::size_t kMaxValueLength = 2047;

private:
    void widen(IniEncoding::Form& form, const std::string& value) const;

    std::string m_fileName;
    bool m_unicodeWhenNeeded = false;
};
