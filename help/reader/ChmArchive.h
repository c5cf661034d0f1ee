#pragma once

#include <memory>
#include <string>
#include <vector>

struct chmFile;

// A compiled help file opened through chmlib. chmlib can crash or loop on a damaged file,
// so only the help reader program uses this, never the programs themselves.
class ChmArchive {
public:
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Null when chmlib does not take the file, or when its directory would make chmlib
    // loop (then `damaged` is set).
    static std::unique_ptr<ChmArchive> open(const std::string& path, bool& damaged);

    // The paths of the objects that the file holds ("/page.htm", "/#SYSTEM", ...), without
    // folders and the storage's own entries.
    std::vector<std::string> objects() const;

    // False when part of the file's stored data lies beyond its end, as in a file cut
    // short, whose compressed pages chmlib would give as zeros.
    bool complete() const;

    // False when the settings of the compressed pages are not ones chmlib can decode with:
    // it then gives uninitialised memory as pages, or divides by zero.
    bool compressionSound() const;

    // The bytes of an object no longer than `limit`; false when it cannot be read whole.
    bool read(const std::string& path, uint64_t limit, std::string& bytes) const;

private:
    explicit ChmArchive(chmFile* handle) : m_handle(handle) {}

    chmFile* m_handle;
};
