#include "PaperTextValidator.h"

#include "AnsiText.h"

namespace {

bool isLineBreak(QChar c) {
    return c == '\r' || c == '\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Every line break, CR LF counted as one, becomes one blank; the cursor keeps its place.
void joinLines(QString& text, int& pos) {
    QString joined;
    joined.reserve(text.size());
    int newPos = pos;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            if (i < pos) {
                --newPos;
            }
            continue;
        }
        joined.append(isLineBreak(text[i]) ? QChar(' ') : text[i]);
    }
    text = joined;
    pos = newPos;
}

}  // namespace

QValidator::State PaperTextValidator::validate(QString& input, int& pos) const {
    joinLines(input, pos);
    return AnsiText::canEncode(input) ? Acceptable : Invalid;
}
