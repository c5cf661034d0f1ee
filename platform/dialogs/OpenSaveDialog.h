#pragma once

#include "dialogs/FileDialog.h"
#include "dialogs/NameFilter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class FolderListing;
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
//
// The folder the dialog opens on is read on a thread from the moment the dialog is made, so a
// big folder never holds its first frame back: a listing in by then shows in that frame, a
// later one fills the list when it comes. What the user does meanwhile needs no list (typed
// names are checked on the file system); a move reads the new folder at once and drops the
// listing still being read.
class OpenSaveDialog : public QDialog {
    Q_OBJECT

public:
    // folder, when given, is listed as setFolder lists it, but on a thread.
    OpenSaveDialog(QWidget* parent, FileDialog::Kind kind, const QString& filter,
                   const QString& defaultSuffix, const QString& folder = QString());
    ~OpenSaveDialog() override;

    FileDialog::Kind kind() const { return m_kind; }
    const QString& filter() const { return m_filterText; }
    const QString& defaultSuffix() const { return m_suffix; }

    // The folder listed (absolute, clean). Setting it lists that folder, or its nearest parent
    // that exists, and notes the one before for Back.
    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder);
    // The file accepted, every byte as the folder holds it; empty until then.
    const QString& chosenPath() const { return m_chosen; }
    // The list holds the folder's entries (false while they are still being read).
    bool isListed() const { return !m_pending; }

    // Takes what "File name:" holds: moves to a folder it names, or checks and accepts a file.
    void accept() override;

signals:
    // The list has taken the entries of folder(), read then or on the thread.
    void listed();

protected:
    void showEvent(QShowEvent* event) override;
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

    // The listing on the thread (OpenSaveDialogListing.cpp).
    void startListing(const QString& folder);
    void moveTo(const QString& folder);
    void listingArrived(std::uint64_t generation);
    void takePending();
    void retirePending();

    // Moves and the list (OpenSaveDialogMoves.cpp).
    void goBack();
    void goUp();
    void makeNewFolder();
    void folderRenamed(const QString& name);
    void renameRefused(const QString& name);
    QModelIndex selectName(const QString& name);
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

    std::uint64_t m_generation = 0;                         // one more for each folder listed
    std::unique_ptr<FolderListing> m_pending;               // reading folder() for the list
    std::vector<std::unique_ptr<FolderListing>> m_retired;  // dropped, maybe still reading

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
