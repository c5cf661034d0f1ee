#include "folders/FileMask.h"

namespace FileMask {

namespace {

// ASCII, nearly every character of a paper's name, folds without a call into Qt.
QChar folded(QChar c) {
    const char16_t unit = c.unicode();
    if (unit < 0x80) {
        return QChar(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit);
    }
    return c.toCaseFolded();
}

// "*" and then no wildcard ("*.qqq"): the name's end alone decides, compared once.
bool isStarThenText(const QString& pattern) {
    if (pattern.isEmpty() || pattern[0] != u'*') {
        return false;
    }
    for (qsizetype p = 1; p < pattern.size(); ++p) {
        if (pattern[p] == u'*' || pattern[p] == u'?') {
            return false;
        }
    }
    return true;
}

bool endsWithText(const QString& pattern, const QString& name) {
    const qsizetype length = pattern.size() - 1;
    if (name.size() < length) {
        return false;
    }
    const qsizetype start = name.size() - length;
    for (qsizetype k = 0; k < length; ++k) {
        if (pattern[k + 1] != folded(name[start + k])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Greedy with one point of return.
bool matches(const QString& pattern, const QString& name) {
    if (isStarThenText(pattern)) {
        return endsWithText(pattern, name);
    }
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starAt = -1;
    qsizetype resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == folded(name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace FileMask
