#include "help/reader/ChmArchive.h"

#include "help/chm/ChmDirectory.h"

#include <chm_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {

int collect(chmFile*, chmUnitInfo* unit, void* context) {
    const std::string path = unit->path;
    if (!path.empty() && path.front() == '/' && path.back() != '/') {
        static_cast<std::vector<std::string>*>(context)->push_back(path);
    }
    return CHM_ENUMERATOR_CONTINUE;
}

// The units stored as they are, among them the stream that holds the compressed pages.
int collectStored(chmFile*, chmUnitInfo* unit, void* context) {
    if (unit->space == CHM_UNCOMPRESSED && unit->length > 0) {
        static_cast<std::vector<chmUnitInfo>*>(context)->push_back(*unit);
    }
    return CHM_ENUMERATOR_CONTINUE;
}

bool readable(chmFile* handle, chmUnitInfo& unit) {
    constexpr LONGINT64 Chunk = 1 << 16;
    unsigned char buffer[Chunk];
    for (LONGUINT64 at = 0; at < unit.length; at += Chunk) {
        const LONGINT64 wanted =
            static_cast<LONGINT64>(std::min<LONGUINT64>(Chunk, unit.length - at));
        if (chm_retrieve_object(handle, &unit, buffer, at, wanted) != wanted) {
            return false;
        }
    }
    return true;
}

// Whether chmlib may be given the file: its directory is checked first with reads of our own.
bool directoryEnds(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;  // chmlib cannot open it either
    }
    const auto readAt = [fd](uint64_t offset, uint32_t length, std::string& bytes) {
        bytes.assign(length, '\0');
        return offset <= static_cast<uint64_t>(INT64_MAX) &&
               ::pread(fd, bytes.data(), length, static_cast<off_t>(offset)) ==
                   static_cast<ssize_t>(length);
    };
    const bool ends = ChmDirectory::check(readAt) != ChmDirectory::Verdict::Damaged;
    ::close(fd);
    return ends;
}

constexpr char ControlDataPath[] = "::DataSpace/Storage/MSCompressed/ControlData";
constexpr char ResetTablePath[] =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
    "InstanceData/ResetTable";
constexpr uint64_t FrameSize = 0x8000;  // LZX in a help file works in frames of 32 KiB

uint64_t number(const std::string& bytes, std::size_t at, int size) {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// The LZX settings as chmlib takes them: a window of 32 KiB to 2 MiB, a power of two, and
// a reset every whole number of frames.
bool controlDataSound(const std::string& data) {
    if (data.size() < 24 || data.compare(4, 4, "LZXC") != 0) {
        return false;
    }
    const uint64_t version = number(data, 8, 4);
    const uint64_t unit = version == 2 ? FrameSize : 1;
    const uint64_t resetInterval = number(data, 12, 4) * unit;
    const uint64_t window = number(data, 16, 4) * unit;
    const uint64_t windowsPerReset = number(data, 20, 4);
    if ((version != 1 && version != 2) || window < FrameSize || window > (1u << 21) ||
        (window & (window - 1)) != 0) {
        return false;
    }
    return resetInterval / (window / 2) * windowsPerReset >= 1;
}

bool resetTableSound(const std::string& table) {
    return table.size() >= 0x28 && number(table, 0x20, 8) == FrameSize;
}

}  // namespace

ChmArchive::~ChmArchive() {
    chm_close(m_handle);
}

std::unique_ptr<ChmArchive> ChmArchive::open(const std::string& path, bool& damaged) {
    damaged = !directoryEnds(path);
    if (damaged) {
        return nullptr;
    }
    chmFile* handle = chm_open(path.c_str());
    if (handle == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<ChmArchive>(new ChmArchive(handle));
}

std::vector<std::string> ChmArchive::objects() const {
    std::vector<std::string> paths;
    chm_enumerate(m_handle, CHM_ENUMERATE_ALL, collect, &paths);
    return paths;
}

bool ChmArchive::complete() const {
    std::vector<chmUnitInfo> stored;
    chm_enumerate(m_handle, CHM_ENUMERATE_ALL, collectStored, &stored);
    for (chmUnitInfo& unit : stored) {
        if (!readable(m_handle, unit)) {
            return false;
        }
    }
    return true;
}

bool ChmArchive::compressionSound() const {
    constexpr uint64_t Limit = 1 << 16;
    std::string control;
    std::string table;
    chmUnitInfo unit{};
    if (chm_resolve_object(m_handle, ControlDataPath, &unit) != CHM_RESOLVE_SUCCESS &&
        chm_resolve_object(m_handle, ResetTablePath, &unit) != CHM_RESOLVE_SUCCESS) {
        return true;  // nothing compressed
    }
    return read(ControlDataPath, Limit, control) && controlDataSound(control) &&
           read(ResetTablePath, Limit, table) && resetTableSound(table);
}

bool ChmArchive::read(const std::string& path, uint64_t limit, std::string& bytes) const {
    chmUnitInfo unit{};
    if (path.empty() || path.size() > CHM_MAX_PATHLEN ||
        chm_resolve_object(m_handle, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS ||
        unit.length > limit) {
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
