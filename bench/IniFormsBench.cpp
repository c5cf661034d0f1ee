// Reading the last key of a 10,000-question paper in each of the three forms (ANSI,
// UTF-16LE, UTF-8), against the floor of the file system for the same file, and the ratio
// of each Unicode form's read to the ANSI read, which the engine is held to (<= 1.5).
#include "PaperFiles.h"
#include "common/QuestionPaper.h"
#include "ini/IniEncoding.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kQuestions = 10000;

using IniEncoding::Form;

// The last two: a Polish paper, whose every answer holds letters beyond ASCII.
const Form kForms[] = {Form::Ansi, Form::Utf16Le, Form::Utf8, Form::Utf16Le, Form::Utf8};
const char* const kFormNames[] = {"ANSI", "UTF-16LE", "UTF-8", "UTF-16LE pl", "UTF-8 pl"};
constexpr int kFormCount = 5;

// Built in one pass: replacing in place would move the rest of the text at every city.
std::string polish(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t from = 0;
    for (std::size_t at = 0; (at = text.find("City", from)) != std::string_view::npos;) {
        out.append(text.substr(from, at - from)).append("Miasto Łódź");
        from = at + 4;
    }
    out.append(text.substr(from));
    return out;
}

PaperFiles::ScratchFolder& scratch() {
    static PaperFiles::ScratchFolder folder;
    return folder;
}

// The same paper (Windows-1252 letters only, so that every form can hold it) in a form.
const std::string& paperPath(int form) {
    static std::map<int, std::string> paths;
    std::string& path = paths[form];
    if (path.empty()) {
        path = scratch().file("paper" + std::to_string(form) + ".qqq");
        std::string text =
            IniEncoding::ansiToUtf8(PaperFiles::paperText(kQuestions) + "[Café]\r\nx=\x80\r\n");
        if (form >= 3) {
            text = polish(text);
        }
        PaperFiles::writeFloor(path, IniEncoding::encode({kForms[form], text}), true);
    }
    return path;
}

void ReadFloor(benchmark::State& state) {
    const std::string& path = paperPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaperFiles::readFloor(path));
    }
}

void ReadLast(benchmark::State& state) {
    const TIniFile paper(paperPath(static_cast<int>(state.range(0))));
    const std::string section = SectionNameOf(kQuestions);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paper.ReadString(section, "Correct", ""));
    }
}

BENCHMARK(ReadFloor)->DenseRange(0, kFormCount - 1);
BENCHMARK(ReadLast)->DenseRange(0, kFormCount - 1);

// Keeps the fastest repetition of each measurement for the ratios.
class FastestReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string key = run.run_name.str();
                const double ns = run.GetAdjustedCPUTime();
                if (m_fastest.count(key) == 0 || ns < m_fastest[key]) {
                    m_fastest[key] = ns;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const char* name, int form) {
        return m_fastest[std::string(name) + "/" + std::to_string(form)];
    }

private:
    std::map<std::string, double> m_fastest;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.end(), {repetitions, interleaving, minTime});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    FastestReporter reporter(benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-10s%12s%14s%16s%18s\n", "form", "size (KB)", "floor (us)", "last key (us)",
                "/ ANSI last key");
    for (int form = 0; form < kFormCount; ++form) {
        const std::string bytes = std::to_string(PaperFiles::readFloor(paperPath(form)));
        std::printf("%-12s%12.0f%14.1f%16.1f%18.2f\n", kFormNames[form], std::stod(bytes) / 1024,
                    reporter.time("ReadFloor", form) / 1000, reporter.time("ReadLast", form) / 1000,
                    reporter.time("ReadLast", form) / reporter.time("ReadLast", 0));
    }
    std::printf("target: each form's last key within 1.5 times the ANSI read\n");
    benchmark::Shutdown();
    return 0;
}
