#include "dialogs/FolderListing.h"

#include <atomic>
#include <condition_variable>
#include <utility>

namespace {

// What holdForTests sets; a listing being destroyed wakes its thread through it.
struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

Hold& hold() {
    static Hold theHold;
    return theHold;
}

std::atomic<int> runningReadings{0};

}  // namespace

FolderEntries::Listing FolderListing::readSorted(const QString& folder, const NameFilter& filter) {
    FolderEntries::Listing listing = FolderEntries::readFoldersAndFiles(
        folder, [&filter](const QString& name) { return filter.matches(name); });
    FolderEntries::sortNames(listing.folders);
    FolderEntries::sortNames(listing.files);
    return listing;
}

FolderListing::FolderListing(const QString& folder, const NameFilter& filter,
                             std::function<void()> done)
    : m_folder(folder), m_done(std::move(done)) {
    ++runningReadings;
    // The thread gets its own filter: it shares no object with the dialog's thread.
    m_thread = std::thread([this, filter] { run(filter); });
}

FolderListing::~FolderListing() {
    {
        const std::scoped_lock lock(m_mutex, hold().mutex);
        m_cancelled = true;
    }
    hold().changed.notify_all();
    m_thread.join();
}

void FolderListing::run(const NameFilter& filter) {
    bool cancelled = false;
    {
        std::unique_lock lock(hold().mutex);
        hold().changed.wait(lock, [this] { return !hold().held || m_cancelled; });
        cancelled = m_cancelled;
    }
    FolderEntries::Listing listing;
    if (!cancelled) {
        listing = readSorted(m_folder, filter);
    }
    {
        const std::lock_guard lock(m_mutex);
        m_listing = std::move(listing);
        m_ready = true;
        if (!m_cancelled && m_done) {
            m_done();
        }
        m_finished = true;
    }
    --runningReadings;
}

bool FolderListing::ready() const {
    const std::lock_guard lock(m_mutex);
    return m_ready;
}

bool FolderListing::finished() const {
    const std::lock_guard lock(m_mutex);
    return m_finished;
}

FolderEntries::Listing FolderListing::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_listing, {});
}

void FolderListing::holdForTests(bool held) {
    {
        const std::lock_guard lock(hold().mutex);
        hold().held = held;
    }
    hold().changed.notify_all();
}

int FolderListing::running() {
    return runningReadings.load();
}
