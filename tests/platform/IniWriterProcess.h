#pragma once

#include "Traced.h"

#include <QProcess>
#include <QStringList>

#include <sys/stat.h>

#include <filesystem>
#include <string>

// The INI writer helper run as another process, as whichever user a test needs.
namespace IniWriterProcess {

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;  // a sanitizer's report, for one
};

// The writer program, copied into the test's folder so that users other than root may run
// it; the folder is opened to them.
inline std::string copyInto(const std::string& folder) {
    const std::string copy = folder + "/writer";
    std::filesystem::copy_file(VEZU_INI_WRITER, copy);
    ::chmod(copy.c_str(), 0755);
    ::chmod(folder.c_str(), 0755);
    return copy;
}

// Runs the program with its arguments; `as` holds setpriv's options for another user
// (empty: as ourselves).
inline Outcome run(const QStringList& as, const QString& program, const QStringList& arguments) {
    QProcess process;
    if (program == QStringLiteral("strace")) {
        process.setProcessEnvironment(tracedEnvironment());
    }
    if (as.isEmpty()) {
        process.start(program, arguments);
    } else {
        process.start(QStringLiteral("setpriv"),
                      as + QStringList{QStringLiteral("--"), program} + arguments);
    }
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace IniWriterProcess
