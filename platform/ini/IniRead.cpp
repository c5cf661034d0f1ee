#include "ini/IniRead.h"

#include "ini/IniEncoding.h"
#include "ini/IniText.h"

namespace IniRead {

Found find(std::string_view bytes, std::string_view section, std::string_view ident, bool whole) {
    Found found;
    if (IniEncoding::formOf(bytes) == IniEncoding::Form::Ansi) {
        // Looked up in the bytes as they are, so reading an ANSI paper converts one value.
        if (!IniEncoding::fits(section, IniEncoding::Form::Ansi) ||
            !IniEncoding::fits(ident, IniEncoding::Form::Ansi)) {
            found.decided = true;
            return found;
        }
        const IniText::Location loc =
            IniText::locate(bytes, IniEncoding::utf8ToAnsi(section), IniEncoding::utf8ToAnsi(ident),
                            whole, IniText::Letters::Ansi);
        found.decided = loc.decided;
        found.keyFound = loc.keyFound;
        if (loc.keyFound) {
            found.value = IniEncoding::ansiToUtf8(loc.value);
        }
        return found;
    }
    IniEncoding::Text text;
    bool valid = false;
    std::string_view body;
    if (IniEncoding::formOf(bytes) == IniEncoding::Form::Utf8) {
        body = IniEncoding::utf8Body(bytes, whole, valid);  // looked up where it lies
    } else {
        valid = IniEncoding::decode(bytes, text, whole);
        body = text.body;
    }
    const IniText::Location loc =
        IniText::locate(body, section, ident, whole || !valid, IniText::Letters::Utf8);
    found.decided = loc.decided;
    found.keyFound = loc.keyFound;
    if (loc.keyFound) {
        found.value.assign(loc.value);
    }
    return found;
}

std::vector<Found> findAll(std::string_view bytes, std::string_view section,
                           const std::vector<std::string>& idents) {
    std::vector<Found> found;
    if (IniEncoding::formOf(bytes) == IniEncoding::Form::Ansi) {
        for (const std::string& ident : idents) {
            found.push_back(find(bytes, section, ident, true));
        }
        return found;
    }
    IniEncoding::Text text;
    bool valid = false;
    std::string_view body;
    if (IniEncoding::formOf(bytes) == IniEncoding::Form::Utf8) {
        body = IniEncoding::utf8Body(bytes, true, valid);
    } else {
        IniEncoding::decode(bytes, text, true);
        body = text.body;
    }
    for (const std::string& ident : idents) {
        const IniText::Location loc =
            IniText::locate(body, section, ident, true, IniText::Letters::Utf8);
        found.push_back({true, loc.keyFound, std::string(loc.keyFound ? loc.value : "")});
    }
    return found;
}

}  // namespace IniRead
