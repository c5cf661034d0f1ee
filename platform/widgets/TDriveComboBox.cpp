#include "widgets/TDriveComboBox.h"

#include "app/PathName.h"
#include "folders/FolderPath.h"
#include "widgets/ListIcons.h"
#include "widgets/TDirectoryListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Volumes a user keeps files on: "/" and the mounted block devices, not the pseudo file
// systems nor the single files a container binds in.
QStringList driveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (root != u"/"_s && volume.isValid() && volume.isReady() &&
            volume.device().startsWith("/dev/") && QFileInfo(root).isDir()) {
            roots << root;
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.removeDuplicates();
    roots.prepend(u"/"_s);
    return roots;
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    fill();
    folderShown(FolderPath::clean(PathName::currentFolder()));
    connect(this, &QComboBox::activated, this, &TDriveComboBox::choose);
}

void TDriveComboBox::setDirList(TDirectoryListBox* dirList) {
    m_dirList = dirList;
    dirList->m_drive = this;
    folderShown(dirList->Directory());
}

QString TDriveComboBox::Drive() const {
    return currentData().toString();
}

QString TDriveComboBox::driveOf(const QString& folder) const {
    QString best = u"/"_s;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        if ((folder == root || folder.startsWith(FolderPath::join(root, u""_s))) &&
            root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

void TDriveComboBox::fill() {
    const QIcon icon = ListIcons::drive();
    for (const QString& root : driveRoots()) {
        addItem(icon, root, root);
    }
}

void TDriveComboBox::folderShown(const QString& folder) {
    const QString drive = driveOf(folder);
    m_folderOfDrive[drive] = folder;
    const QSignalBlocker quiet(this);
    setCurrentIndex(findData(drive));
}

void TDriveComboBox::choose(int index) {
    const QString drive = itemData(index).toString();
    const QString folder = m_folderOfDrive.value(drive, drive);
    if (m_dirList != nullptr) {
        m_dirList->setDirectory(folder);
    }
}
