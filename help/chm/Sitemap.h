#pragma once

#include <string>
#include <string_view>
#include <vector>

// One entry of a help file's contents or index: its name, the page it shows (a path inside
// the help file, maybe empty) and the entries nested under it. Texts are the file's bytes.
struct SitemapEntry {
    std::string name;
    std::string local;
    std::vector<SitemapEntry> children;
};

// Reads the entries of a contents (.hhc) or index (.hhk) file. These are loose HTML:
// nested <UL> lists whose <LI> items hold <OBJECT type="text/sitemap"> with <param> tags,
// items never closed and names in any letter case. Anything that does not fit is skipped,
// and lists nested deeper than MaxSitemapDepth are kept at that depth.
std::vector<SitemapEntry> ParseSitemap(std::string_view html);

inline constexpr size_t MaxSitemapDepth = 32;
