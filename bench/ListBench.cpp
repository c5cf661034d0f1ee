// The setup window's file and folder lists in folders of 0, 1,000 and 20,000 papers (with a
// hundredth as many subfolders and as many files of other types), in-process: how long a
// refill takes when the folder list moves there, and how the cost grows per file, against the
// floor of reading the folder. Also the editor's open dialog, until its list holds every
// paper of the folder.
#include "dialogs/PaperFileDialog.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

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
        folder->path = folder->scratch.path() + "/papers";
        QDir().mkpath(folder->path);
        for (int k = 0; k < papers; ++k) {
            QFile paper(QString("%1/paper%2.qqq").arg(folder->path).arg(k, 5, 10, QChar('0')));
            paper.open(QIODevice::WriteOnly);
            paper.write("[Main]\r\nTopic=Bench\r\nQuestions=1\r\n");
        }
        for (int k = 0; k < papers / 100; ++k) {
            QDir().mkpath(QString("%1/folder%2").arg(folder->path).arg(k));
            QFile other(QString("%1/notes%2.txt").arg(folder->path).arg(k));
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
    TFileListBox files(nullptr, "*.qqq");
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
BENCHMARK(BM_FolderListMovesIntoFolder)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// The same on screen: the lists shown, each move laid out and painted before it counts, as
// the window does before it shows the new folder.
void BM_ShownListMovesIntoFolder(benchmark::State& state) {
    const QString folder = folderOf(static_cast<int>(state.range(0)));
    const QString elsewhere = QFileInfo(folder).path();
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, "*.qqq");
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
BENCHMARK(BM_ShownListMovesIntoFolder)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// Qt's open dialog: from exec to a list that holds every paper. QFileSystemModel reads the
// folder on a thread of its own and hands the entries over in batches.
// The editor's open dialog (ours: 1) and Qt's dialog as it comes, with the same filter (0):
// from exec to a list that holds every paper. QFileSystemModel reads the folder on a thread
// of its own and hands the entries over in batches.
void BM_OpenDialogListsFolder(benchmark::State& state) {
    const int papers = static_cast<int>(state.range(0));
    const bool ours = state.range(1) != 0;
    const QString folder = folderOf(papers);
    for (auto _ : state) {
        std::unique_ptr<QFileDialog> dialog;
        if (ours) {
            dialog = std::make_unique<PaperFileDialog>(
                nullptr, FileDialog::Kind::Open, FileDialog::kFilter, FileDialog::kDefaultSuffix);
        } else {
            dialog = std::make_unique<QFileDialog>();
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setFileMode(QFileDialog::ExistingFile);
            dialog->setNameFilter(FileDialog::kFilter);
        }
        QElapsedTimer clock;
        clock.start();
        dialog->setDirectory(folder);
        dialog->show();
        auto* view = dialog->findChild<QListView*>("listView");
        while (view == nullptr || view->model()->rowCount(view->rootIndex()) < papers) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (clock.elapsed() > 60000) {
                state.SkipWithError("the dialog did not list the folder");
                break;
            }
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.SetLabel(ours ? "PaperFileDialog" : "QFileDialog as it comes");
}
BENCHMARK(BM_OpenDialogListsFolder)
    ->ArgsProduct({{0, 1000, 20000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadFolderFloor)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Keeps each result's time in milliseconds for the table printed at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // "BM_OpenDialogListsFolder/20000/1/iterations:5/manual_time" -> its first parts.
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations"));
            m_ms[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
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
    const int sizes[] = {0, 1000, 20000};
    auto row = [&](const char* label, auto value, const char* format) {
        std::printf("%-40s", label);
        for (int n : sizes) {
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
    row(
        "open dialog lists them (ms)",
        [&](const std::string& n, int) { return r.ms("BM_OpenDialogListsFolder/" + n + "/1"); },
        "%12.1f");
    row(
        "Qt's dialog as it comes (ms)",
        [&](const std::string& n, int) { return r.ms("BM_OpenDialogListsFolder/" + n + "/0"); },
        "%12.1f");
    std::printf("Target: the file list refilled within 100 ms at 20,000 papers, cost linear.\n");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable(reporter);
    return 0;
}
