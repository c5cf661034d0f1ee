#pragma once

#include <QIcon>

// The editor's own images: the three 16 x 16 menu icons and the window icon.
namespace MakerIcons {

QIcon newPaper();
QIcon openPaper();
QIcon savePaper();
QIcon window();

}  // namespace MakerIcons
