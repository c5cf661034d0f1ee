#include "dialogs/NameFilter.h"

#include "folders/FileMask.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

NameFilter::NameFilter(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString masks =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    static const QRegularExpression separators(u"[\\s;]+"_s);
    for (const QString& mask : masks.split(separators, Qt::SkipEmptyParts)) {
        m_masks.push_back(mask.toCaseFolded());
    }
}

bool NameFilter::matches(const QString& name) const {
    return std::any_of(m_masks.cbegin(), m_masks.cend(),
                       [&name](const QString& mask) { return FileMask::matches(mask, name); });
}
