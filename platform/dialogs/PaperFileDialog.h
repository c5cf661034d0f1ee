#pragma once

#include "dialogs/FileDialog.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QIcon>

// Icons from the style, one for folders and one for files, shared by every entry and every
// dialog. Qt's own provider asks the MIME database about each file, which made a folder of
// 20,000 papers take eight times as long to list. The type texts ("QQQ File" for the
// suffix given, "Folder") are made once too.
class SharedFileIcons : public QAbstractFileIconProvider {
public:
    explicit SharedFileIcons(const QString& suffix);
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QString m_folderType;
    QString m_fileType;
    QString m_suffix;
    QString m_suffixType;
};

// The open or save dialog for papers: Qt's widget dialog with the papers' filter, suffix and
// checks. Qt holds names as text, and a name that is not UTF-8 comes back from it with
// U+FFFD; chosenPath() is the path of the real file, every byte as the folder holds it.
class PaperFileDialog : public QFileDialog {
public:
    PaperFileDialog(QWidget* parent, FileDialog::Kind kind, const QString& filter,
                    const QString& defaultSuffix);
    void accept() override;
    const QString& chosenPath() const { return m_chosen; }

private:
    bool mayReplace(const QString& path);

    FileDialog::Kind m_kind;
    SharedFileIcons m_icons;
    QString m_chosen;
};

// The real path behind a path as Qt shows it: each part that names nothing as it stands is
// matched against the folder's entries as they would show. A part that matches nothing is
// kept as it is (a new file's name).
QString RealPathOf(const QString& shownPath);
