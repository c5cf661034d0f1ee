#pragma once

#include <QProcessEnvironment>

// The environment for a program run under strace: LeakSanitizer cannot work under ptrace
// and would fail the program, so leaks are not looked for there (everything else is); the
// test that the program runs is not repeated.
inline QProcessEnvironment tracedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options.isEmpty() ? QStringLiteral("detect_leaks=0")
                                         : options + QStringLiteral(":detect_leaks=0"));
    // The system call to fail is counted from the child's start: a child that repeated its
    // test would meet it in the first round only.
    environment.remove(QStringLiteral("GTEST_REPEAT"));
    return environment;
}
