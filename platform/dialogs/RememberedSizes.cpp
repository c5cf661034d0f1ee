#include "dialogs/RememberedSizes.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

QSize RememberedSizes::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (option.font != m_font || option.decorationSize != m_decoration || style != m_style) {
        m_sizes.clear();
        m_font = option.font;
        m_decoration = option.decorationSize;
        m_style = style;
    }
    const QString name = index.data(Qt::DisplayRole).toString();
    const auto known = m_sizes.constFind(name);
    if (known != m_sizes.constEnd()) {
        return *known;
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(name, size);
    return size;
}
