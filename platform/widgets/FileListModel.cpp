#include "widgets/FileListModel.h"

#include "app/PathName.h"

#include <algorithm>

FileListModel::FileListModel(const QIcon& icon, QObject* parent)
    : QAbstractListModel(parent), m_icon(icon) {}

void FileListModel::setNames(std::vector<QString> names) {
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int FileListModel::rowOf(const QString& name) const {
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            // A name that is all UTF-8 comes back shared, without a copy.
            return PathName::display(name(index.row()));
        case Qt::DecorationRole:
            return m_icon;
        default:
            return {};
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
