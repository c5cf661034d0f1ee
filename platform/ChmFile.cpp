#include "ChmFile.h"

#include <chm_lib.h>

#include <sys/stat.h>

namespace {

enum SystemCode : unsigned { ContentsCode = 0, IndexCode = 1, TopicCode = 2, TitleCode = 3 };

unsigned word(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// A record's text ends at its first NUL.
std::string recordText(const std::string& bytes, size_t at, size_t length) {
    std::string text = bytes.substr(at, length);
    return text.substr(0, text.find('\0'));
}

void storeRecord(ChmSystem& system, unsigned code, std::string text) {
    switch (code) {
        case ContentsCode:
            system.contentsFile = std::move(text);
            break;
        case IndexCode:
            system.indexFile = std::move(text);
            break;
        case TopicCode:
            system.defaultTopic = std::move(text);
            break;
        case TitleCode:
            system.title = std::move(text);
            break;
        default:
            break;
    }
}

ChmFile::Failure fileFailure(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return ChmFile::Failure::Missing;
    }
    if (S_ISDIR(info.st_mode)) {
        return ChmFile::Failure::Folder;
    }
    if (!S_ISREG(info.st_mode)) {
        return ChmFile::Failure::NotHelp;
    }
    return info.st_size == 0 ? ChmFile::Failure::Empty : ChmFile::Failure::None;
}

}  // namespace

ChmSystem ParseChmSystem(const std::string& bytes) {
    ChmSystem system;
    // A version double word, then records of a code word, a length word and the data.
    size_t at = 4;
    while (at + 4 <= bytes.size()) {
        const unsigned code = word(bytes, at);
        const size_t length = word(bytes, at + 2);
        at += 4;
        if (length > bytes.size() - at) {
            break;
        }
        storeRecord(system, code, recordText(bytes, at, length));
        at += length;
    }
    return system;
}

ChmFile::ChmFile(chmFile* handle) : m_handle(handle) {}

ChmFile::~ChmFile() {
    chm_close(m_handle);
}

std::unique_ptr<ChmFile> ChmFile::open(const std::string& path, Failure& failure) {
    failure = fileFailure(path);
    if (failure != Failure::None) {
        return nullptr;
    }
    chmFile* handle = chm_open(path.c_str());
    if (handle == nullptr) {
        failure = Failure::NotHelp;
        return nullptr;
    }
    std::unique_ptr<ChmFile> file(new ChmFile(handle));
    std::string system;
    if (!file->read("/#SYSTEM", system)) {
        failure = Failure::NotHelp;
        return nullptr;
    }
    file->m_system = ParseChmSystem(system);
    return file;
}

bool ChmFile::read(const std::string& path, std::string& bytes) const {
    chmUnitInfo unit{};
    if (path.empty() || path.size() > CHM_MAX_PATHLEN ||
        chm_resolve_object(m_handle, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        return false;
    }
    if (unit.length > MaxObjectSize) {
        return false;
    }
    bytes.assign(unit.length, '\0');
    if (unit.length == 0) {
        return true;
    }
    const LONGINT64 got =
        chm_retrieve_object(m_handle, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    return got == static_cast<LONGINT64>(unit.length);
}
