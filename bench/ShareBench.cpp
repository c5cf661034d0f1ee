// One question save and one question read of a 50-question paper, in folders of 10 and of
// 100,000 other files, against the write floor (the bytes the save writes, written to a new
// file, flushed and renamed over the paper, the folder flushed, as the save does) and the
// floor with the paper's lock taken and released around it. On a local folder, or through the
// test file server's first client when VEZU_SHARE_A is set (bench/share.sh starts it).
// Each folder is flushed once made, and unless told otherwise the measurements run 5 times
// each in an order drawn at random, so that no measurement runs while the disk still writes
// out a folder, and a change of the machine's speed during the run falls on all alike. Prints the
// ratios that the save is held to after them.
#include "PaperFiles.h"
#include "common/QuestionPaper.h"
#include "files/WriteLock.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kQuestions = 50;
const int kOthers[] = {10, 100000};

std::string envOr(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// A folder of the benchmark's own in the share, removed at the end.
class ShareFolder {
public:
    ShareFolder(const std::string& share, const std::string& backing, int index) {
        const std::string name = "bench" + std::to_string(::getpid()) + "-" + std::to_string(index);
        m_path = share + "/" + name;
        m_backing = backing.empty() ? m_path : backing + "/" + name;
        std::filesystem::create_directories(m_backing);
    }
    ~ShareFolder() { std::filesystem::remove_all(m_backing); }
    ShareFolder(const ShareFolder&) = delete;
    ShareFolder& operator=(const ShareFolder&) = delete;
    // The path as the program sees it, and where the many other files are made fastest
    // (the server's own folder when it is known: making 100,000 files through a client
    // takes long and measures nothing).
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string bulkFile(const std::string& name) const { return m_backing + "/" + name; }

private:
    std::string m_path;
    std::string m_backing;
};

// One paper in a folder with so many other files, made once per run.
struct Place {
    std::unique_ptr<PaperFiles::ScratchFolder> local;
    std::unique_ptr<ShareFolder> share;
    std::string paper;
    std::string saved;  // what a save leaves in the paper: the floors write these bytes
};

const QuestionSave kSaves[2] = {{"Capital Cities of the World",
                                 "Which city is the capital?",
                                 {"City 1", "City 2", "City 3", "City 4"},
                                 "City 1"},
                                {"Capital Cities of the World",
                                 "Which town is the capital?",
                                 {"Town 1", "Town 2", "Town 3", "Town 4"},
                                 "Town 2"}};

std::map<int, Place>& places() {
    static std::map<int, Place> all;
    return all;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& paperPath(int others) {
    Place& place = places()[others];
    if (!place.paper.empty()) {
        return place.paper;
    }
    const std::string share = envOr("VEZU_SHARE_A");
    auto bulk = [&](const std::string& name) {
        return place.share ? place.share->bulkFile(name) : place.local->file(name);
    };
    if (share.empty()) {
        place.local = std::make_unique<PaperFiles::ScratchFolder>();
        place.paper = place.local->file("paper.qqq");
    } else {
        const std::string backing = envOr("VEZU_SAMBA_DIR");
        place.share = std::make_unique<ShareFolder>(
            share, backing.empty() ? std::string() : backing + "/share", others);
        place.paper = place.share->file("paper.qqq");
    }
    for (int k = 0; k < others; ++k) {
        std::ofstream(bulk("other" + std::to_string(k) + ".qqq")) << "[Main]\r\n";
    }
    PaperFiles::writeFloor(place.paper, PaperFiles::paperText(kQuestions), true);
    TIniFile paper(place.paper);
    WriteQuestion(paper, kQuestions, kSaves[0]);
    place.saved = readAll(place.paper);
    // Written out now, not while a measurement runs.
    ::sync();
    return place.paper;
}

const std::string& savedText(int others) {
    paperPath(others);
    return places()[others].saved;
}

int othersOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// Two saves of one length, taken in turn, so that the paper keeps its size.
void Save(benchmark::State& state) {
    TIniFile paper(paperPath(othersOf(state)));
    int i = 0;
    for (auto _ : state) {
        WriteQuestion(paper, kQuestions, kSaves[++i % 2]);
    }
}

void Read(benchmark::State& state) {
    const TIniFile paper(paperPath(othersOf(state)));
    const std::string section = SectionNameOf(kQuestions);
    QuestionRecord record;
    for (auto _ : state) {
        ReadQuestion(paper, section, record);
        benchmark::DoNotOptimize(record);
    }
}

void WriteFloor(benchmark::State& state) {
    const std::string& path = paperPath(othersOf(state));
    const std::string content = savedText(othersOf(state));
    for (auto _ : state) {
        PaperFiles::writeFloor(path, content, true);
    }
}

void WriteFloorLocked(benchmark::State& state) {
    const std::string& path = paperPath(othersOf(state));
    const std::string content = savedText(othersOf(state));
    for (auto _ : state) {
        const WriteLock lock(path);
        if (!lock.held()) {
            state.SkipWithError("the lock was not taken");
            return;
        }
        PaperFiles::writeFloor(path, content, true);
    }
}

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void folders(benchmark::internal::Benchmark* b) {
    for (int n : kOthers) {
        b->Arg(n);
    }
    b->ComputeStatistics("min", fastest)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Keeps each result's time: the fastest of the repetitions when runs are repeated, as the
// figure least disturbed by other work on the machine (fsync above all).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            const bool min = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (min || (run.run_type == Run::RT_Iteration && !m_fromFastest[key])) {
                m_nanoseconds[key] = run.GetAdjustedRealTime() /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
                m_fromFastest[key] = min;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const std::string& name, int others) const {
        const auto it = m_nanoseconds.find(name + "/" + std::to_string(others));
        return it == m_nanoseconds.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_nanoseconds;
    std::map<std::string, bool> m_fromFastest;
};

namespace {

void printRow(const RatioReporter& r, const char* label, const char* name, const char* base,
              const char* target) {
    std::printf("%-30s", label);
    for (int n : kOthers) {
        const double b = base == nullptr ? 1000.0 : r.time(base, n);
        const double t = r.time(name, n);
        std::printf(base == nullptr ? "%10.1f" : "%10.2f", b > 0 ? t / b : 0.0);
    }
    std::printf("   %s\n", target);
}

void printFigures(const RatioReporter& r) {
    std::printf("\n%s, %d questions\n", envOr("VEZU_SHARE_A").empty() ? "Local folder" : "Share",
                kQuestions);
    std::printf("%-30s%10d%10d\n", "Microseconds, by other files", kOthers[0], kOthers[1]);
    for (const char* name : {"Save", "Read", "WriteFloor", "WriteFloorLocked"}) {
        printRow(r, name, name, nullptr, "");
    }
    std::printf("%-30s%10d%10d   target\n", "Ratio, by other files", kOthers[0], kOthers[1]);
    printRow(r, "save / write floor", "Save", "WriteFloor", "<= 1.2");
    printRow(r, "locked floor / write floor", "WriteFloorLocked", "WriteFloor", "<= 1.2 locally");
    const double small = r.time("Save", kOthers[0]);
    std::printf("%-30s%20.2f\n", "save in 100,000 / in 10",
                small > 0 ? r.time("Save", kOthers[1]) / small : 0.0);
}

}  // namespace

BENCHMARK(Save)->Apply(folders);
BENCHMARK(Read)->Apply(folders);
BENCHMARK(WriteFloor)->Apply(folders);
BENCHMARK(WriteFloorLocked)->Apply(folders);

// Five runs of each, in an order drawn at random, unless the options say how many.
std::vector<char*> withDefaults(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(), [](const char* arg) {
            return std::string(arg).rfind("--benchmark_repetitions", 0) == 0;
        })) {
        args.push_back(repetitions);
        args.push_back(interleaving);
    }
    args.push_back(nullptr);
    return args;
}

int main(int argc, char** argv) {
    std::vector<char*> args = withDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    benchmark::Shutdown();
    return 0;
}
