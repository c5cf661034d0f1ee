// A window like the setup window, drawn under the application's style, reads its pictures
// without loading any image plugin. Alone in its program, and each time in a process of its
// own (the test runs itself again), so that nothing has loaded them before, a repeated run
// included.
#include "widgets/ListIcons.h"
#include "widgets/PluginFreeStyle.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char kChildVariable[] = "VEZU_IMAGE_PLUGINS_CHILD";

bool imagePluginLoaded() {
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(ImagePlugins, TheSetupWindowsPicturesNeedNone) {
    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1StringView(kChildVariable), u"1"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QFileInfo(u"/proc/self/exe"_s).symLinkTarget(),
                    {u"--gtest_filter=ImagePlugins.TheSetupWindowsPicturesNeedNone"_s,
                     u"--gtest_repeat=1"_s});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[       OK ] ImagePlugins.TheSetupWindowsPicturesNeedNone"))
            << output.toStdString();
        return;
    }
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
