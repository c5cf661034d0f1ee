// The setup window's file and folder lists in folders of 0, 1,000 and 20,000 papers (with a
// hundredth as many subfolders and as many files of other types), in-process: how long a
// refill takes when the folder list moves there, and how the cost grows per file, against the
// floor of reading the folder. Also the editor's open dialog, until it shows the whole list.
#include "DialogFrames.h"
#include "dialogs/OpenSaveDialog.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The folder sizes every case runs at.
constexpr int kPapers[] = {0, 1000, 20000};

void folderSizes(benchmark::internal::Benchmark* b) {
    for (int papers : kPapers) {
        b->Arg(papers);
    }
    b->Unit(benchmark::kMillisecond);
}

struct PaperFolder {
    QTemporaryDir scratch;
    QString path;
};

// One folder a size, made once for the whole run.
QString folderOf(int papers) {
    static std::map<int, std::unique_ptr<PaperFolder>> folders;
    std::unique_ptr<PaperFolder>& folder = folders[papers];
    if (!folder) {
        folder = std::make_unique<PaperFolder>();
        folder->path = folder->scratch.path() + u"/papers"_s;
        QDir().mkpath(folder->path);
        for (int k = 0; k < papers; ++k) {
            QFile paper(u"%1/paper%2.qqq"_s.arg(folder->path).arg(k, 5, 10, QChar(u'0')));
            paper.open(QIODevice::WriteOnly);
            paper.write("[Main]\r\nTopic=Bench\r\nQuestions=1\r\n");
        }
        for (int k = 0; k < papers / 100; ++k) {
            QDir().mkpath(u"%1/folder%2"_s.arg(folder->path).arg(k));
            QFile other(u"%1/notes%2.txt"_s.arg(folder->path).arg(k));
            other.open(QIODevice::WriteOnly);
        }
    }
    return folder->path;
}

// The folder list moves into the folder and back out; each move refills the file list.
void BM_FolderListMovesIntoFolder(benchmark::State& state) {
    const QString folder = folderOf(static_cast<int>(state.range(0)));
    const QString elsewhere = QFileInfo(folder).path();
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    int listed = 0;
    for (auto _ : state) {
        dirs.setDirectory(folder);
        listed = files.count();
        state.PauseTiming();
        dirs.setDirectory(elsewhere);
        state.ResumeTiming();
    }
    state.counters["files"] = listed;
    state.counters["per_file_us"] = benchmark::Counter(
        listed, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FolderListMovesIntoFolder)->Apply(folderSizes);

// The same on screen: the lists shown, each move laid out and painted before it counts, as
// the window does before it shows the new folder.
void BM_ShownListMovesIntoFolder(benchmark::State& state) {
    const QString folder = folderOf(static_cast<int>(state.range(0)));
    const QString elsewhere = QFileInfo(folder).path();
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    files.resize(183, 176);
    files.show();
    dirs.show();
    QCoreApplication::processEvents();  // the windows are exposed
    int listed = 0;
    for (auto _ : state) {
        dirs.setDirectory(folder);
        // The views lay out and paint what the move asked of them.
        QCoreApplication::processEvents();
        listed = files.count();
        state.PauseTiming();
        dirs.setDirectory(elsewhere);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["files"] = listed;
}
BENCHMARK(BM_ShownListMovesIntoFolder)->Apply(folderSizes);

// Which dialog a case measures: the editor's open dialog (ours) or Qt's file dialog as it comes
// with the same filter, in its default (detail) view.
struct DialogCase {
    bool ours;

    explicit DialogCase(const benchmark::State& state) : ours(state.range(1) != 0) {}
    const char* label() const { return ours ? "OpenSaveDialog" : "QFileDialog as it comes"; }
};

// Qt's dialog starts in the folder visited last in the run (it reads that folder as it is
// made, whatever folder it is then given); this makes it the folder the case asks for, so that
// no case finds the folder of another already read.
void visitLast(const QString& folder) {
    QFileDialog visiting;
    visiting.setDirectory(folder);
}

// A dialog as File, Open makes it on the folder (Qt's after visitLast), and what the watch needs of
// it: the view that shows the folder, and word of each folder it has read.
class BenchDialog {
public:
    BenchDialog(const DialogCase& which, const QString& folder) {
        if (which.ours) {
            // As File, Open makes it: the folder read on a thread from the start.
            auto* ours = new OpenSaveDialog(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                                            FileDialog::kDefaultSuffix, folder);
            m_dialog.reset(ours);
            m_view = ours->findChild<QListView*>(u"listView"_s);
            QObject::connect(ours, &OpenSaveDialog::listed, ours,
                             [this, ours] { noteRead(ours->folder()); });
        } else {
            auto* qts = new QFileDialog;
            qts->setOption(QFileDialog::DontUseNativeDialog);
            qts->setFileMode(QFileDialog::ExistingFile);
            qts->setNameFilter(FileDialog::kFilter);
            qts->setDirectory(folder);
            qts->setViewMode(QFileDialog::Detail);
            m_dialog.reset(qts);
            m_view = qts->findChild<QTreeView*>(u"treeView"_s);
            QObject::connect(qts->findChild<QFileSystemModel*>(),
                             &QFileSystemModel::directoryLoaded, qts,
                             [this](const QString& path) { noteRead(QDir::cleanPath(path)); });
        }
    }

    QDialog* dialog() const { return m_dialog.get(); }
    QAbstractItemView* view() const { return m_view; }
    bool hasRead(const QString& folder) const { return m_read == QDir::cleanPath(folder); }
    // The watch hears of the folder once it has been read (at once if it already has).
    void tell(FrameWatch* watch, const QString& folder) {
        m_watch = watch;
        m_wanted = QDir::cleanPath(folder);
        if (hasRead(folder)) {
            watch->noteLoaded();
        }
    }
    // The teacher types the folder's path and presses Enter (as a double click on it does,
    // the dialog moves there).
    void moveTo(const QString& folder) {
        m_dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(folder);
        QMetaObject::invokeMethod(m_dialog.get(), "accept", Qt::DirectConnection);
    }

private:
    void noteRead(const QString& folder) {
        m_read = folder;
        if (m_watch != nullptr && folder == m_wanted) {
            m_watch->noteLoaded();
        }
    }

    std::unique_ptr<QDialog> m_dialog;
    QAbstractItemView* m_view = nullptr;
    QString m_read;
    FrameWatch* m_watch = nullptr;
    QString m_wanted;
};

// The list as it must end up: every subfolder and paper (the other files filtered out),
// folders first.
bool listsEveryPaper(const ListState& state, int papers) {
    if (papers == 0) {
        return state.rows == 0;
    }
    return state.rows == papers + papers / 100 && state.first == u"folder0"_s &&
           state.last == u"paper%1.qqq"_s.arg(papers - 1, 5, 10, QChar(u'0'));
}

ListState settledOn(BenchDialog& bench, const QString& folder) {
    return settledState(bench.view(), [&] { return bench.hasRead(folder); });
}

// The state the list settles in, from a dialog opened on the folder beforehand.
ListState settledIn(const QString& folder, const DialogCase& which, int papers,
                    benchmark::State& state) {
    static std::map<std::tuple<QString, bool>, ListState> known;
    ListState& settled = known[{folder, which.ours}];
    if (settled.rows < 0) {
        if (!which.ours) {
            visitLast(folder);
        }
        BenchDialog bench(which, folder);
        bench.dialog()->show();
        settled = settledOn(bench, folder);
    }
    if (!listsEveryPaper(settled, papers)) {
        state.SkipWithError("the dialog does not list the folder as it should");
    }
    return settled;
}

// Every folder size, for each dialog; each case is timed once a run, seven runs.
void dialogCases(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{std::begin(kPapers), std::end(kPapers)}, {0, 1}})
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly()
        ->Unit(benchmark::kMillisecond);
}

// Waits for the whole list and takes its time for the run; false (and the run an error) when
// it never comes.
bool timedWholeList(FrameWatch& watch, benchmark::State& state) {
    if (!watch.waitForComplete(60000)) {
        state.SkipWithError("the dialog did not show the whole folder");
        return false;
    }
    state.SetIterationTime(watch.completeMs() / 1e3);
    return true;
}

// File, Open on the folder: from making the dialog to the first frame that shows the whole
// list (every row, sorted, laid out); first_frame_ms is the dialog's first frame of the list.
void BM_OpenDialogShowsFolder(benchmark::State& state) {
    const int papers = static_cast<int>(state.range(0));
    const DialogCase which(state);
    const QString folder = folderOf(papers);
    const ListState settled = settledIn(folder, which, papers, state);
    double firstFrames = 0;
    double firstRows = 0;
    for (auto _ : state) {
        if (!which.ours) {
            visitLast(folder);
        }
        QElapsedTimer clock;
        clock.start();
        BenchDialog bench(which, folder);
        FrameWatch watch(bench.view(), settled, clock);
        bench.tell(&watch, folder);
        bench.dialog()->show();
        if (!timedWholeList(watch, state)) {
            break;
        }
        firstFrames += watch.firstFrameMs();
        firstRows += watch.firstFrameRows();
    }
    state.counters["first_frame_ms"] =
        benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
    // Whether the first frame held the list already (a folder read by then) or none of it.
    state.counters["first_frame_rows"] =
        benchmark::Counter(firstRows, benchmark::Counter::kAvgIterations);
    state.SetLabel(which.label());
}
BENCHMARK(BM_OpenDialogShowsFolder)->Apply(dialogCases);

// The dialog open on the folder's parent; the teacher types the folder's path and presses
// Enter: from then to the first frame that shows the whole list.
void BM_OpenDialogMovesIntoFolder(benchmark::State& state) {
    const int papers = static_cast<int>(state.range(0));
    const DialogCase which(state);
    const QString folder = folderOf(papers);
    const QString parent = QFileInfo(folder).path();
    const ListState settled = settledIn(folder, which, papers, state);
    for (auto _ : state) {
        if (!which.ours) {
            visitLast(parent);
        }
        BenchDialog bench(which, parent);
        bench.dialog()->show();
        settledOn(bench, parent);
        QElapsedTimer clock;
        clock.start();
        FrameWatch watch(bench.view(), settled, clock);
        bench.tell(&watch, folder);
        bench.moveTo(folder);
        if (!timedWholeList(watch, state)) {
            break;
        }
    }
    state.SetLabel(which.label());
}
BENCHMARK(BM_OpenDialogMovesIntoFolder)->Apply(dialogCases);

// The floor of any listing: opendir, readdir to the end, closedir.
void BM_ReadFolderFloor(benchmark::State& state) {
    const std::string folder =
        QFile::encodeName(folderOf(static_cast<int>(state.range(0)))).toStdString();
    for (auto _ : state) {
        DIR* dir = opendir(folder.c_str());
        int entries = 0;
        while (readdir(dir) != nullptr) {
            ++entries;
        }
        closedir(dir);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ReadFolderFloor)->Apply(folderSizes);

// Keeps each result's time in milliseconds for the table printed at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Of repeated runs the median counts.
            if (!run.aggregate_name.empty() && run.aggregate_name != "median") {
                continue;
            }
            // "BM_OpenDialogShowsFolder/20000/1/iterations:1/repeats:7/..." -> its first parts.
            std::string name = run.run_name.str();
            name = name.substr(0, name.find("/iterations"));
            name = name.substr(0, name.find("/repeats"));
            m_ms[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            const auto first = run.counters.find("first_frame_ms");
            if (first != run.counters.end()) {
                m_ms[name + "/first_frame"] = first->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ms(const std::string& name) const {
        const auto it = m_ms.find(name);
        return it == m_ms.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_ms;
};

void printTable(const TableReporter& r) {
    auto row = [&](const char* label, auto value, const char* format) {
        std::printf("%-40s", label);
        for (int n : kPapers) {
            std::printf(format, value(std::to_string(n), n));
        }
        std::printf("\n");
    };
    std::printf("\n%-40s%12d%12d%12d\n", "Papers in the folder", 0, 1000, 20000);
    row(
        "readdir floor (ms)",
        [&](const std::string& n, int) { return r.ms("BM_ReadFolderFloor/" + n); }, "%12.3f");
    row(
        "file list refilled (ms)",
        [&](const std::string& n, int) { return r.ms("BM_FolderListMovesIntoFolder/" + n); },
        "%12.3f");
    row(
        "  per paper (us)",
        [&](const std::string& n, int k) {
            return k > 0 ? r.ms("BM_FolderListMovesIntoFolder/" + n) * 1e3 / k : 0.0;
        },
        "%12.2f");
    row(
        "  / readdir floor",
        [&](const std::string& n, int) {
            const double floor = r.ms("BM_ReadFolderFloor/" + n);
            return floor > 0 ? r.ms("BM_FolderListMovesIntoFolder/" + n) / floor : 0.0;
        },
        "%12.1f");
    auto dialogRow = [&](const char* label, const std::string& bench, const char* suffix) {
        row(
            label, [&](const std::string& n, int) { return r.ms(bench + n + suffix); }, "%12.1f");
    };
    dialogRow("open dialog: first frame (ms)", "BM_OpenDialogShowsFolder/", "/1/first_frame");
    row(
        "  / the empty folder's",
        [&](const std::string& n, int) {
            const double empty = r.ms("BM_OpenDialogShowsFolder/0/1/first_frame");
            return empty > 0 ? r.ms("BM_OpenDialogShowsFolder/" + n + "/1/first_frame") / empty
                             : 0.0;
        },
        "%12.2f");
    dialogRow("  whole list shown (ms)", "BM_OpenDialogShowsFolder/", "/1");
    dialogRow("  moved into it, whole list (ms)", "BM_OpenDialogMovesIntoFolder/", "/1");
    dialogRow("Qt's dialog as it comes: first frame", "BM_OpenDialogShowsFolder/",
              "/0/first_frame");
    dialogRow("  whole list shown (ms)", "BM_OpenDialogShowsFolder/", "/0");
    dialogRow("  moved into it, whole list (ms)", "BM_OpenDialogMovesIntoFolder/", "/0");
    std::printf(
        "Target: the file list refilled and the open dialog's whole list shown within\n"
        "100 ms at 20,000 papers, cost linear; the dialog's first frame within twice the\n"
        "empty folder's.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Qt's dialog keeps its view, history and sidebar in the user's settings; a folder of the
    // run's own keeps every case starting alike and the user's settings untouched.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // Names sort as on a teacher's desktop: in the C locale Qt compares them code by code and
    // the collation's cost would not show.
    qunsetenv("LC_ALL");
    qunsetenv("LC_COLLATE");
    qputenv("LANG", "en_US.UTF-8");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable(reporter);
    return 0;
}
