#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct chmFile;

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

// A compiled help file opened for reading through chmlib. Paths inside the file start
// with "/" and match without regard to letter case.
class ChmFile {
public:
    // Why a file could not be opened.
    enum class Failure { None, Missing, Folder, Empty, NotHelp };

    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // Opens the file at `path` (file-system bytes), or gives null and the reason.
    static std::unique_ptr<ChmFile> open(const std::string& path, Failure& failure);

    // The bytes of the object at `path`; false when the file holds no such object or it
    // cannot be read whole.
    bool read(const std::string& path, std::string& bytes) const;

    const ChmSystem& system() const { return m_system; }

    // No object of a help file is read beyond this size, so a damaged length cannot
    // exhaust memory.
    static constexpr uint64_t MaxObjectSize = 64u << 20;

private:
    explicit ChmFile(chmFile* handle);

    chmFile* m_handle;
    ChmSystem m_system;
};
