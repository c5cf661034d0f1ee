// The help reader: extracts every object of a compiled help file with chmlib and writes
// them to its output. It runs as a process of its own, so that a damaged file that makes
// chmlib crash or loop costs this process only, never the program that shows the help.
#include "help/reader/ChmArchive.h"
#include "help/reader/HelpReader.h"
#include "help/chm/ChmFile.h"

#include <cstdio>
#include <string>

namespace {

bool put(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.chm\n", argv[0]);
        return ReaderExit::Usage;
    }
    bool damaged = false;
    const auto archive = ChmArchive::open(argv[1], damaged);
    if (!archive) {
        return damaged ? ReaderExit::Damaged : ReaderExit::NotHelp;
    }
    if (!archive->compressionSound() || !archive->complete()) {
        return ReaderExit::Damaged;
    }
    if (!put(std::string(ChmDump::Header))) {
        return ReaderExit::NotHelp;
    }
    // What the output holds stays within the size the viewer takes, whatever the file says.
    uint64_t total = 0;
    std::string data;
    for (const std::string& path : archive->objects()) {
        const uint64_t room = ChmFile::MaxDumpSize - total;
        if (path.size() < room && archive->read(path, room - path.size(), data)) {
            total += path.size() + data.size();
            put(ChmDump::record(path, data));
        }
    }
    put(ChmDump::end());
    return std::fflush(stdout) == 0 ? ReaderExit::Done : ReaderExit::NotHelp;
}
