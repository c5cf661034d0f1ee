#pragma once

#include "files/FilePath.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/types.h>

// The names of the files that writing a file makes beside it: its lock, its rollback journal
// and each user's temporary file. Every name holds the file's whole name, so that two files
// never share one; a name too long to fit in the file system's 255 bytes keeps its first
// 180 bytes and adds a hash of the whole.
namespace SideFiles {

inline std::string fittedName(const std::string& target) {
    const std::string name = FilePath::nameOf(target);
    if (name.size() <= 200) {
        return name;
    }
    uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return name.substr(0, 180) + "~" + hex;
}

inline std::string beside(const std::string& target, const std::string& name) {
    return FilePath::folderOf(target) + "/" + name;
}

// ".~lock.NAME#", the form desktop programs use for files shared on servers (a file or a
// folder, see WriteLock).
inline std::string lockOf(const std::string& target) {
    return beside(target, ".~lock." + fittedName(target) + "#");
}

// Taken only by a writer that breaks a stale lock, so that two of them never both do.
inline std::string breakerOf(const std::string& target) {
    return beside(target, ".~lock." + fittedName(target) + "#.break");
}

inline std::string journalOf(const std::string& target) {
    return beside(target, "." + fittedName(target) + ".vezu-journal");
}

// One per user: only the holder of the lock writes the file, so a temporary file of the
// user's name found while the lock is held is a leftover of a writer that was killed.
inline std::string tempOf(const std::string& target, uid_t user) {
    return beside(target, "." + fittedName(target) + ".vezu-" + std::to_string(user));
}

}  // namespace SideFiles
