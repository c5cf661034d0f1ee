#include "maker/MakerIcons.h"

#include <QPixmap>

namespace {
#include "icons/new.xpm"
#include "icons/open.xpm"
#include "icons/save.xpm"
#include "icons/tallowick.xpm"
}  // namespace

namespace MakerIcons {

QIcon newPaper() {
    return QIcon(QPixmap(new_xpm));
}

QIcon openPaper() {
    return QIcon(QPixmap(open_xpm));
}

QIcon savePaper() {
    return QIcon(QPixmap(save_xpm));
}

QIcon window() {
    return QIcon(QPixmap(tallowick_xpm));
}

}  // namespace MakerIcons
