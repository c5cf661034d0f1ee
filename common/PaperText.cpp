#include "common/PaperText.h"

namespace PaperText {

QString toQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string fromQString(const QString& text) {
    return text.toStdString();
}

}  // namespace PaperText
