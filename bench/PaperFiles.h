#pragma once

#include <string>

// The papers and the file-system floors that the INI benchmark measures against.
namespace PaperFiles {

// The text the editor writes for a paper of so many questions, built directly.
std::string paperText(int questions);

// A folder of the benchmark's own, removed with what is in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Open, read the whole file, close: no reader can do less.
std::size_t readFloor(const std::string& path);

// One crash-safe rewrite of the file with the content: temporary file, fsync, rename, and
// (with syncFolder) the folder's fsync that makes the rename itself durable.
void writeFloor(const std::string& path, const std::string& content, bool syncFolder);

}  // namespace PaperFiles
