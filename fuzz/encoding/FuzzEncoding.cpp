// The decoder of the three forms a paper may take, on any bytes: what it decodes is UTF-8;
// a file valid in its form encodes back to the same bytes; of any other file the part it
// took encodes back to the file's first bytes; decoding a file's first part gives the first
// part of the whole file's text; and the engine never writes into a file that is not valid.
#include "FuzzSupport.h"

#include "ini/IniEncoding.h"
#include "ini/TIniFile.h"
#include "ini/VezuError.h"

#include <cstdint>
#include <string>

namespace {

using FuzzSupport::check;
using IniEncoding::Form;

bool isUtf8(const std::string& text) {
    IniEncoding::Text again;
    return IniEncoding::decode("\xEF\xBB\xBF" + text, again) && again.body == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniEncoding::Text text;
    const bool valid = IniEncoding::decode(bytes, text);
    check(text.form == IniEncoding::formOf(bytes), "the form is the file's mark");
    check(isUtf8(text.body), "decoded text is UTF-8");
    const std::string back = IniEncoding::encode(text);
    if (valid) {
        check(back == bytes, "a valid file encodes back to its bytes");
    } else {
        check(text.form != Form::Ansi, "every ANSI file is valid");
        check(bytes.starts_with(back), "what was taken is the file's start");
    }
    for (std::size_t cut : {size / 3, size / 2, size - size / 4}) {
        IniEncoding::Text part;
        IniEncoding::decode(bytes.substr(0, cut), part, false);
        if (IniEncoding::formOf(bytes.substr(0, cut)) == text.form) {
            check(text.body.starts_with(part.body), "a first part decodes to the text's start");
        }
    }
    check(IniEncoding::prefix(text.body, 7).size() <= text.body.size(), "a prefix is shorter");

    const std::string path = FuzzSupport::ScratchFolder::path() + "/paper.qqq";
    FuzzSupport::writeFile(path, bytes);
    TIniFile paper(path);
    paper.SetUnicodeWhenNeeded();
    bool written = true;
    try {
        paper.WriteString("Main", "Topic",
                          "\xC5\x81\xC3\xB3"
                          "d\xC5\xBA");
    } catch (const EIniFileException&) {
        written = false;
    }
    check(written == valid, "a file is written into exactly when it is valid");
    if (!valid) {
        check(FuzzSupport::readFile(path) == bytes, "a file that is not valid stays as it was");
    } else {
        check(paper.ReadString("Main", "Topic", "") ==
                  "\xC5\x81\xC3\xB3"
                  "d\xC5\xBA",
              "a written text reads back");
    }
    return 0;
}
