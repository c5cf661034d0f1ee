#include "widgets/ListIcons.h"

#include "widgets/LazyIcon.h"
#include "widgets/PluginFreeStyle.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QStyle>

namespace ListIcons {

namespace {

// Qt's picture of that name at the sizes it has, or the style's icon should this Qt lack it.
QIcon qtPicture(const char* name, QStyle::StandardPixmap fallback) {
    const QString base = QString(":/qt-project.org/styles/commonstyle/images/%1-").arg(name);
    if (!QFile::exists(base + "16.png")) {
        return QApplication::style()->standardIcon(fallback);
    }
    return LazyIcon(
        [base] {
            QIcon icon;
            for (int size : {16, 32}) {
                const QImage picture = ReadPngPicture(base + QString::number(size) + ".png");
                if (!picture.isNull()) {
                    icon.addPixmap(QPixmap::fromImage(picture));
                }
            }
            return icon;
        },
        {QSize(16, 16), QSize(32, 32)});
}

}  // namespace

QIcon file() {
    return qtPicture("file", QStyle::SP_FileIcon);
}

QIcon folderOpen() {
    return qtPicture("diropen", QStyle::SP_DirOpenIcon);
}

QIcon folderClosed() {
    return qtPicture("dirclosed", QStyle::SP_DirClosedIcon);
}

QIcon drive() {
    return qtPicture("harddrive", QStyle::SP_DriveHDIcon);
}

}  // namespace ListIcons
