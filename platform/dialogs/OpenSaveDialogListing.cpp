// The folder the dialog opens on, read on a thread and handed to the list on the dialog's.
#include "dialogs/OpenSaveDialog.h"

#include "dialogs/FolderListing.h"
#include "dialogs/FolderModel.h"

#include <QMetaObject>

#include <algorithm>

// The list stays empty until the listing comes. The thread only posts word of it: the call
// runs on the dialog's thread, and a dialog destroyed first never runs it (its destructor
// waits for the thread, and Qt drops events posted to an object it destroys).
void OpenSaveDialog::startListing(const QString& folder) {
    moveTo(folder);
    const std::uint64_t generation = m_generation;
    m_model->setListing(folder, {});
    m_pending = std::make_unique<FolderListing>(folder, m_filter, [this, generation] {
        QMetaObject::invokeMethod(
            this, [this, generation] { listingArrived(generation); }, Qt::QueuedConnection);
    });
}

// The dialog takes another folder: a listing still being read for the last one is dropped,
// and the row picked there is forgotten.
void OpenSaveDialog::moveTo(const QString& folder) {
    ++m_generation;
    retirePending();
    m_folder = folder;
    m_selected.clear();
    m_folderPicked = false;
}

// A listing that came for a folder the dialog has left is dropped.
void OpenSaveDialog::listingArrived(std::uint64_t generation) {
    if (m_pending && generation == m_generation) {
        takePending();
    }
}

// Only the rows change: a name typed, a row remembered and the buttons stay as they are.
void OpenSaveDialog::takePending() {
    m_model->setListing(m_folder, m_pending->take());
    retirePending();
    emit listed();
}

// A listing in by now is in the first frame: a small folder shows whole at once.
void OpenSaveDialog::showEvent(QShowEvent* event) {
    if (m_pending && m_pending->ready()) {
        takePending();
    }
    QDialog::showEvent(event);
}

// The listing is kept until its thread has finished, so that dropping it never waits; those
// finished by now go.
void OpenSaveDialog::retirePending() {
    std::erase_if(m_retired, [](const std::unique_ptr<FolderListing>& listing) {
        return listing->finished();
    });
    if (m_pending) {
        m_retired.push_back(std::move(m_pending));
    }
}
