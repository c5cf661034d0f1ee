#pragma once

#include "files/FileDescriptor.h"

#include <string>
#include <sys/types.h>

// The temporary file that new content is written to before it is renamed over its target.
// Only the holder of the target's WriteLock makes one, under a name of its own user and the
// target's exact name (".NAME.vezu-UID", or ".NAME.vezu-UID.1" to ".3" when something else
// lies there), so that a file of that name found by the holder is
// what a killed writer of that user left: it is removed by name, without reading the folder.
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

// Removes the temporary file that a writer of this user, killed between naming and renaming,
// left of the target; another user's, or another target's, is never touched.
void clearLeftovers(const std::string& target);

// Whether a name in the target's folder is this user's temporary name of it.
bool isTempNameOf(const std::string& target, const std::string& name);

}  // namespace TempFile
