// Moving between folders, and what the list does with clicks and keys.
#include "dialogs/OpenSaveDialog.h"

#include "dialogs/FolderModel.h"
#include "dialogs/TypedPath.h"

#include "app/MessageBox.h"
#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QToolButton>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

void OpenSaveDialog::setFolder(const QString& folder) {
    const QString shown = FolderPath::existing(folder);
    if (!m_folder.isEmpty() && shown != m_folder) {
        m_history.push_back(m_folder);
    }
    showFolder(shown);
}

void OpenSaveDialog::goBack() {
    if (m_history.isEmpty()) {
        return;
    }
    showFolder(FolderPath::existing(m_history.takeLast()));
}

// The folder left is selected in its parent, so that Up and Enter go back into it.
void OpenSaveDialog::goUp() {
    if (m_folder == u"/"_s) {
        return;
    }
    const QString left = FolderPath::name(m_folder);
    setFolder(FolderPath::parent(m_folder));
    selectName(left);
}

// A folder named "New Folder", or "New Folder 2" and on when that is taken, selected, its
// name open for typing another.
void OpenSaveDialog::makeNewFolder() {
    const QString base = tr("New Folder");
    QString name = base;
    for (int k = 2; TypedPath::kindOf(FolderPath::join(m_folder, name)) != TypedPath::Kind::Missing;
         ++k) {
        name = base + u' ' + QString::number(k);
    }
    if (mkdir(PathName::toBytes(FolderPath::join(m_folder, name)).c_str(), 0777) != 0) {
        MessageBox::show(this, tr("Could not create folder %1.").arg(name), windowTitle(),
                         MessageBox::Icon::Warning);
        return;
    }
    showFolder(m_folder);
    const QModelIndex made = selectName(name);
    if (made.isValid()) {
        m_list->setFocus();
        m_list->edit(made);
    }
}

// The folder's new name is read again with the rest, and selected.
void OpenSaveDialog::folderRenamed(const QString& name) {
    showFolder(m_folder);
    selectName(name);
}

void OpenSaveDialog::renameRefused(const QString& name) {
    MessageBox::show(this, tr("Could not rename the folder to \"%1\".").arg(name), windowTitle(),
                     MessageBox::Icon::Warning);
}

// Selects the row of that name, when the folder holds it; its index, or none.
QModelIndex OpenSaveDialog::selectName(const QString& name) {
    const int row = m_model->rowOf(name);
    if (row < 0) {
        return {};
    }
    const QModelIndex index = m_model->index(row);
    m_list->setCurrentIndex(index);
    return index;
}

// A file's name goes to "File name:"; a folder is noted, for Open to move into it.
void OpenSaveDialog::rowSelected(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    m_selected = m_model->name(index.row());
    m_folderPicked = m_model->isFolder(index.row());
    if (!m_folderPicked) {
        m_name->setText(PathName::display(m_selected));
    }
}

void OpenSaveDialog::rowActivated(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    if (m_model->isFolder(index.row())) {
        setFolder(FolderPath::join(m_folder, m_model->name(index.row())));
        return;
    }
    rowSelected(index);
    accept();
}

// Enter takes the row (the dialog's default button would take "File name:"), Backspace goes
// up; every other key is the list's own, type-ahead among them.
bool OpenSaveDialog::listKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            rowActivated(m_list->currentIndex());
            return true;
        case Qt::Key_Backspace:
            goUp();
            return true;
        default:
            return false;
    }
}

bool OpenSaveDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter in a folder's name being typed ends the typing (the editor has taken it); it
        // reaches neither the row nor the dialog's default button.
        if (m_list->indexWidget(m_list->currentIndex()) != nullptr) {
            return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        }
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            return listKey(key->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenSaveDialog::lookInChosen(int item) {
    setFolder(m_lookIn->itemData(item).toString());
}

void OpenSaveDialog::placeChosen(int row) {
    setFolder(m_places->item(row)->data(Qt::UserRole).toString());
}

void OpenSaveDialog::updateButtons() {
    m_back->setEnabled(!m_history.isEmpty());
    m_toParent->setEnabled(m_folder != u"/"_s);
}
