#include "ini/TIniFile.h"

#include "ini/IniText.h"
#include "ini/IntegerText.h"
#include "files/SafeFile.h"
#include "ini/VezuError.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// Enough for the topic and the first questions of a paper, so that reading them does not
// read the whole file.
constexpr std::size_t kFirstReadBytes = 8192;

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

std::string valueText(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    return std::string(value.substr(0, TIniFile::kMaxValueLength));
}

// A line break inside a value would start new keys or sections in the file.
std::string oneLine(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return value;
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : m_fileName(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    SafeFile::FileText file;
    if (file.open(m_fileName) != SafeFile::ReadResult::Ok || !file.readUpTo(kFirstReadBytes)) {
        return defaultValue;
    }
    IniText::Location loc =
        IniText::locate(withoutByteOrderMark(file.text()), section, ident, file.complete());
    if (!loc.decided) {
        if (!file.readUpTo(SIZE_MAX)) {
            return defaultValue;
        }
        loc = IniText::locate(withoutByteOrderMark(file.text()), section, ident, true);
    }
    return loc.keyFound ? valueText(loc.value) : defaultValue;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
    std::string text = ReadString(section, ident, "");
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.replace(0, 2, "$");
    }
    int32_t value = 0;
    return TryTextToInt32(text, value) ? value : defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    const EIniFileException failure("Unable to write to " + m_fileName);
    if (!SafeFile::mayWrite(m_fileName)) {
        throw failure;
    }
    std::string content;
    {
        SafeFile::FileText file;
        const SafeFile::ReadResult read = file.open(m_fileName);
        if (read == SafeFile::ReadResult::Failed ||
            (read == SafeFile::ReadResult::Ok && !file.readUpTo(SIZE_MAX))) {
            throw failure;
        }
        const std::string_view body = withoutByteOrderMark(file.text());
        content = IniText::withValue(body, section, ident, oneLine(value));
        content.insert(0, file.text().substr(0, file.text().size() - body.size()));
    }
    if (!SafeFile::replace(m_fileName, content)) {
        throw failure;
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}
