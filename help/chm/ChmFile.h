#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// What the "/#SYSTEM" object of a compiled help file names: its contents and index files,
// the page shown first and the title. Each is empty when the file does not name it.
struct ChmSystem {
    std::string contentsFile;
    std::string indexFile;
    std::string defaultTopic;
    std::string title;
};

// Reads a ChmSystem from the bytes of "/#SYSTEM"; a damaged record ends the reading.
ChmSystem ParseChmSystem(const std::string& bytes);

// A compiled help file held in memory, as the help reader program extracted it. Paths
// inside the file start with "/" and match without regard to letter case.
class ChmFile {
public:
    // Why a file could not be opened.
    enum class Failure { None, Missing, Folder, Empty, NotHelp, Damaged, NoReader };

    // The failure that the file system already shows, or None.
    static Failure check(const std::string& path);

    // The help file in the reader's output, or null when the output is damaged or holds
    // no "/#SYSTEM".
    static std::unique_ptr<ChmFile> fromDump(std::string_view dump);

    // The bytes of the object at `path`; false when the file holds none.
    bool read(const std::string& path, std::string& bytes) const;

    const ChmSystem& system() const { return m_system; }

    // The most that the reader extracts of one file, paths and data together.
    static constexpr uint64_t MaxDumpSize = 64u << 20;

private:
    ChmFile() = default;

    std::map<std::string, std::string> m_objects;  // by lower-case path
    ChmSystem m_system;
};

// The reader's output: a header line, then per object its path length (4 bytes), path,
// data length (8 bytes) and data, little-endian, and a path length of 0 at the end.
namespace ChmDump {

inline constexpr std::string_view Header = "VEZU-CHM-DUMP 1\n";

std::string record(const std::string& path, const std::string& data);
std::string end();

// False when the dump is cut short or malformed.
bool parse(std::string_view dump, std::map<std::string, std::string>& objects);

}  // namespace ChmDump
