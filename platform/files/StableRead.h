#pragma once

#include "files/SafeFile.h"

#include <string>

// Reading a file whole in one state: one open, one pass, never a mix of two writes. A file
// replaced by a rename is one state by itself; for a file written in place the reader
// shares the local lock the writer holds alone, and reads again when a rollback journal was
// there before or after its read or the file changed while it read. A stale journal (its
// writer gone) is rolled back first. Files larger than SafeFile::kMaxFileBytes fail.
namespace StableRead {

SafeFile::ReadResult read(const std::string& path, std::string& text);

}  // namespace StableRead
