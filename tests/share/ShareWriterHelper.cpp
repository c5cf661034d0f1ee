// The editor and the quiz as processes of their own, for the tests of shared papers:
//   share_writer save PATH N PREFIX ROUNDS [inplace]   saves question N ROUNDS times, save i
//                                                     with the texts PREFIX-i, a moment apart
//   share_writer loop PATH N PREFIX [inplace]          saves question N until killed, and
//                                                     says "ready" after its first save
//   share_writer read PATH N COUNT                     reads question N COUNT times and
//                                                     prints how many reads mixed two saves
//                                                     and how many failed
// A save that fails prints the error and exits with 3.
#include "SharedPaperTexts.h"

#include "common/QuestionPaper.h"
#include "files/SafeFile.h"
#include "ini/TIniFile.h"
#include "ini/VezuError.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int save(const char* path, int number, const std::string& prefix, long rounds, bool loop) {
    TIniFile paper(path);
    for (long i = 1; loop || i <= rounds; ++i) {
        try {
            WriteQuestion(paper, number, SharedPaperTexts::save(prefix + "-" + std::to_string(i)));
        } catch (const EIniFileException& e) {
            std::printf("%s\n", e.what());
            return 3;
        }
        if (loop && i == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
        // A teacher clicks Save, reads, clicks again: the lock is not fair, and a writer
        // that never paused could keep another waiting past its bound.
        if (!loop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return 0;
}

int read(const char* path, int number, long count) {
    const TIniFile paper(path);
    long mixed = 0;
    long failed = 0;
    QuestionRecord record;
    for (long i = 0; i < count; ++i) {
        record = QuestionRecord{};
        ReadQuestion(paper, SectionNameOf(number), record);
        // A read that fails leaves every field as it was (here empty), as the quiz keeps the
        // question before: not a mix.
        if (record == QuestionRecord{}) {
            ++failed;
        } else if (!SharedPaperTexts::whole(record)) {
            ++mixed;
        }
    }
    std::printf("%ld %ld\n", mixed, failed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool inPlace = std::strcmp(argv[argc - 1], "inplace") == 0;
    SafeFile::preferWritingInPlace(inPlace);
    if (mode == "save" && argc >= 6) {
        return save(argv[2], std::atoi(argv[3]), argv[4], std::atol(argv[5]), false);
    }
    if (mode == "loop" && argc >= 5) {
        return save(argv[2], std::atoi(argv[3]), argv[4], 0, true);
    }
    if (mode == "read" && argc == 5) {
        return read(argv[2], std::atoi(argv[3]), std::atol(argv[4]));
    }
    std::fputs(
        "usage: save PATH N PREFIX ROUNDS [inplace] | loop PATH N PREFIX [inplace] | "
        "read PATH N COUNT\n",
        stderr);
    return 2;
}
