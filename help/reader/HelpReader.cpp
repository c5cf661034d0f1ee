#include "help/reader/HelpReader.h"

#include "app/PathName.h"

#include <QProcess>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

const QString ReaderObjectName = QStringLiteral("HelpReaderProcess");

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif

// The reader's command line as bytes. QProcess encodes its program and arguments as UTF-8,
// which would turn the bytes of a name that is not UTF-8 into other bytes, so the child runs
// the reader itself from these, made before the fork.
struct ReaderCommand {
    std::string program;
    std::string file;
    char* argv[3] = {program.data(), file.data(), nullptr};

    ReaderCommand(std::string reader, std::string path)
        : program(std::move(reader)), file(std::move(path)) {}
    ReaderCommand(const ReaderCommand&) = delete;
    ReaderCommand& operator=(const ReaderCommand&) = delete;
};

// Runs in the child between fork and exec: only async-signal-safe calls. When the reader
// cannot be run, QProcess's own exec of it fails too and reports that it failed to start.
void startReader(const ReaderCommand& command) {
    if (LimitAddressSpace) {
        const rlimit limit{HelpReaderAddressSpace, HelpReaderAddressSpace};
        setrlimit(RLIMIT_AS, &limit);
    }
    execve(command.program.c_str(), command.argv, environ);
}

// The failure the file system or a missing reader already shows, or None.
ChmFile::Failure failureBeforeReading(const QString& path, const QString& reader) {
    const ChmFile::Failure failure = ChmFile::check(PathName::toBytes(path));
    if (failure != ChmFile::Failure::None) {
        return failure;
    }
    return access(PathName::toBytes(reader).c_str(), X_OK) == 0 ? ChmFile::Failure::None
                                                                : ChmFile::Failure::NoReader;
}

void prepare(QProcess& process, const QString& path, const QString& reader) {
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    auto command =
        std::make_shared<const ReaderCommand>(PathName::toBytes(reader), PathName::toBytes(path));
    process.setChildProcessModifier([command] { startReader(*command); });
    process.setProgram(reader);
    process.setArguments({path});
}

// What a reader that has ended gave.
std::unique_ptr<ChmFile> outcome(QProcess& process, ChmFile::Failure& failure) {
    const QByteArray dump = process.readAllStandardOutput();
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    if (normal && process.exitCode() == ReaderExit::NotHelp) {
        failure = ChmFile::Failure::NotHelp;
        return nullptr;
    }
    std::unique_ptr<ChmFile> file;
    if (normal && process.exitCode() == ReaderExit::Done) {
        file = ChmFile::fromDump(std::string_view(dump.constData(), dump.size()));
    }
    failure = file ? ChmFile::Failure::None : ChmFile::Failure::Damaged;
    return file;
}

}  // namespace

void StartHelpReading(const QString& path, const QString& reader, QObject* context,
                      HelpReadingDone done) {
    const ChmFile::Failure before = failureBeforeReading(path, reader);
    if (before != ChmFile::Failure::None) {
        done(nullptr, before);
        return;
    }
    auto* process = new QProcess(context);
    process->setObjectName(ReaderObjectName);
    prepare(*process, path, reader);
    auto* timeout = new QTimer(process);
    timeout->setSingleShot(true);
    QObject::connect(timeout, &QTimer::timeout, process, &QProcess::kill);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             process->deleteLater();
                             done(nullptr, ChmFile::Failure::NoReader);
                         }
                     });
    QObject::connect(process, &QProcess::finished, process, [process, done] {
        ChmFile::Failure failure = ChmFile::Failure::None;
        std::unique_ptr<ChmFile> file = outcome(*process, failure);
        process->deleteLater();
        done(std::move(file), failure);
    });
    process->start();
    timeout->start(HelpReaderTimeoutMs);
}

void StopHelpReading(QObject* context) {
    for (QProcess* process :
         context->findChildren<QProcess*>(ReaderObjectName, Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        delete process;  // kills the reader
    }
}

std::unique_ptr<ChmFile> ReadHelpFile(const QString& path, const QString& reader,
                                      ChmFile::Failure& failure) {
    failure = failureBeforeReading(path, reader);
    if (failure != ChmFile::Failure::None) {
        return nullptr;
    }
    QProcess process;
    prepare(process, path, reader);
    process.start();
    if (!process.waitForFinished(HelpReaderTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        failure = process.error() == QProcess::FailedToStart ? ChmFile::Failure::NoReader
                                                             : ChmFile::Failure::Damaged;
        return nullptr;
    }
    return outcome(process, failure);
}
