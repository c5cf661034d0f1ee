#pragma once

#include <QColor>

// Colours of text that stay readable on any ground: the contrast ratio of the Web Content
// Accessibility Guidelines, and the shade of a colour that reaches the ratio of level AA.
class QWidget;

namespace Contrast {

inline constexpr double kReadable = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the two relative luminances, the lighter over the darker.
double ratio(const QColor& a, const QColor& b);

// The colour itself when it reads on the ground with a ratio of 4.5 or more; otherwise the
// nearest shade of it, darker on a light ground and lighter on a dark one, that does.
QColor readableOn(const QColor& colour, const QColor& ground);

// A list's selected lines in a highlight as dark or light as their text needs, in every
// state of the window; a palette whose selection reads already is kept as it is.
void mendSelection(QWidget* list);

}  // namespace Contrast
