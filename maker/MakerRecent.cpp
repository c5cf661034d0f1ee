// File, Open Recent: the papers opened or created last.
#include "maker/Maker.h"

#include "maker/EditorState.h"
#include "maker/RecentPapers.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/TApplication.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// A path as a menu item shows it: "&" doubled, so that it marks no key.
QString itemText(int number, const QString& path) {
    return u"&%1 %2"_s.arg(number).arg(PathName::display(path).replace(u'&', u"&&"_s));
}

}  // namespace

// Papers no longer there are dropped from the list each time the File menu opens.
void TMakerForm::updateRecentMenu() {
    OpenRecentMM->clear();
    const QStringList paths = RecentPapers::present(EditorState.PaperPath);
    for (int i = 0; i < paths.size(); ++i) {
        QAction* item = OpenRecentMM->addAction(itemText(i + 1, paths[i]));
        item->setObjectName(u"RecentPaper%1"_s.arg(i + 1));
        const QString path = paths[i];
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentClick(path); });
    }
    OpenRecentMM->setEnabled(!paths.isEmpty());
}

// Opens the paper as Open does; one that has gone since the menu showed is dropped and said so.
void TMakerForm::OpenRecentClick(const QString& path) {
    TApplication::guard([this, path] {
        if (!RecentPapers::exists(path)) {
            RecentPapers::remove(path);
            updateRecentMenu();
            MessageBox::show(this, tr("%1 is no longer there.").arg(PathName::display(path)),
                             tr("Open Recent"), MessageBox::Icon::Warning);
            return;
        }
        EditorState.PaperPath = path;
        OpenPaperAtPath();
    });
}
