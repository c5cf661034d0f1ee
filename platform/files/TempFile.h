#pragma once

#include "files/FileDescriptor.h"

#include <string>
#include <sys/types.h>

// The temporary file that new content is written to before it is renamed over its target.
// It is locked from its creation until it is closed, so that a later writer can tell a file
// left by a writer that was killed (no lock held) from one that is still being written.
namespace TempFile {

struct Temp {
    FileDescriptor fd;
    std::string name;  // empty while the file is still unnamed
};

enum class Kind { AnyKind, Named };

// An unnamed file in the target's folder (O_TMPFILE), or, where the file system has none
// or a named one is asked for, a file with a hidden name beside the target. False when
// neither can be made.
bool create(const std::string& target, mode_t mode, Kind kind, Temp& temp);

// Gives an unnamed file its hidden name, once its content is complete.
bool name(const std::string& target, Temp& temp);

// Removes what writers killed between naming and renaming left of the target's
// temporary files: hidden names of our own form that no living writer holds locked.
void clearLeftovers(const std::string& target);

// Whether a name in the target's folder is one of its temporary names.
bool isTempNameOf(const std::string& target, const std::string& name);

}  // namespace TempFile
