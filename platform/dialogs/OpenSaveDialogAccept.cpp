// What Open or Save does with the name typed or picked.
#include "dialogs/OpenSaveDialog.h"

#include "dialogs/TypedPath.h"

#include "app/MessageBox.h"
#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <QLineEdit>
#include <QMessageBox>

using namespace Qt::StringLiterals;

// The path "File name:" stands for. A name shown from the list stands for the row's real
// name, every byte kept, however it shows.
QString OpenSaveDialog::typedPath() const {
    const QString text = m_name->text();
    if (!m_selected.isEmpty() && text == PathName::display(m_selected)) {
        return FolderPath::join(m_folder, m_selected);
    }
    return TypedPath::resolve(m_folder, text);
}

// A folder's path moves there; true when it did.
bool OpenSaveDialog::movedInto(const QString& path) {
    if (TypedPath::kindOf(path) != TypedPath::Kind::Folder) {
        return false;
    }
    setFolder(path);
    m_name->clear();
    return true;
}

void OpenSaveDialog::accept() {
    if (m_folderPicked) {
        setFolder(FolderPath::join(m_folder, m_selected));
        return;
    }
    if (m_name->text().isEmpty()) {
        return;
    }
    const QString typed = typedPath();
    if (movedInto(typed)) {
        return;
    }
    // "name/" asks for a folder, never for a file called name.
    if (m_name->text().endsWith(u'/')) {
        folderExists(typed);
        return;
    }
    const QString path = TypedPath::withSuffix(typed, m_suffix);
    if (movedInto(path) || !folderExists(FolderPath::parent(path)) || !mayOpen(path) ||
        !mayReplace(path)) {
        return;
    }
    m_chosen = path;
    QDialog::accept();
}

bool OpenSaveDialog::folderExists(const QString& folder) {
    if (TypedPath::kindOf(folder) == TypedPath::Kind::Folder) {
        return true;
    }
    MessageBox::show(this,
                     tr("%1\nFolder not found.\nPlease verify the correct folder name was given.")
                         .arg(PathName::display(folder)),
                     windowTitle(), MessageBox::Icon::Warning);
    return false;
}

bool OpenSaveDialog::mayOpen(const QString& path) {
    if (m_kind != FileDialog::Kind::Open || TypedPath::kindOf(path) != TypedPath::Kind::Missing) {
        return true;
    }
    MessageBox::show(this,
                     tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                         .arg(PathName::display(FolderPath::name(path))),
                     windowTitle(), MessageBox::Icon::Warning);
    return false;
}

bool OpenSaveDialog::mayReplace(const QString& path) {
    if (m_kind != FileDialog::Kind::Save || TypedPath::kindOf(path) == TypedPath::Kind::Missing) {
        return true;
    }
    const QString text = tr("%1 already exists.\nDo you want to replace it?")
                             .arg(PathName::display(FolderPath::name(path)));
    return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}
