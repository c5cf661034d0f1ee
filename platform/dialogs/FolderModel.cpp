#include "dialogs/FolderModel.h"

#include "dialogs/StyleIcons.h"

#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

FolderModel::FolderModel(QObject* parent)
    : QAbstractListModel(parent),
      m_folderIcon(StyleIcons::folder()),
      m_fileIcon(StyleIcons::file()) {}

void FolderModel::setListing(const QString& folder, FolderEntries::Listing listing) {
    beginResetModel();
    m_folder = folder;
    m_folders = static_cast<int>(listing.folders.size());
    m_names = std::move(listing.folders);
    m_names.insert(m_names.end(), std::make_move_iterator(listing.files.begin()),
                   std::make_move_iterator(listing.files.end()));
    endResetModel();
}

int FolderModel::rowOf(const QString& name) const {
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            // A name that is all UTF-8 comes back shared, without a copy.
            return PathName::display(name(index.row()));
        case Qt::DecorationRole:
            return isFolder(index.row()) ? m_folderIcon : m_fileIcon;
        default:
            return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return isFolder(index.row()) ? flags | Qt::ItemIsEditable : flags;
}

bool FolderModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !isFolder(index.row())) {
        return false;
    }
    const QString& old = name(index.row());
    const QString wanted = value.toString();
    if (wanted == PathName::display(old)) {
        return false;
    }
    const bool named =
        !wanted.isEmpty() && !wanted.contains(u'/') && wanted != u"."_s && wanted != u".."_s &&
        renameat2(AT_FDCWD, PathName::toBytes(FolderPath::join(m_folder, old)).c_str(), AT_FDCWD,
                  PathName::toBytes(FolderPath::join(m_folder, wanted)).c_str(),
                  RENAME_NOREPLACE) == 0;
    if (!named) {
        emit renameRefused(wanted);
        return false;
    }
    emit renamed(wanted);
    return true;
}
