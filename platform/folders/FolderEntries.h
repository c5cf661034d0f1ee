#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The visible entries of one folder, read with readdir so that each name keeps its bytes
// (PathName) and costs no stat when the directory entry tells its type. Hidden names (a
// leading ".") are left out, as are "." and "..".
namespace FolderEntries {

enum class Kind {
    Files,    // regular files, and links that lead to one
    Folders,  // folders, and links that lead to one
};

// The names of the folder's entries of that kind that wanted accepts, in directory order.
// For files, wanted sees each name before anything else is asked of the file system about
// it. A folder that cannot be read gives none.
std::vector<QString> read(const QString& folder, Kind kind,
                          const std::function<bool(const QString&)>& wanted);

struct Listing {
    std::vector<QString> folders;
    std::vector<QString> files;
    bool sorted = false;  // both as sortNames leaves them (a reading ahead sorts)
};

// Every subfolder, and the files that wantedFile accepts, from one reading (a link is stat'ed
// before wantedFile sees it): in a folder of thousands of files the reading costs more than
// anything else a list does.
Listing readFoldersAndFiles(const QString& folder,
                            const std::function<bool(const QString&)>& wantedFile);

// A reading of one folder for readFoldersAndFiles begun early, on a thread of its own, while
// the program does other work (a program's start: connecting to the display, loading fonts).
// It serves the first readFoldersAndFiles made while it lives, if that asks for the same
// folder; whatever that call asks, it is then spent, so every later reading reads the folder as
// it is then. Made, asked and destroyed on one thread; the destructor waits for the reading.
class ReadAhead {
public:
    // An empty folder begins nothing.
    explicit ReadAhead(const QString& folder);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    struct Reading;

private:
    std::unique_ptr<Reading> m_reading;
};

// Called with the folder each time a reading of one begins (nothing is called by default): a
// test counts readings through it. The watch runs on the thread that reads.
void setReadingWatch(std::function<void(const QString& folder)> watch);

// Sorts names as the lists show them: letter case not counting, then by their code units.
void sortNames(std::vector<QString>& names);

}  // namespace FolderEntries
