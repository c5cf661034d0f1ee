// What our own code decodes of a help file: the reader's output, the "/#SYSTEM" object, the
// contents and index sitemaps and the directory chunks that are checked before chmlib sees
// them. The first byte picks the decoder; the rest is its input. Beyond not crashing: a dump
// that parses gives every object back when written again and read, a sitemap is never nested
// deeper than its limit, and the directory check reads only within the file.
#include "help/chm/ChmDirectory.h"
#include "help/chm/ChmFile.h"
#include "help/chm/Sitemap.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void dump(std::string_view input) {
    std::map<std::string, std::string> objects;
    if (!ChmDump::parse(input, objects)) {
        return;
    }
    std::string again(ChmDump::Header);
    for (const auto& [path, data] : objects) {
        again += ChmDump::record(path, data);
    }
    again += ChmDump::end();
    std::map<std::string, std::string> back;
    require(ChmDump::parse(again, back) && back == objects);
    if (const auto file = ChmFile::fromDump(input)) {
        std::string bytes;
        require(file->read("/#SYSTEM", bytes));
    }
}

size_t depth(const std::vector<SitemapEntry>& entries) {
    size_t deepest = 0;
    for (const SitemapEntry& e : entries) {
        deepest = std::max(deepest, 1 + depth(e.children));
    }
    return deepest;
}

void directory(std::string_view file) {
    ChmDirectory::check([file](uint64_t offset, uint32_t length, std::string& bytes) {
        if (offset > file.size() || length > file.size() - offset) {
            return false;
        }
        bytes.assign(file.substr(offset, length));
        return true;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            dump(input);
            break;
        case 1:
            require(depth(ParseSitemap(input)) <= MaxSitemapDepth);
            break;
        case 2:
            ParseChmSystem(std::string(input));
            break;
        default:
            directory(input);
            break;
    }
    return 0;
}
