#pragma once

#include <QString>

#include <vector>

// A dialog's filter, as "Question Files (*.qqq)": the masks in the parentheses (separated by
// blanks or ";"), or the whole text when it has none. A name passes when it matches any mask,
// letter case not counting.
class NameFilter {
public:
    explicit NameFilter(const QString& filter);

    bool matches(const QString& name) const;

private:
    std::vector<QString> m_masks;  // case-folded
};
