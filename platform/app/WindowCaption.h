#pragma once

#include <QString>

// A window caption shown exactly as written. Qt reads "[*]" in a window title as the place
// of its modified mark and drops it; doubled, it shows once.
inline QString WindowCaption(QString text) {
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
