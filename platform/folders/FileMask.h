#pragma once

#include <QString>

// Windows file masks, as the file lists and the dialogs' filters take them.
namespace FileMask {

// "*" any run of characters, "?" any one, everything else itself without regard to letter
// case. pattern must be case-folded already (QString::toCaseFolded). The cost stays linear in
// the name for masks like "*.qqq".
bool matches(const QString& pattern, const QString& name);

}  // namespace FileMask
