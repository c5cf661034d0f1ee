#include "ini/TIniFile.h"

#include "ini/IniEncoding.h"
#include "ini/IniRead.h"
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

std::string valueText(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    return std::string(IniEncoding::prefix(value, TIniFile::kMaxValueLength));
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

IniEncoding::Form TIniFile::Form() const {
    std::string start;
    bool complete = false;
    SafeFile::readStart(m_fileName, 3, start, complete);
    return IniEncoding::formOf(start);
}

void TIniFile::widen(IniEncoding::Form& form, const std::string& value) const {
    if (m_unicodeWhenNeeded && !IniEncoding::fits(value, form)) {
        form = IniEncoding::Form::Utf16Le;
    }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    SafeFile::FileText file;
    if (file.open(m_fileName) != SafeFile::ReadResult::Ok || !file.readUpTo(kFirstReadBytes)) {
        return defaultValue;
    }
    IniRead::Found found = IniRead::find(file.text(), section, ident, file.complete());
    if (!found.decided) {
        if (!file.readUpTo(SIZE_MAX)) {
            return defaultValue;
        }
        found = IniRead::find(file.text(), section, ident, true);
    }
    return found.keyFound ? valueText(found.value) : defaultValue;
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
        IniEncoding::Text text;
        if (!IniEncoding::decode(file.text(), text)) {
            throw failure;  // bytes its form does not allow: never written into
        }
        text.body =
            IniText::withValue(text.body, section, ident, oneLine(value), IniText::Letters::Utf8);
        widen(text.form, value);
        content = IniEncoding::encode(text);
    }
    if (!SafeFile::replace(m_fileName, content)) {
        throw failure;
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}
