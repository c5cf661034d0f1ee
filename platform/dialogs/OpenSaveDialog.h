#pragma once

#include "dialogs/FileDialog.h"
#include "dialogs/NameFilter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class FolderModel;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListView;
class QListWidget;
class QModelIndex;
class QToolButton;

// The open or save dialog: the folder's subfolders and the files its filter wants, read with
// readdir and nothing more for each entry, so that a folder of 20,000 papers lists at once.
// Names keep every byte (PathName): a folder whose name is not UTF-8 can be browsed like any
// other, and chosenPath() reaches the very file. Open wants an existing file, Save asks before
// replacing one, and both want an existing folder; each refusal keeps the dialog open.
class OpenSaveDialog : public QDialog {
    Q_OBJECT

public:
    OpenSaveDialog(QWidget* parent, FileDialog::Kind kind, const QString& filter,
                   const QString& defaultSuffix);

    FileDialog::Kind kind() const { return m_kind; }
    const QString& filter() const { return m_filterText; }
    const QString& defaultSuffix() const { return m_suffix; }

    // The folder listed (absolute, clean). Setting it lists that folder, or its nearest parent
    // that exists, and notes the one before for Back.
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // The file accepted, every byte as the folder holds it; empty until then.
    const QString& chosenPath() const { return m_chosen; }

    // Takes what "File name:" holds: moves to a folder it names, or checks and accepts a file.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (OpenSaveDialog.cpp).
    QWidget* makeLookInRow();
    QWidget* makePlaces();
    QWidget* makeList();
    void orderTabs();
    QWidget* makeNameRows();
    void connectParts();
    void showFolder(const QString& folder);
    void fillLookIn();

    // Moves and the list (OpenSaveDialogMoves.cpp).
    void goBack();
    void goUp();
    void makeNewFolder();
    void folderRenamed(const QString& name);
    void renameRefused(const QString& name);
    void rowSelected(const QModelIndex& index);
    void rowActivated(const QModelIndex& index);
    bool listKey(int key);
    void lookInChosen(int item);
    void placeChosen(int row);
    void updateButtons();

    // Accepting (OpenSaveDialogAccept.cpp).
    QString typedPath() const;
    bool movedInto(const QString& path);
    bool folderExists(const QString& folder);
    bool mayOpen(const QString& path);
    bool mayReplace(const QString& path);

    FileDialog::Kind m_kind;
    QString m_filterText;
    NameFilter m_filter;
    QString m_suffix;
    QString m_folder;
    QStringList m_history;        // the folders before, for Back
    QString m_selected;           // the name of the row selected last, every byte kept
    bool m_folderPicked = false;  // that row is a folder, and nothing was typed since
    QString m_chosen;

    FolderModel* m_model;
    QComboBox* m_lookIn = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_toParent = nullptr;
    QToolButton* m_newFolder = nullptr;
    QListWidget* m_places = nullptr;
    QListView* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
