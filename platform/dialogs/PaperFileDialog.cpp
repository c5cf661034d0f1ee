#include "dialogs/PaperFileDialog.h"

#include "dialogs/RememberedSizes.h"

#include "app/MessageBox.h"
#include "app/PathName.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QStyle>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool exists(const QString& path, mode_t* mode = nullptr) {
    struct stat status {};
    if (stat(PathName::toBytes(path).c_str(), &status) != 0) {
        return false;
    }
    if (mode != nullptr) {
        *mode = status.st_mode;
    }
    return true;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The entries of the folder that show as the name shows, sorted by their bytes.
std::vector<QString> entriesShownAs(const QString& folder, const QString& shown) {
    std::vector<QString> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(PathName::toBytes(folder).c_str()),
                                                  closedir);
    if (!dir) {
        return found;
    }
    while (const dirent* entry = readdir(dir.get())) {
        const QString name = PathName::fromBytes(entry->d_name);
        if (PathName::display(name) == shown) {
            found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return PathName::toBytes(a) < PathName::toBytes(b);
    });
    return found;
}

bool heldEveryByte(const QString& path) {
    return PathName::display(path) == path;
}

// The style's pictures, made once for every dialog of the run (each costs a few PNG files to
// decode) and let go with the application.
struct StyleIcons {
    QIcon file = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    QIcon drive = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
};

StyleIcons* madeIcons = nullptr;

void dropStyleIcons() {
    delete madeIcons;
    madeIcons = nullptr;
}

const StyleIcons& styleIcons() {
    if (madeIcons == nullptr) {
        madeIcons = new StyleIcons;
        qAddPostRoutine(dropStyleIcons);
    }
    return *madeIcons;
}

QString translated(const char* text) {
    return QApplication::translate("QAbstractFileIconProvider", text);
}

}  // namespace

SharedFileIcons::SharedFileIcons(const QString& suffix)
    : m_folderType(translated("Folder")),
      m_fileType(translated("File")),
      m_suffix(suffix),
      m_suffixType(suffix.toUpper() + ' ' + m_fileType) {
    // Made here, on the thread of the windows, before the dialog's model asks for any.
    styleIcons();
}

QIcon SharedFileIcons::icon(IconType type) const {
    switch (type) {
        case Computer:
        case Drive:
        case Network:
            return styleIcons().drive;
        case Folder:
        case Desktop:
        case Trashcan:
            return styleIcons().folder;
        case File:
            break;
    }
    return styleIcons().file;
}

// Asked for every entry of a folder as it is listed, so the answers are made beforehand.
QIcon SharedFileIcons::icon(const QFileInfo& info) const {
    if (!info.isDir()) {
        return styleIcons().file;
    }
    return info.isRoot() ? styleIcons().drive : styleIcons().folder;
}

QString SharedFileIcons::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return m_folderType;
    }
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) {
        return m_fileType;
    }
    if (suffix.compare(m_suffix, Qt::CaseInsensitive) == 0) {
        return m_suffixType;
    }
    return suffix.toUpper() + ' ' + m_fileType;
}

PaperFileDialog::PaperFileDialog(QWidget* parent, FileDialog::Kind kind, const QString& filter,
                                 const QString& defaultSuffix)
    : QFileDialog(parent), m_kind(kind), m_icons(defaultSuffix) {
    const bool save = kind == FileDialog::Kind::Save;
    setObjectName(save ? "SaveTo" : "OpenFile");
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setNameFilter(filter);
    setDefaultSuffix(defaultSuffix);
    setSizeGripEnabled(true);
    setIconProvider(&m_icons);
    if (auto* list = findChild<QListView*>("listView")) {
        list->setItemDelegate(new RememberedSizes(list));
    }
}

bool PaperFileDialog::mayReplace(const QString& path) {
    const QString text = tr("%1 already exists.\nDo you want to replace it?")
                             .arg(PathName::display(QFileInfo(path).fileName()));
    return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

// Qt's dialog takes a file name in a folder that does not exist; ours asks for an existing
// folder, as both dialogs must. A name that only the real entries hold (not UTF-8) is checked
// here, since Qt would look for the name as it shows and not find it.
void PaperFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    const QString real = RealPathOf(files.first());
    const QString folder = real.left(std::max<qsizetype>(real.lastIndexOf('/'), 1));
    mode_t mode = 0;
    if (!(exists(real, &mode) && S_ISDIR(mode)) && !(exists(folder, &mode) && S_ISDIR(mode))) {
        MessageBox::show(this,
                         PathName::display(folder) +
                             "\nFolder not found.\nPlease verify the correct folder "
                             "name was given.",
                         windowTitle(), MessageBox::Icon::Warning);
        return;
    }
    m_chosen = real;
    if (heldEveryByte(real) || !exists(real, &mode) || S_ISDIR(mode)) {
        QFileDialog::accept();
        return;
    }
    if (m_kind == FileDialog::Kind::Save && !mayReplace(real)) {
        return;
    }
    QDialog::accept();
}

QString RealPathOf(const QString& shownPath) {
    const QString absolute = QDir::cleanPath(shownPath);
    QString path = "/";
    for (const QString& part : absolute.split('/', Qt::SkipEmptyParts)) {
        const QString asItStands = joined(path, part);
        if (exists(asItStands) || !part.contains(QChar(0xFFFD))) {
            path = asItStands;
            continue;
        }
        const std::vector<QString> found = entriesShownAs(path, part);
        path = found.empty() ? asItStands : joined(path, found.front());
    }
    return path;
}
