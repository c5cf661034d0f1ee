#include "help/chm/ChmFile.h"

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

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string littleEndian(uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return text;
}

bool takeNumber(std::string_view& dump, int bytes, uint64_t& value) {
    if (dump.size() < static_cast<size_t>(bytes)) {
        return false;
    }
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(dump[i])) << (8 * i);
    }
    dump.remove_prefix(bytes);
    return true;
}

bool takeText(std::string_view& dump, uint64_t length, std::string& text) {
    if (dump.size() < length) {
        return false;
    }
    text.assign(dump.substr(0, length));
    dump.remove_prefix(length);
    return true;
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

ChmFile::Failure ChmFile::check(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return Failure::Missing;
    }
    if (S_ISDIR(info.st_mode)) {
        return Failure::Folder;
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure::NotHelp;
    }
    return info.st_size == 0 ? Failure::Empty : Failure::None;
}

std::unique_ptr<ChmFile> ChmFile::fromDump(std::string_view dump) {
    std::unique_ptr<ChmFile> file(new ChmFile);
    std::map<std::string, std::string> objects;
    if (!ChmDump::parse(dump, objects)) {
        return nullptr;
    }
    for (auto& [path, data] : objects) {
        file->m_objects[lower(path)] = std::move(data);
    }
    std::string system;
    if (!file->read("/#SYSTEM", system)) {
        return nullptr;
    }
    file->m_system = ParseChmSystem(system);
    return file;
}

bool ChmFile::read(const std::string& path, std::string& bytes) const {
    const auto found = m_objects.find(lower(path));
    if (found == m_objects.end()) {
        return false;
    }
    bytes = found->second;
    return true;
}

std::string ChmDump::record(const std::string& path, const std::string& data) {
    return littleEndian(path.size(), 4) + path + littleEndian(data.size(), 8) + data;
}

std::string ChmDump::end() {
    return littleEndian(0, 4);
}

bool ChmDump::parse(std::string_view dump, std::map<std::string, std::string>& objects) {
    if (dump.substr(0, Header.size()) != Header) {
        return false;
    }
    dump.remove_prefix(Header.size());
    while (true) {
        uint64_t pathLength = 0;
        if (!takeNumber(dump, 4, pathLength)) {
            return false;
        }
        if (pathLength == 0) {
            return dump.empty();
        }
        std::string path;
        uint64_t dataLength = 0;
        std::string data;
        if (!takeText(dump, pathLength, path) || !takeNumber(dump, 8, dataLength) ||
            !takeText(dump, dataLength, data)) {
            return false;
        }
        objects[path] = std::move(data);
    }
}
