#pragma once

#include <QString>

// The texts of the errors that reach the error report are English, written where the error
// is raised (below the windows, without Qt). The known ones are translated here, in the
// context "Error"; any other text is shown as it stands.
namespace ErrorText {

QString translated(const QString& message);

}  // namespace ErrorText
