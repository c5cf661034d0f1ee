#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

#include <functional>

// An icon whose pictures are made when one is first drawn rather than when the icon is
// built: Qt's picture engine decodes each file as it is added, and a window built before its
// first frame need not pay for pictures that show only later (list items, menu entries).
// Until then it answers sizes as the picture engine would for square pictures of the given
// sizes: the largest that fits, or the size asked scaled down.
QIcon LazyIcon(std::function<QIcon()> make, const QList<QSize>& sizes);

// The same for pictures whose sizes are not known beforehand: a question about sizes makes
// them too.
QIcon LazyIcon(std::function<QIcon()> make);
