#include "dialogs/FileDialog.h"

#include "dialogs/PaperFileDialog.h"

#include "app/PathName.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace {

// The answers that tests queue: a path, or none for a cancelled dialog.
std::deque<std::optional<QString>>& nextAnswers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
}

// Qt reaches a folder only by its name as text, so a folder whose name is not UTF-8 is shown
// from its nearest parent that Qt can reach.
QString reachableFolder(QString folder) {
    while (PathName::display(folder) != folder) {
        folder = folder.left(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
    }
    return folder;
}

}  // namespace

FileDialog::FileDialog(Kind kind, QWidget* parent)
    : FileDialog(kind, parent, kFilter, kDefaultSuffix) {}

FileDialog::FileDialog(Kind kind, QWidget* parent, const QString& filter,
                       const QString& defaultSuffix)
    : m_kind(kind), m_parent(parent), m_filter(filter), m_defaultSuffix(defaultSuffix) {}

bool FileDialog::Execute() {
    if (nextAnswers().empty()) {
        return showDialog();
    }
    const std::optional<QString> answer = nextAnswers().front();
    nextAnswers().pop_front();
    if (!answer) {
        return false;
    }
    m_fileName = *answer;
    return true;
}

bool FileDialog::showDialog() {
    PaperFileDialog dialog(m_parent, m_kind, m_filter, m_defaultSuffix);
    if (!m_folder.isEmpty()) {
        dialog.setDirectory(reachableFolder(m_folder));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) {
        return false;
    }
    m_fileName = dialog.chosenPath();
    m_folder = m_fileName.left(std::max<qsizetype>(m_fileName.lastIndexOf('/'), 1));
    return true;
}

void FileDialog::setNextFileName(const QString& path) {
    nextAnswers().push_back(path);
}

void FileDialog::setNextCancel() {
    nextAnswers().push_back(std::nullopt);
}

void FileDialog::clearNextAnswers() {
    nextAnswers().clear();
}
