#include "ini/TIniFile.h"

#include "ini/IniEncoding.h"
#include "ini/IniRead.h"
#include "ini/IniText.h"
#include "ini/IntegerText.h"
#include "files/RollbackJournal.h"
#include "files/SafeFile.h"
#include "files/StableRead.h"
#include "ini/VezuError.h"
#include "files/WriteLock.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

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
    std::vector<std::string> values{defaultValue};
    ReadStrings(section, {ident}, values);
    return values[0];
}

void TIniFile::ReadStrings(const std::string& section, const std::vector<std::string>& idents,
                           std::vector<std::string>& values) const {
    std::string text;
    if (StableRead::read(m_fileName, text) != SafeFile::ReadResult::Ok) {
        return;
    }
    const std::vector<IniRead::Found> found = IniRead::findAll(text, section, idents);
    for (std::size_t i = 0; i < found.size() && i < values.size(); ++i) {
        if (found[i].keyFound) {
            values[i] = valueText(found[i].value);
        }
    }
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
    WriteStrings({{section, ident, value}});
}

// Under the lock: a journal a killed writer left is rolled back, the file read, the keys set
// in order and the result written once.
void TIniFile::WriteStrings(const std::vector<Key>& keys) {
    const EIniFileException failure("Unable to write to " + m_fileName);
    std::string target;
    if (!SafeFile::mayWriteTarget(m_fileName, target)) {
        throw failure;
    }
    const WriteLock lock(target);
    if (!lock.held() || !RollbackJournal::recover(target)) {
        throw failure;
    }
    // The status read with the file serves the write: nothing else changes it under the lock.
    std::string content;
    struct stat status {};
    bool exists = false;
    {
        SafeFile::FileText file;
        const SafeFile::ReadResult read = file.open(target);
        if (read == SafeFile::ReadResult::Failed ||
            (read == SafeFile::ReadResult::Ok &&
             (file.openedSize() > SafeFile::kMaxFileBytes || !file.readUpTo(SIZE_MAX)))) {
            throw failure;
        }
        content = file.text();
        exists = read == SafeFile::ReadResult::Ok;
        status = file.openedStatus();
    }
    IniEncoding::Text text;
    if (!IniEncoding::decode(content, text)) {
        throw failure;  // bytes its form does not allow: never written into
    }
    for (const Key& key : keys) {
        text.body = IniText::withValue(text.body, key.section, key.ident, oneLine(key.value),
                                       IniText::Letters::Utf8);
        widen(text.form, key.value);
    }
    if (!SafeFile::replaceHeld(target, IniEncoding::encode(text), exists ? &status : nullptr)) {
        throw failure;
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}
