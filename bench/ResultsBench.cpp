// The results window over a class's records: 10,000 records of 200 students (50 each, ten
// questions a record) in the lab's folder beside a paper, against the floor of reading the
// same files raw; and the time to store one record as the quiz program does when the result
// shows. results_bench [FOLDER]: the folder to work in (a share's mount, say); a temporary
// one otherwise. Prints medians and maxima of several runs, in milliseconds.
#include "maker/ResultsForm.h"

#include "results/RecordLine.h"
#include "results/ResultLog.h"
#include "results/ResultStore.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStudents = 200;
constexpr int kRecordsEach = 50;
constexpr int kQuestions = 10;
constexpr int kRuns = 7;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Results::AttemptRecord record(int student, int attempt) {
    Results::AttemptRecord r;
    r.id = std::to_string(student) + "-" + std::to_string(attempt);
    r.login = "s" + std::to_string(student);
    r.fullName = "Student " + std::to_string(student);
    r.computer = "pc" + std::to_string(student % 30);
    r.when = "2027-01-02T10:00:00+01:00";
    r.paperPath = "/papers/Bench.qqq";
    r.topic = "Bench";
    r.timeLimit = 20;
    r.count = kQuestions;
    for (int k = 1; k <= kQuestions; ++k) {
        const bool right = (student * 7 + attempt * 3 + k) % 4 != 0;
        r.answers.push_back({k, "Question number " + std::to_string(k) + " of the bench paper?",
                             right ? 1 : 2, right ? "Right answer" : "Wrong answer", right, false,
                             1000 + 100 * k});
        r.score += right ? 1 : 0;
    }
    r.percentage = r.score * 100.0 / kQuestions;
    r.band = "Good";
    return r;
}

void makeClass(const std::string& papers) {
    std::ofstream paper(papers + "/Bench.qqq", std::ios::binary);
    paper << "[Main]\r\nTopic=Bench\r\nQuestions=" << kQuestions << "\r\n";
    for (int k = 1; k <= kQuestions; ++k) {
        paper << "[Q" << k << "]\r\nQuestion=Question number " << k << " of the bench paper?\r\n";
    }
    const std::string box = papers + "/" + Results::kSharedFolderName;
    fs::create_directories(box);
    for (int s = 0; s < kStudents; ++s) {
        std::string lines;
        for (int a = 0; a < kRecordsEach; ++a) {
            lines += Results::formatRecord(record(s, a));
        }
        std::ofstream(box + "/" + Results::logFileName("s" + std::to_string(s), "pc"),
                      std::ios::binary)
            << lines;
    }
}

double rawRead(const std::string& box) {
    const auto start = Clock::now();
    std::size_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(box)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes += text.size();
    }
    const double ms = since(start);
    return bytes ? ms : -1;
}

double openWindow(const QString& paper) {
    const auto start = Clock::now();
    TResultsForm window;
    window.OpenPaper(paper);
    window.show();
    QApplication::processEvents();
    const double ms = since(start);
    if (window.attempts().size() != static_cast<std::size_t>(kStudents * kRecordsEach)) {
        std::fprintf(stderr, "the window shows %zu attempts\n", window.attempts().size());
    }
    return ms;
}

double storeOne(const std::string& local, const std::string& box, int n) {
    const auto start = Clock::now();
    Results::storeRecord(record(9999, n), {local, box});
    return since(start);
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-48s median %8.2f ms   max %8.2f ms\n", what, times[times.size() / 2],
                times.back());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", (scratch.path() + u"/data"_s).toUtf8());
    const std::string papers =
        (argc > 1 ? std::string(argv[1]) : scratch.path().toStdString()) + "/results-bench";
    fs::remove_all(papers);
    fs::create_directories(papers);
    makeClass(papers);
    const std::string box = papers + "/" + Results::kSharedFolderName;
    std::vector<double> raw, window, store, local;
    for (int run = 0; run < kRuns; ++run) {
        raw.push_back(rawRead(box));
        window.push_back(openWindow(QString::fromStdString(papers + "/Bench.qqq")));
    }
    for (int n = 0; n < 50; ++n) {
        store.push_back(storeOne(scratch.path().toStdString() + "/local", box, n));
        local.push_back(storeOne(scratch.path().toStdString() + "/alone", "", n));
    }
    std::printf("%s: %d records of %d students\n", papers.c_str(), kStudents * kRecordsEach,
                kStudents);
    report("raw read of the logs (floor)", raw);
    report("results window opened and shown", window);
    report("one record stored (local log, outbox, lab log)", store);
    report("one record stored (local log alone)", local);
    std::sort(raw.begin(), raw.end());
    std::sort(window.begin(), window.end());
    std::printf("ratio window / floor (medians): %.1f\n", window[kRuns / 2] / raw[kRuns / 2]);
    fs::remove_all(papers);
    return 0;
}
