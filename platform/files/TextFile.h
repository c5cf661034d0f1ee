#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reading run-time text files such as "settings.dat" and "Messages.dat".
namespace TextFile {

inline constexpr std::size_t kMaxBytes = 256 * 1024;

// Reads at most maxLines lines from the start of the file: a CR ends a line and an LF
// right after it is skipped (an LF alone belongs to the line); Ctrl+Z or the end of the
// file ends the text, a last line without CR included. Of each line the first `keep`
// bytes are kept. At most kMaxBytes are read: these files hold a few short lines, and a huge
// one (a line without end, gigabytes long) would hold the window. False when the file
// cannot be opened or read.
bool readLines(const std::string& path, std::size_t maxLines, std::size_t keep,
               std::vector<std::string>& lines);

}  // namespace TextFile
