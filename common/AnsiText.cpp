#include "common/AnsiText.h"

#include "ini/Win1252.h"

#include "app/PathName.h"

namespace AnsiText {

QString toQString(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        text.append(
            QChar(static_cast<char16_t>(Win1252::toUnicode(static_cast<unsigned char>(c)))));
    }
    return text;
}

std::string fromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        unsigned char byte = '?';
        if (!c.isSurrogate()) {
            Win1252::fromUnicode(c.unicode(), byte);
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

bool canEncode(const QString& text) {
    for (QChar c : text) {
        unsigned char byte = 0;
        if (c.isSurrogate() || !Win1252::fromUnicode(c.unicode(), byte)) {
            return false;
        }
    }
    return true;
}

std::string pathBytes(const QString& path) {
    return PathName::toBytes(path);
}

}  // namespace AnsiText
