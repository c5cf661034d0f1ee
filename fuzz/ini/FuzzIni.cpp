// The INI engine through TIniFile, on a paper made from the input: every key of the file
// reads as the reading rules give it (read here line by line, without the engine); a value
// written reads back by the rules (line breaks as blanks, blanks and matching quotes
// dropped, cut at a NUL and at 2047 characters); an integer written reads back; a write
// changes no other key and no line but the one it sets or adds; and no read throws,
// whatever the file holds.
//
// Names, values and the paper's text are Windows-1252 here, written to the file in one of
// its three forms and handed to the engine as UTF-8, so that one model holds for every form.
//
// Input: a flags byte (bit 0: the file is Unicode, UTF-8 or UTF-16LE by bit 0 of the
// integer; bits 1-2: comment lines put before (1) or after (2) the text, bits 3-7 of them
// in steps of 700 bytes, so that keys lie beyond the first 8 KB that a read looks at first),
// the section, the key, the value (see FuzzInput::text), four bytes of an integer, and the
// rest: the text of the paper.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "ini/IniEncoding.h"
#include "ini/TIniFile.h"
#include "ini/VezuError.h"
#include "ini/Win1252.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using FuzzSupport::check;

constexpr std::size_t kMaxProbes = 64;
constexpr char kMissing[] = "\x01missing";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isBreak(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// A name that the writer stores so that a reader finds it again: one line, no blanks around
// it, and nothing that makes its line a comment, a section header or another key. The
// programs only write such names.
std::string usableName(std::string name, bool isKey) {
    for (char& c : name) {
        if (isBreak(c) || (!isKey && c == ']') || (isKey && c == '=')) {
            c = '_';
        }
    }
    name = std::string(trim(name));
    if (isKey && !name.empty() && (name.front() == ';' || name.front() == '[')) {
        name.front() = '_';
    }
    return name;
}

// What a read gives back for a written value, by the rules of the README.
std::string readBack(std::string value) {
    for (char& c : value) {
        if (isBreak(c)) {
            c = ' ';
        }
    }
    std::string_view v = unquoted(trim(value));
    v = v.substr(0, v.find('\0'));
    return std::string(v.substr(0, TIniFile::kMaxValueLength));
}

std::string asciiUpper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// The section and key names a file holds, found line by line without the engine.
void namesIn(std::string_view text, std::vector<std::string>& sections,
             std::vector<std::string>& keys) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !isBreak(text[end])) {
            ++end;
        }
        const std::string_view line = trim(text.substr(pos, end - pos));
        const std::size_t close = line.find(']');
        const std::size_t eq = line.find('=');
        if (line.starts_with('[') && close != std::string_view::npos) {
            sections.emplace_back(trim(line.substr(1, close - 1)));
        } else if (!line.empty() && line.front() != ';' && eq != std::string_view::npos) {
            keys.emplace_back(trim(line.substr(0, eq)));
        }
        pos = end + 1;
    }
}

// What a read gives by the reading rules, found here line by line: the first section of the
// name, in it the first key line of the name, its value without blanks and quotes, up to a
// NUL and at most 2047 characters.
std::string modelRead(std::string_view text, const std::string& section, const std::string& key) {
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !isBreak(text[end])) {
            ++end;
        }
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        const std::size_t close = line.find(']');
        const std::size_t eq = line.find('=');
        if (line.starts_with('[') && close != std::string_view::npos) {
            if (inSection) {
                break;
            }
            inSection = Win1252::equalsIgnoreCase(trim(line.substr(1, close - 1)), section);
        } else if (inSection && !line.empty() && line.front() != ';' &&
                   eq != std::string_view::npos &&
                   Win1252::equalsIgnoreCase(trim(line.substr(0, eq)), key)) {
            std::string_view value = unquoted(trim(line.substr(eq + 1)));
            value = value.substr(0, value.find('\0'));
            return std::string(value.substr(0, TIniFile::kMaxValueLength));
        }
    }
    return kMissing;
}

struct Probe {
    std::string section;
    std::string key;
    std::string value;
};

bool sameKey(const Probe& probe, const std::string& section, const std::string& key) {
    return Win1252::equalsIgnoreCase(probe.section, section) &&
           Win1252::equalsIgnoreCase(probe.key, key);
}

std::string readString(const TIniFile& ini, const std::string& section, const std::string& key) {
    try {
        return IniEncoding::utf8ToAnsi(ini.ReadString(IniEncoding::ansiToUtf8(section),
                                                      IniEncoding::ansiToUtf8(key), kMissing));
    } catch (...) {
        check(false, "reading never throws");
    }
    return {};
}

int32_t readInteger(const TIniFile& ini, const std::string& section, const std::string& key) {
    try {
        return ini.ReadInteger(IniEncoding::ansiToUtf8(section), IniEncoding::ansiToUtf8(key), -1);
    } catch (...) {
        check(false, "reading never throws");
    }
    return 0;
}

void write(TIniFile& ini, const std::string& section, const std::string& key,
           const std::string* text, int32_t number) {
    try {
        const std::string s = IniEncoding::ansiToUtf8(section);
        const std::string k = IniEncoding::ansiToUtf8(key);
        if (text != nullptr) {
            ini.WriteString(s, k, IniEncoding::ansiToUtf8(*text));
        } else {
            ini.WriteInteger(s, k, number);
        }
    } catch (const EIniFileException&) {
        check(false, "a paper in a private folder can be written");
    }
}

// Every key of the file's sections and of the written section, with its value now.
std::vector<Probe> probesOf(const TIniFile& ini, std::string_view text, const std::string& section,
                            const std::string& key) {
    std::vector<std::string> sections{section};
    std::vector<std::string> keys{key};
    namesIn(text, sections, keys);
    std::vector<Probe> probes;
    for (const std::string& s : sections) {
        for (const std::string& k : keys) {
            if (probes.size() < kMaxProbes) {
                probes.push_back({s, k, readString(ini, s, k)});
                check(probes.back().value == modelRead(text, s, k),
                      "a read gives what the reading rules give");
            }
        }
    }
    return probes;
}

// Outside the line that a write sets or adds, every byte stays: what differs between the old
// and the new text lies within one line of the old.
bool changesOneLine(std::string_view before, std::string_view after) {
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (prefix + suffix < shorter &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view changed = before.substr(prefix, before.size() - prefix - suffix);
    return changed.find_first_of("\r\n") == std::string_view::npos;
}

std::string paperText(uint8_t flags, std::string text) {
    const std::size_t padding = static_cast<std::size_t>(flags >> 3) * 700;
    std::string comments;
    while (comments.size() < padding) {
        comments += "; a comment line that moves the keys after it past the first read\r\n";
    }
    if ((flags & 6) == 2) {
        text.insert(0, comments);
    } else if ((flags & 6) == 4) {
        text += comments;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t flags = input.byte();
    const std::string rawSection = input.text(40);
    const std::string rawKey = input.text(40);
    const std::string value = input.text(2200);
    int32_t number = 0;
    for (int i = 0; i < 4; ++i) {
        number = static_cast<int32_t>(static_cast<uint32_t>(number) << 8 | input.byte());
    }
    const std::string before = paperText(flags, input.rest());
    IniEncoding::Form form = IniEncoding::Form::Ansi;
    if ((flags & 1) != 0) {
        form = (number & 1) != 0 ? IniEncoding::Form::Utf16Le : IniEncoding::Form::Utf8;
    } else if (IniEncoding::formOf(before) != IniEncoding::Form::Ansi) {
        return 0;  // such an ANSI text would read as a Unicode file: none is written so
    }

    const std::string path = FuzzSupport::ScratchFolder::path() + "/paper.qqq";
    FuzzSupport::writeFile(path, IniEncoding::encode({form, IniEncoding::ansiToUtf8(before)}));
    TIniFile ini(path);
    readString(ini, rawSection, rawKey);
    readInteger(ini, rawSection, rawKey);

    const std::string section = usableName(rawSection, false);
    const std::string key = usableName(rawKey, true);
    const std::vector<Probe> probes = probesOf(ini, before, section, key);

    write(ini, section, key, &value, 0);
    const std::string afterBytes = FuzzSupport::readFile(path);
    check(IniEncoding::formOf(afterBytes) == form, "a write keeps the file's form");
    IniEncoding::Text afterText;
    check(IniEncoding::decode(afterBytes, afterText), "a write leaves a valid file");
    const std::string after = IniEncoding::utf8ToAnsi(afterText.body);
    check(changesOneLine(before, after), "a write changes only the line of its key");
    check(readString(ini, section, key) == readBack(value), "a written value reads back");
    check(readString(ini, asciiUpper(section), asciiUpper(key)) == readBack(value),
          "names match without regard to case");
    for (const Probe& probe : probes) {
        if (!sameKey(probe, section, key)) {
            check(readString(ini, probe.section, probe.key) == probe.value,
                  "a write changes no other key");
        }
    }

    write(ini, section, key, nullptr, number);
    check(readInteger(ini, section, key) == number, "a written integer reads back");
    check(readString(ini, section, key) == std::to_string(number),
          "an integer is written in plain decimal");
    return 0;
}
