#pragma once

#include "folders/FolderEntries.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <vector>

// The rows of a dialog's list: the subfolders of one folder, then the files that its filter
// wants, each part sorted as the file lists sort. Each name is held once, as read (every byte
// kept, PathName), its shown text made only when a row is drawn or read, so a folder of
// 20,000 papers costs its reading and its names and nothing more. A folder that cannot be
// read gives no rows. Folders' rows can be renamed (a new folder is named so).
class FolderModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FolderModel(QObject* parent);

    // Replaces every row at once with the folder's entries, each part sorted
    // (FolderListing::readSorted).
    void setListing(const QString& folder, FolderEntries::Listing listing);

    const QString& name(int row) const { return m_names[static_cast<std::size_t>(row)]; }
    bool isFolder(int row) const { return row < m_folders; }
    // The row of the name, compared byte for byte, or -1.
    int rowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A folder's row takes a new name: the folder is renamed, never over another entry.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void renamed(const QString& name);
    void renameRefused(const QString& name);

private:
    QString m_folder;
    std::vector<QString> m_names;  // the folders, then the files
    int m_folders = 0;
    QVariant m_folderIcon;
    QVariant m_fileIcon;
};
