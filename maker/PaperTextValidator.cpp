#include "maker/PaperTextValidator.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Every line break, CR LF counted as one, becomes one blank; the cursor keeps its place.
void joinLines(QString& text, int& pos) {
    QString joined;
    joined.reserve(text.size());
    int newPos = pos;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            if (i < pos) {
                --newPos;
            }
            continue;
        }
        joined.append(isLineBreak(text[i]) ? QChar(u' ') : text[i]);
    }
    text = joined;
    pos = newPos;
}

// One character as the text holds it: a pair of surrogates or a single unit.
qsizetype characterLength(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

// A paper stores every character but NUL, where a stored value ends, and a lone surrogate,
// which no Unicode form can hold.
bool isStorable(QStringView character) {
    const bool nul = character.size() == 1 && character[0] == QChar(u'\0');
    const bool lone = character.size() == 1 && character[0].isSurrogate();
    return !nul && !lone;
}

}  // namespace

QString PaperTextValidator::unstorable(const QString& text) {
    QString found;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        const QString character = text.mid(i, length);
        if (!isStorable(character) && !found.contains(character)) {
            found += character;
        }
        i += length;
    }
    return found;
}

QString PaperTextValidator::storable(const QString& text, int& pos) {
    QString kept;
    kept.reserve(text.size());
    int newPos = pos;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = characterLength(text, i);
        if (isStorable(QStringView(text).mid(i, length))) {
            kept += text.mid(i, length);
        } else if (i < pos) {
            newPos -= static_cast<int>(std::min<qsizetype>(length, pos - i));
        }
        i += length;
    }
    pos = newPos;
    return kept;
}

QValidator::State PaperTextValidator::validate(QString& input, int& pos) const {
    joinLines(input, pos);
    const QString refused = unstorable(input);
    if (refused.isEmpty()) {
        return Acceptable;
    }
    if (m_onRefused) {
        m_onRefused(refused);
    }
    return Invalid;
}
