#pragma once

#include <QString>
#include <QTreeWidget>

#include <vector>

class TDriveComboBox;
class TFileListBox;

// A folder with its parents and its subfolders. Double click or Enter opens a folder; each
// refill makes the folder shown the current folder and refills the linked file list.
class TDirectoryListBox : public QTreeWidget {
    Q_OBJECT

public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // Links the file list that shows the files of this list's folder.
    void setFileList(TFileListBox* fileList);

    QString Directory() const { return m_directory; }
    // Shows the folder, or its nearest existing parent when it is gone.
    void setDirectory(const QString& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    friend class TDriveComboBox;
    std::vector<QString> readSubfolders() const;
    void refill(std::vector<QString> subfolders);
    void open(QTreeWidgetItem* item);

    TDriveComboBox* m_drive = nullptr;
    TFileListBox* m_fileList = nullptr;
    QString m_directory;
};
