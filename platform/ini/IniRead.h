#pragma once

#include <string>
#include <string_view>
#include <vector>

// Looking a key up in a file's bytes, whatever their form (see IniEncoding).
namespace IniRead {

struct Found {
    bool decided = false;  // false: the bytes ended before the answer was known
    bool keyFound = false;
    std::string value;  // UTF-8
};

// Section, key and value are UTF-8. With whole false, bytes are only the first part of the
// file. A file that holds bytes its form does not allow reads as if it ended before them.
Found find(std::string_view bytes, std::string_view section, std::string_view ident, bool whole);

// The keys of one section in the whole file's bytes, each as find gives it; the file is
// decoded once for all of them.
std::vector<Found> findAll(std::string_view bytes, std::string_view section,
                           const std::vector<std::string>& idents);

}  // namespace IniRead
