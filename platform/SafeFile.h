#pragma once

#include <string>

// Whole-file reads and crash-safe whole-file writes.
namespace SafeFile {

enum class ReadResult { Ok, Missing, Failed };

// Reads up to limit bytes from the start of the file; complete tells whether that was all.
ReadResult readStart(const std::string& path, std::size_t limit, std::string& text,
                     bool& complete);

// Reads the whole file.
ReadResult readAll(const std::string& path, std::string& text);

// Whether the file may be written: it is a regular file the process may write, or it does
// not exist and its folder exists and may be written. Checked before anything is written,
// because renaming over a read-only file would succeed.
bool mayWrite(const std::string& path);

// Replaces the file's content: written beside it, flushed, renamed over it with its mode
// kept, and the folder flushed. On failure nothing is left behind and false is returned.
bool replace(const std::string& path, const std::string& content);

}  // namespace SafeFile
