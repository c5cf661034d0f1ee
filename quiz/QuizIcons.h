#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The quiz program's own pictures, drawn rather than stored, so that they scale and need no
// image files.

// The program's icon: a question mark on a blue tile.
QIcon VezuIcon();
// Starts drawing the program's icon on a thread of its own, while the setup window is made;
// VezuIcon() then takes its pictures, waiting for them if need be.
void StartDrawingVezuIcon();
// The icon's pictures at each of its sizes, drawn on the calling thread.
QList<QImage> DrawVezuIconPictures();
// The help book of the Help, Contents item.
QIcon HelpBookIcon();
