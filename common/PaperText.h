#pragma once

#include <QString>

#include <string>

// Conversion between the texts of papers (UTF-8, whatever the file's form) and the Unicode
// text of the user interface.
namespace PaperText {

QString toQString(const std::string& utf8);
std::string fromQString(const QString& text);

}  // namespace PaperText
