#include "widgets/TDirectoryListBox.h"

#include "app/PathName.h"
#include "folders/FolderEntries.h"
#include "folders/FolderPath.h"
#include "widgets/ListIcons.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TFileListBox.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

TDirectoryListBox::TDirectoryListBox(QWidget* parent, ListFill fill) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(12);
    // Double click or Enter opens a folder, also where the desktop activates items with a
    // single click.
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TDirectoryListBox::open);
    m_directory = FolderPath::clean(PathName::currentFolder());
    if (fill == ListFill::Now) {
        refill(readSubfolders());
    }
}

void TDirectoryListBox::setFileList(TFileListBox* fileList) {
    m_fileList = fileList;
    fileList->m_dirList = this;
    if (!m_filled) {
        return;
    }
    // A list that shows this folder already is not read again; it reports as a refill would.
    if (fileList->Directory() == m_directory && fileList->m_filled) {
        FolderPath::makeCurrent(m_directory);
        emit fileList->changed();
    } else {
        fileList->setDirectory(m_directory);
    }
}

void TDirectoryListBox::setDirectory(const QString& folder) {
    m_directory = FolderPath::existing(folder);
    // One reading of the folder serves both lists: in a folder of thousands of papers the
    // reading is most of the time a move takes.
    FolderEntries::Listing listing;
    if (m_fileList != nullptr) {
        listing = FolderEntries::readFoldersAndFiles(
            m_directory, [this](const QString& name) { return m_fileList->matchesMask(name); });
    } else {
        listing.folders = readSubfolders();
    }
    refill(std::move(listing.folders), listing.sorted);
    FolderPath::makeCurrent(m_directory);
    if (m_drive != nullptr) {
        m_drive->folderShown(m_directory);
    }
    if (m_fileList != nullptr) {
        m_fileList->showFolder(m_directory, std::move(listing.files), listing.sorted);
    }
}

void TDirectoryListBox::fillOnce() {
    if (!m_filled) {
        setDirectory(m_directory);
    }
}

// Every level is always open, so no branch marks that suggest folding. (A style sheet would
// do the same at the cost of a style of its own, a few milliseconds of start-up.)
void TDirectoryListBox::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TDirectoryListBox::open(QTreeWidgetItem* item) {
    if (item != nullptr) {
        setDirectory(item->data(0, Qt::UserRole).toString());
    }
}

std::vector<QString> TDirectoryListBox::readSubfolders() const {
    return FolderEntries::read(m_directory, FolderEntries::Kind::Folders,
                               [](const QString&) { return true; });
}

void TDirectoryListBox::refill(std::vector<QString> subfolders, bool sorted) {
    const QSignalBlocker quiet(this);
    clear();
    const QIcon openIcon = ListIcons::folderOpen();
    auto* item = new QTreeWidgetItem(this, QStringList{u"/"_s});
    item->setIcon(0, openIcon);
    item->setData(0, Qt::UserRole, u"/"_s);
    QString path;
    for (const QString& part : m_directory.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        item = new QTreeWidgetItem(item, QStringList{PathName::display(part)});
        item->setIcon(0, openIcon);
        item->setData(0, Qt::UserRole, path);
    }
    QTreeWidgetItem* current = item;
    const QIcon closedIcon = ListIcons::folderClosed();
    if (!sorted) {
        FolderEntries::sortNames(subfolders);
    }
    for (const QString& name : subfolders) {
        auto* sub = new QTreeWidgetItem(current, QStringList{PathName::display(name)});
        sub->setIcon(0, closedIcon);
        sub->setData(0, Qt::UserRole, FolderPath::join(m_directory, name));
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
    m_filled = true;
}
