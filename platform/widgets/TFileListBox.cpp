#include "widgets/TFileListBox.h"

#include "app/PathName.h"
#include "ini/VezuError.h"
#include "widgets/FileListModel.h"
#include "folders/FileMask.h"
#include "folders/FolderEntries.h"
#include "folders/FolderPath.h"
#include "widgets/ListIcons.h"
#include "widgets/TDirectoryListBox.h"

#include <QItemSelectionModel>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void refuse(const QString& path, const char* why) {
    throw EVezuError(PathName::toBytes(u"Cannot select "_s + PathName::display(path) + u": "_s +
                                       QString::fromUtf8(why)));
}

}  // namespace

TFileListBox::TFileListBox(QWidget* parent, const QString& mask, ListFill fill)
    : QListView(parent),
      m_model(new FileListModel(ListIcons::file(), this)),
      m_mask(mask),
      m_directory(FolderPath::clean(PathName::currentFolder())) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the same height, so the view need not measure thousands of rows.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFileListBox::changed);
    setMaskPatterns(m_mask);
    if (fill == ListFill::Now) {
        refill();
    }
}

void TFileListBox::setMaskPatterns(const QString& mask) {
    m_patterns.clear();
    for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
        m_patterns.push_back(part.trimmed().toCaseFolded());
    }
}

void TFileListBox::setMask(const QString& mask) {
    m_mask = mask;
    m_nameAlone.reset();
    setMaskPatterns(mask);
    refill();
    emit changed();
}

void TFileListBox::setMaskToName(const QString& fileName) {
    m_mask = fileName;
    m_nameAlone = fileName;
    m_patterns.clear();
    refill();
    emit changed();
}

bool TFileListBox::matchesMask(const QString& fileName) const {
    if (m_nameAlone) {
        return fileName == *m_nameAlone;
    }
    for (const QString& pattern : m_patterns) {
        if (FileMask::matches(pattern, fileName)) {
            return true;
        }
    }
    return false;
}

void TFileListBox::setDirectory(const QString& folder) {
    const QString shown = FolderPath::existing(folder);
    showFolder(shown, readMatching(shown), false);
}

void TFileListBox::showFolder(const QString& folder, std::vector<QString> names, bool sorted) {
    m_directory = folder;
    fill(std::move(names), sorted);
    FolderPath::makeCurrent(m_directory);
    emit changed();
}

int TFileListBox::count() const {
    return m_model->rowCount();
}

QString TFileListBox::itemName(int row) const {
    return m_model->name(row);
}

int TFileListBox::currentRow() const {
    return currentIndex().row();
}

void TFileListBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

QString TFileListBox::FileName() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return {};
    }
    return FolderPath::join(m_directory, m_model->name(selected.first().row()));
}

void TFileListBox::setFileName(const QString& path) {
    struct stat status {};
    if (stat(PathName::toBytes(path).c_str(), &status) != 0) {
        refuse(path, "no such file");
    }
    if (!S_ISREG(status.st_mode)) {
        refuse(path, "not a file");
    }
    const QString file = FolderPath::clean(path);
    const QString folder = FolderPath::parent(file);
    if (m_dirList != nullptr) {
        m_dirList->setDirectory(folder);
    } else {
        setDirectory(folder);
    }
    const int row = m_model->rowOf(FolderPath::name(file));
    if (row < 0) {
        // A hidden file, or one the mask leaves out: the refill left nothing selected.
        refuse(path, "not listed");
    }
    {
        const QSignalBlocker quiet(this);
        setCurrentRow(row);
    }
    emit changed();
}

std::vector<QString> TFileListBox::readMatching(const QString& folder) const {
    return FolderEntries::read(folder, FolderEntries::Kind::Files,
                               [this](const QString& name) { return matchesMask(name); });
}

void TFileListBox::refill() {
    // A list still waiting for its folder list's first reading is filled by that reading,
    // through the mask it has then.
    if (!m_filled && m_dirList != nullptr) {
        return;
    }
    fill(readMatching(m_directory));
}

void TFileListBox::fill(std::vector<QString> names, bool sorted) {
    const QSignalBlocker quiet(this);
    if (!sorted) {
        FolderEntries::sortNames(names);
    }
    // One reset for all the rows; the view reads the rows it draws, when it draws them.
    m_model->setNames(std::move(names));
    m_filled = true;
}
