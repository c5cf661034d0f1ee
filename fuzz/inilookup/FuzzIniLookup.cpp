// Keys looked up in a file read a part at a time (IniLookup) against the lookup in the
// whole file's bytes (IniRead::findAll), on any bytes: the same answer for every key, with
// parts of any size, so that sections, keys, line ends, marks and invalid bytes fall across
// their edges; and a lookup restarted answers again as a new one.
//
// Input: a byte for the size of the parts (1 to 256 bytes, or all at once when 0), the
// section, two keys (see FuzzInput::text), and the rest: the file's bytes, in whatever form.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "ini/IniLookup.h"
#include "ini/IniRead.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using FuzzSupport::check;

void feed(IniLookup& lookup, const std::string& bytes, std::size_t part) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t n = std::min(part, bytes.size() - at);
        std::memcpy(lookup.room(n), bytes.data() + at, n);
        at += n;
        if (lookup.take(n, at == bytes.size()) || at == bytes.size()) {
            return;
        }
    }
}

void checkSame(const IniLookup& lookup, const std::vector<IniRead::Found>& expected) {
    check(lookup.decided(), "a lookup given the whole file has its answers");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const IniRead::Found& got = lookup.found()[i];
        check(got.decided && got.keyFound == expected[i].keyFound && got.value == expected[i].value,
              "a lookup in parts answers as the whole file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t partByte = input.byte();
    const std::string section = input.text(40);
    const std::vector<std::string> idents{input.text(40), input.text(40)};
    const std::string bytes = input.rest();
    const std::size_t part = partByte == 0 ? bytes.size() + 1 : partByte;

    const std::vector<IniRead::Found> expected = IniRead::findAll(bytes, section, idents);
    IniLookup lookup(section, idents);
    feed(lookup, bytes, part);
    checkSame(lookup, expected);
    lookup.restart();
    feed(lookup, bytes, part == 1 ? 3 : 1);
    checkSame(lookup, expected);
    return 0;
}
