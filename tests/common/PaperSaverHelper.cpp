// A separate process that makes the editor's save of a question, so that a test can fail
// or kill it at any system call:
//   paper_saver save PATH TEXT      question 1, every text TEXT (the topic, the count 1)
//   paper_saver loop PATH A B       saves with TEXT A and B in turn until it is killed
// A failed save prints the error and exits with 3.
#include "common/QuestionPaper.h"

#include "ini/TIniFile.h"
#include "ini/VezuError.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

QuestionSave allTexts(const std::string& text) {
    return {text, text, {text, text, text, text}, text};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        TIniFile paper(argv[2]);
        try {
            WriteQuestion(paper, 1, allTexts(argv[3]));
            return 0;
        } catch (const EIniFileException& e) {
            std::fputs(e.what(), stdout);
            return 3;
        }
    }
    if (argc == 5 && std::strcmp(argv[1], "loop") == 0) {
        TIniFile paper(argv[2]);
        const QuestionSave saves[] = {allTexts(argv[3]), allTexts(argv[4])};
        for (unsigned long i = 0;; ++i) {
            WriteQuestion(paper, 1, saves[i % 2]);
            if (i == 0) {
                std::puts("ready");
                std::fflush(stdout);
            }
        }
    }
    std::fputs("usage: save PATH TEXT | loop PATH A B\n", stderr);
    return 2;
}
