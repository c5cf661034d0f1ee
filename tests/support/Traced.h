#pragma once

#include <QProcessEnvironment>

// The environment for a program run under strace: LeakSanitizer cannot work under ptrace
// and would fail the program, so leaks are not looked for there (everything else is).
inline QProcessEnvironment tracedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options.isEmpty() ? QStringLiteral("detect_leaks=0")
                                         : options + QStringLiteral(":detect_leaks=0"));
    return environment;
}
