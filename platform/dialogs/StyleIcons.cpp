#include "dialogs/StyleIcons.h"

#include <QApplication>
#include <QStyle>

namespace StyleIcons {

namespace {

QIcon standard(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which);
}

struct Made {
    QIcon file = standard(QStyle::SP_FileIcon);
    QIcon folder = standard(QStyle::SP_DirIcon);
    QIcon drive = standard(QStyle::SP_DriveHDIcon);
    QIcon home = standard(QStyle::SP_DirHomeIcon);
    QIcon back = standard(QStyle::SP_ArrowBack);
    QIcon toParent = standard(QStyle::SP_FileDialogToParent);
    QIcon newFolder = standard(QStyle::SP_FileDialogNewFolder);
};

Made* made = nullptr;

void drop() {
    delete made;
    made = nullptr;
}

const Made& icons() {
    if (made == nullptr) {
        made = new Made;
        qAddPostRoutine(drop);
    }
    return *made;
}

}  // namespace

const QIcon& file() {
    return icons().file;
}

const QIcon& folder() {
    return icons().folder;
}

const QIcon& drive() {
    return icons().drive;
}

const QIcon& home() {
    return icons().home;
}

const QIcon& back() {
    return icons().back;
}

const QIcon& toParent() {
    return icons().toParent;
}

const QIcon& newFolder() {
    return icons().newFolder;
}

}  // namespace StyleIcons
