// The INI engine on generated papers of 10, 1,000 and 10,000 questions, against the floor
// of the file system (one whole read, one crash-safe rewrite) and against inih and SimpleIni.
// Prints the ratios that the engine is held to after the measurements.
#include "PaperFiles.h"
#include "common/QuestionPaper.h"

// Papers are single-byte text: SimpleIni keeps the bytes as they are.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <benchmark/benchmark.h>
#include <ini.h>

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizes[] = {10, 1000, 10000};

PaperFiles::ScratchFolder& scratch() {
    static PaperFiles::ScratchFolder folder;
    return folder;
}

// The paper of so many questions, written once per run.
const std::string& paperPath(int questions) {
    static std::map<int, std::string> paths;
    std::string& path = paths[questions];
    if (path.empty()) {
        path = scratch().file("paper" + std::to_string(questions) + ".qqq");
        PaperFiles::writeFloor(path, PaperFiles::paperText(questions), true);
    }
    return path;
}

std::string lastSection(benchmark::State& state) {
    return SectionNameOf(static_cast<int32_t>(state.range(0)));
}

void ReadFloor(benchmark::State& state) {
    const std::string& path = paperPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaperFiles::readFloor(path));
    }
}

void ReadFirst(benchmark::State& state) {
    const TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(paper.ReadString("Main", "Topic", ""));
    }
}

void ReadLast(benchmark::State& state) {
    const TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    const std::string section = lastSection(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paper.ReadString(section, "Correct", ""));
    }
}

void ReadMissing(benchmark::State& state) {
    const TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(paper.ReadString("Q0", "Question", ""));
    }
}

void ReadQuestion(benchmark::State& state) {
    const TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    const std::string section = lastSection(state);
    QuestionRecord record;
    for (auto _ : state) {
        ReadQuestion(paper, section, record);
        benchmark::DoNotOptimize(record);
    }
}

struct InihLookup {
    const char* section;
    const char* key;
    std::string value;
    bool found = false;
};

int inihHandler(void* user, const char* section, const char* name, const char* value) {
    auto* lookup = static_cast<InihLookup*>(user);
    if (!lookup->found && strcasecmp(section, lookup->section) == 0 &&
        strcasecmp(name, lookup->key) == 0) {
        lookup->value = value;
        lookup->found = true;
    }
    return 1;
}

void inihRead(benchmark::State& state, const char* section, const char* key) {
    const std::string& path = paperPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        InihLookup lookup{section, key, {}};
        ini_parse(path.c_str(), inihHandler, &lookup);
        benchmark::DoNotOptimize(lookup.value);
    }
}

void InihFirst(benchmark::State& state) {
    inihRead(state, "Main", "Topic");
}
void InihLast(benchmark::State& state) {
    inihRead(state, lastSection(state).c_str(), "Correct");
}

void simpleIniRead(benchmark::State& state, const char* section, const char* key) {
    const std::string& path = paperPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CSimpleIniA ini;
        ini.LoadFile(path.c_str());
        benchmark::DoNotOptimize(ini.GetValue(section, key, ""));
    }
}

void SimpleIniFirst(benchmark::State& state) {
    simpleIniRead(state, "Main", "Topic");
}
void SimpleIniLast(benchmark::State& state) {
    simpleIniRead(state, lastSection(state).c_str(), "Correct");
}

void writeFloor(benchmark::State& state, bool syncFolder) {
    const std::string& path = paperPath(static_cast<int>(state.range(0)));
    const std::string content = PaperFiles::paperText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PaperFiles::writeFloor(path, content, syncFolder);
    }
}

void WriteFloor(benchmark::State& state) {
    writeFloor(state, true);
}
void WriteFloorNoFolderSync(benchmark::State& state) {
    writeFloor(state, false);
}

// Alternates between two values of one length, so that the paper keeps its size.
void WriteKey(benchmark::State& state) {
    TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    const std::string section = lastSection(state);
    const std::string values[2] = {"Changed answer", "Another answer"};
    int i = 0;
    for (auto _ : state) {
        paper.WriteString(section, "Correct", values[++i % 2]);
    }
}

void EditorSave(benchmark::State& state) {
    TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    const int32_t last = static_cast<int32_t>(state.range(0));
    const QuestionSave save{
        "Capital Cities of the World",
        "Which city is the capital of country number " + std::to_string(last) + "?",
        {"City 1", "City 2", "City 3", "City 4"},
        "City 1"};
    for (auto _ : state) {
        WriteQuestion(paper, last, save);
    }
}

// One editor save of a 10-question paper in a folder that holds so many other papers.
void EditorSaveAmongPapers(benchmark::State& state) {
    static std::map<int, std::unique_ptr<PaperFiles::ScratchFolder>> folders;
    const int others = static_cast<int>(state.range(0));
    std::unique_ptr<PaperFiles::ScratchFolder>& folder = folders[others];
    if (!folder) {
        folder = std::make_unique<PaperFiles::ScratchFolder>();
        for (int k = 0; k < others; ++k) {
            std::ofstream(folder->file("other" + std::to_string(k) + ".qqq")) << "[Main]\r\n";
        }
        std::ofstream(folder->file("paper.qqq")) << PaperFiles::paperText(10);
    }
    TIniFile paper(folder->file("paper.qqq"));
    const QuestionSave save{"Capital Cities of the World",
                            "Which city is the capital?",
                            {"City 1", "City 2", "City 3", "City 4"},
                            "City 1"};
    for (auto _ : state) {
        WriteQuestion(paper, 10, save);
    }
}

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes) {
        b->Arg(n);
    }
    b->ComputeStatistics("min", fastest);
}

}  // namespace

// Keeps each result's time for the ratios: the fastest of the repetitions when runs are
// repeated, as the figure least disturbed by other work on the machine (fsync above all).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (fastest || (run.run_type == Run::RT_Iteration && !m_fromFastest[key])) {
                m_nanoseconds[key] = run.GetAdjustedRealTime() /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
                m_fromFastest[key] = fastest;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const std::string& name, int questions) const {
        const auto it = m_nanoseconds.find(name + "/" + std::to_string(questions));
        return it == m_nanoseconds.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_nanoseconds;
    std::map<std::string, bool> m_fromFastest;
};

void printRatio(const RatioReporter& r, const char* label, const char* name, const char* base,
                const char* target) {
    std::printf("%-34s", label);
    for (int n : kSizes) {
        const double b = r.time(base, n);
        std::printf("%10.2f", b > 0 ? r.time(name, n) / b : 0.0);
    }
    std::printf("   %s\n", target);
}

double kilobytes(int questions) {
    return static_cast<double>(PaperFiles::paperText(questions).size()) / 1024;
}

const char* const kMeasured[] = {
    "ReadFloor", "ReadFirst", "ReadLast",      "ReadMissing", "ReadQuestion",
    "InihFirst", "InihLast",  "SimpleIniLast", "WriteFloor",  "WriteFloorNoFolderSync",
    "WriteKey",  "EditorSave"};

// One row per measurement: its time, or (perKilobyte) its time for each KB of the paper.
void printTimes(const RatioReporter& r, const char* title, bool perKilobyte) {
    std::printf("\n%-34s%10d%10d%10d\n", title, kSizes[0], kSizes[1], kSizes[2]);
    for (const char* name : kMeasured) {
        std::printf("%-34s", name);
        for (int n : kSizes) {
            const double ns = r.time(name, n);
            std::printf(perKilobyte ? "%10.0f" : "%10.1f",
                        perKilobyte ? ns / kilobytes(n) : ns / 1000);
        }
        std::printf("\n");
    }
}

void printRatios(const RatioReporter& r) {
    std::printf("\n%-34s%10.0f%10.0f%10.0f\n", "Paper size (KB)", kilobytes(kSizes[0]),
                kilobytes(kSizes[1]), kilobytes(kSizes[2]));
    printTimes(r, "Microseconds, by questions", false);
    std::printf("\n%-34s%10d%10d%10d   target\n", "Ratio, by questions", kSizes[0], kSizes[1],
                kSizes[2]);
    printRatio(r, "last key / read floor", "ReadLast", "ReadFloor", "<= 3");
    printRatio(r, "first key / read floor", "ReadFirst", "ReadFloor", "< 1");
    printRatio(r, "missing key / read floor", "ReadMissing", "ReadFloor", "");
    printRatio(r, "six reads / read floor", "ReadQuestion", "ReadFloor", "");
    printRatio(r, "last key / inih", "ReadLast", "InihLast", "well under 1 from 1,000 up");
    printRatio(r, "first key / inih", "ReadFirst", "InihFirst", "well under 1 from 1,000 up");
    printRatio(r, "last key / SimpleIni", "ReadLast", "SimpleIniLast", "");
    printRatio(r, "one key write / write floor", "WriteKey", "WriteFloor", "<= 1.5");
    printRatio(r, "one key write / floor, no dir fsync", "WriteKey", "WriteFloorNoFolderSync", "");
    printRatio(r, "editor save / one key write", "EditorSave", "WriteKey", "eight writes");
    printTimes(r, "Nanoseconds per KB of paper", true);
}

BENCHMARK(ReadFloor)->Apply(sizes);
BENCHMARK(ReadFirst)->Apply(sizes);
BENCHMARK(ReadLast)->Apply(sizes);
BENCHMARK(ReadMissing)->Apply(sizes);
BENCHMARK(ReadQuestion)->Apply(sizes);
BENCHMARK(InihFirst)->Apply(sizes);
BENCHMARK(InihLast)->Apply(sizes);
BENCHMARK(SimpleIniFirst)->Apply(sizes);
BENCHMARK(SimpleIniLast)->Apply(sizes);
BENCHMARK(WriteFloor)->Apply(sizes)->UseRealTime();
BENCHMARK(WriteFloorNoFolderSync)->Apply(sizes)->UseRealTime();
BENCHMARK(WriteKey)->Apply(sizes)->UseRealTime();
BENCHMARK(EditorSave)->Apply(sizes)->UseRealTime();
BENCHMARK(EditorSaveAmongPapers)->Arg(0)->Arg(1000)->Arg(20000)->UseRealTime();

// Repeated and interleaved unless the command line says otherwise, so that a burst of other
// disk work hits every benchmark alike.
int main(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.end(), {repetitions, interleaving, aggregates, minTime});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter);
    return 0;
}
