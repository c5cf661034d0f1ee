#pragma once

#include <QIcon>

// The quiz program's own pictures, drawn rather than stored, so that they scale and need no
// image files.

// The program's icon: a question mark on a blue tile.
QIcon VezuIcon();
// The help book of the Help, Contents item.
QIcon HelpBookIcon();
