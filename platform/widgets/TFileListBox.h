#pragma once

#include "widgets/ListFill.h"

#include <QListView>
#include <QString>

#include <optional>
#include <vector>

class FileListModel;
class TDirectoryListBox;

// The files of one folder whose names match a mask, sorted, each with an icon, one
// selectable at a time. It raises changed() whenever the selected row changes, after
// every refill (with nothing selected) and when a file is selected from a path.
// Names keep their bytes (PathName): a row shows its name with U+FFFD for each byte that is
// not UTF-8, and FileName() gives the path that reaches the very file.
class TFileListBox : public QListView {
    Q_OBJECT

public:
    // Lists the current folder through the mask at once, or (ListFill::Later) lists nothing
    // until the linked folder list fills it.
    explicit TFileListBox(QWidget* parent = nullptr, const QString& mask = QStringLiteral("*.*"),
                          ListFill fill = ListFill::Now);

    // Masks like "*.qqq", several separated by ";"; letter case does not count.
    QString Mask() const { return m_mask; }
    void setMask(const QString& mask);
    // The mask becomes this one file name, taken as it stands: no character in it is a
    // wildcard or a separator, and letter case counts. Refills like setMask.
    void setMaskToName(const QString& fileName);
    bool matchesMask(const QString& fileName) const;

    // The folder listed. Setting it refills the list and makes it the current folder.
    QString Directory() const { return m_directory; }
    void setDirectory(const QString& folder);

    // The full path of the selected file, or empty text when none is selected.
    QString FileName() const;
    // Moves the linked lists to the file's folder, refills and selects the file. A path
    // that names no existing file throws EVezuError and leaves the list as it was; a file
    // that the list does not show (hidden, or left out by the mask) throws EVezuError after
    // the move, with nothing selected.
    void setFileName(const QString& path);

    // The rows: how many there are, and the name a row (0 to count() - 1) stands for, every
    // byte kept.
    int count() const;
    QString itemName(int row) const;
    // The current row, or -1; setting it selects that row alone, as a click does.
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    void changed();

private:
    friend class TDirectoryListBox;
    void setMaskPatterns(const QString& mask);
    std::vector<QString> readMatching(const QString& folder) const;
    void refill();
    // Shows these names of the folder, read by the linked folder list: no second reading.
    // sorted: the names come in the order sortNames gives.
    void showFolder(const QString& folder, std::vector<QString> names, bool sorted);
    void fill(std::vector<QString> names, bool sorted = false);

    FileListModel* m_model;
    TDirectoryListBox* m_dirList = nullptr;
    QString m_mask;
    std::vector<QString> m_patterns;     // the mask's parts, case-folded
    std::optional<QString> m_nameAlone;  // set by setMaskToName
    QString m_directory;
    bool m_filled = false;  // a reading of m_directory is shown
};
