#pragma once

#include "widgets/ListFill.h"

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
    // Shows the current folder at once, or (ListFill::Later) nothing until fillOnce or
    // setDirectory.
    explicit TDirectoryListBox(QWidget* parent = nullptr, ListFill fill = ListFill::Now);

    // Links the file list that shows the files of this list's folder. A list that waits for
    // its first reading leaves the file list to it.
    void setFileList(TFileListBox* fileList);
    // A list that shows no folder yet shows its folder now, and the linked file list its
    // files, from one reading; a list that shows one already is left as it is.
    void fillOnce();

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
    void refill(std::vector<QString> subfolders, bool sorted = false);
    void open(QTreeWidgetItem* item);

    TDriveComboBox* m_drive = nullptr;
    TFileListBox* m_fileList = nullptr;
    QString m_directory;
    bool m_filled = false;  // a reading of m_directory is shown
};
