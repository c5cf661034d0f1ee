// A window like the setup window, drawn under the application's style, reads its pictures
// without loading any image plugin. Alone in its program, so that no other test has loaded
// them before.
#include "widgets/ListIcons.h"
#include "widgets/PluginFreeStyle.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool imagePluginLoaded() {
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(ImagePlugins, TheSetupWindowsPicturesNeedNone) {
    ASSERT_FALSE(imagePluginLoaded());
    PluginFreeStyle::install();
    for (int round = 0; round < 2; ++round) {
        QMainWindow window;
        window.menuBar()->addMenu(u"&File"_s)->addAction(u"E&xit"_s);
        auto* client = new QWidget(&window);
        window.setCentralWidget(client);
        (new QGroupBox(u"Select Topic"_s, client))->setGeometry(8, 6, 393, 206);
        auto* folders = new QTreeWidget(client);
        folders->setGeometry(18, 26, 180, 146);
        auto* item = new QTreeWidgetItem(folders, QStringList{u"/"_s});
        item->setIcon(0, ListIcons::folderOpen());
        window.resize(409, 340);
        const QImage shown = window.grab().toImage();
        EXPECT_FALSE(shown.isNull());
        EXPECT_FALSE(imagePluginLoaded());
    }
    // The check sees a plugin when one loads: Qt's reader asks them all without a format.
    EXPECT_FALSE(
        QImage(u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_s).isNull());
    EXPECT_TRUE(imagePluginLoaded());
}

}  // namespace
