#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QString>
#include <QVariant>

#include <vector>

// The rows of a file list: each name held once, as read (every byte kept, PathName), with
// the text to show made only when a row is drawn or read (U+FFFD for each byte that is not
// UTF-8), and one icon for every row. A row costs its name and nothing more, so a folder of
// 20,000 papers costs little more than its names.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    FileListModel(const QIcon& icon, QObject* parent);

    // Replaces every row at once, in the order given.
    void setNames(std::vector<QString> names);
    const QString& name(int row) const { return m_names[static_cast<std::size_t>(row)]; }
    // The row of the name, compared byte for byte, or -1.
    int rowOf(const QString& name) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<QString> m_names;
    QVariant m_icon;
};
