// Aiken import and export of 10 to 10,000 questions: the conversion alone, the paper written
// whole (one crash-safe write, against the file system's floor for the same bytes), and the
// reading of a saved paper that export starts with.
#include "common/Aiken.h"
#include "PaperFiles.h"
#include "common/QuestionPaper.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Questions of typical length, texts with Windows-1252 letters, UTF-8 as Aiken files are.
std::string aikenText(int questions) {
    std::string text;
    for (int k = 1; k <= questions; ++k) {
        const std::string n = std::to_string(k);
        text += "Question " + n + ": which of these caf\xC3\xA9s opened first in the year " + n +
                "?\r\n";
        for (char letter : {'A', 'B', 'C', 'D'}) {
            text += std::string(1, letter) + ") Answer " + letter + " of question " + n +
                    ", na\xC3\xAFve\r\n";
        }
        text += "ANSWER: C\r\n\r\n";
    }
    return text;
}

PaperFiles::ScratchFolder& scratch() {
    static PaperFiles::ScratchFolder folder;
    return folder;
}

void FromAiken(benchmark::State& state) {
    const std::string text = aikenText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Aiken::ImportResult result = Aiken::FromAiken(text, "Topic");
        benchmark::DoNotOptimize(result.paper.Questions.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// What Import does after the dialogs: convert, build the paper's text, write it.
void ImportAndWrite(benchmark::State& state) {
    const std::string text = aikenText(static_cast<int>(state.range(0)));
    const std::string path = scratch().file("import.qqq");
    for (auto _ : state) {
        WritePaper(path, Aiken::FromAiken(text, "Topic").paper);
    }
}

void WriteFloor(benchmark::State& state) {
    const std::string text = aikenText(static_cast<int>(state.range(0)));
    const std::string content = PaperFileText(Aiken::FromAiken(text, "Topic").paper);
    const std::string path = scratch().file("floor.qqq");
    for (auto _ : state) {
        PaperFiles::writeFloor(path, content, true);
    }
}

void ToAiken(benchmark::State& state) {
    const QuestionPaper paper =
        Aiken::FromAiken(aikenText(static_cast<int>(state.range(0))), "Topic").paper;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Aiken::ToAiken(paper).text.data());
    }
}

// Export reads the saved paper by the reading rules, six reads a question.
void ReadPaperForExport(benchmark::State& state) {
    const std::string path = scratch().file("export.qqq");
    WritePaper(path, Aiken::FromAiken(aikenText(static_cast<int>(state.range(0))), "Topic").paper);
    const TIniFile paper(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPaper(paper).Questions.data());
    }
}

}  // namespace

BENCHMARK(FromAiken)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImportAndWrite)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFloor)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToAiken)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPaperForExport)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
