#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

class QStyle;

// Qt's item delegate, remembering the size it measures for each name. The dialog's list view
// measures every entry of the folder to lay out its columns, and lays them out again after
// the sort and on each resize: some 2.5 µs of text shaping a name, each time. A name measures
// the same as long as the font, the icon size and the style stay the same; when one of them
// changes, every size is measured anew.
class RememberedSizes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QFont m_font;
    mutable QSize m_decoration;
    mutable const QStyle* m_style = nullptr;
};
