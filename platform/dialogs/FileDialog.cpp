#include "dialogs/FileDialog.h"

#include "dialogs/OpenSaveDialog.h"

#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <deque>
#include <optional>

namespace {

// The answers that tests queue: a path, or none for a cancelled dialog.
std::deque<std::optional<QString>>& nextAnswers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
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
    OpenSaveDialog dialog(m_parent, m_kind, m_filter, m_defaultSuffix,
                          m_folder.isEmpty() ? PathName::currentFolder() : m_folder);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) {
        return false;
    }
    m_fileName = dialog.chosenPath();
    m_folder = FolderPath::parent(m_fileName);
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
