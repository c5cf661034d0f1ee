#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A paper or other INI file in the form the Windows private-profile functions read and write.
// The object remembers the path only: every operation opens the file by itself and closes it
// before it returns, so two objects, or two programs, on one file see each other's writes.
// Names match without regard to case; texts are Windows-1252 bytes.
class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return m_fileName; }

    // The value of the key, or the default when the file, section or key is missing.
    // At most 2047 characters of a value are taken.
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
    // one step against every other writer (the file's WriteLock).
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

    static constexpr std::size_t kMaxValueLength = 2047;

private:
    std::string m_fileName;
};
