#pragma once

#include "dialogs/NameFilter.h"

#include "folders/FolderEntries.h"

#include <QString>

#include <functional>
#include <mutex>
#include <thread>

// One folder read and sorted on a thread of its own, so that a dialog can show before a
// folder of 20,000 papers has been read. The thread works on copies (the folder, the filter)
// and pure functions over names, and touches nothing else; done runs on it, under the
// listing's lock, once take() has the result, and never after destruction has begun. The
// destructor joins the thread: no reading outlives its listing, and done's receiver may
// rely on being alive while the listing is.
class FolderListing {
public:
    // The subfolders and the files that filter wants, each part sorted as the lists sort.
    static FolderEntries::Listing readSorted(const QString& folder, const NameFilter& filter);

    FolderListing(const QString& folder, const NameFilter& filter, std::function<void()> done);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    const QString& folder() const { return m_folder; }
    // The result can be taken (done has been called or is being called).
    bool ready() const;
    // The thread has ended its work; destroying the listing will not wait.
    bool finished() const;
    // The result, once ready; empty after the first take.
    FolderEntries::Listing take();

    // Tests hold every reading back before it starts, to see a dialog before its list comes;
    // a listing destroyed while held stops waiting.
    static void holdForTests(bool hold);
    // Readings not finished yet, in the whole program.
    static int running();

private:
    void run(const NameFilter& filter);

    const QString m_folder;
    mutable std::mutex m_mutex;
    bool m_ready = false;
    bool m_finished = false;
    bool m_cancelled = false;  // written under both this lock and the hold's
    FolderEntries::Listing m_listing;
    std::function<void()> m_done;
    std::thread m_thread;  // last: it starts once everything above is made
};
