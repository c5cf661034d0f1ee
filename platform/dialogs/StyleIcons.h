#pragma once

#include <QIcon>

// The style's pictures for the dialogs, made once for every dialog of the run (each costs a
// few PNG files to decode, and asking the style for them again with every dialog or row would
// cost that again) and let go with the application. Made on the thread of the windows.
namespace StyleIcons {

const QIcon& file();
const QIcon& folder();
const QIcon& drive();
const QIcon& home();
const QIcon& back();
const QIcon& toParent();
const QIcon& newFolder();

}  // namespace StyleIcons
