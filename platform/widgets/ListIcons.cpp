#include "widgets/ListIcons.h"

#include "widgets/LazyIcon.h"
#include "widgets/PluginFreeStyle.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace ListIcons {

namespace {

// Qt's picture of that name at the sizes it has, or the style's icon should this Qt lack it.
QIcon qtPicture(const char* name, QStyle::StandardPixmap fallback) {
    const QString base =
        u":/qt-project.org/styles/commonstyle/images/%1-"_s.arg(QLatin1StringView(name));
    if (!QFile::exists(base + u"16.png"_s)) {
        return QApplication::style()->standardIcon(fallback);
    }
    return LazyIcon(
        [base] {
            QIcon icon;
            for (int size : {16, 32}) {
                const QImage picture = ReadPngPicture(base + QString::number(size) + u".png"_s);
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
