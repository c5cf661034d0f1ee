#include "Unprivileged.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

bool rerunAsNobody() {
    if (::geteuid() != 0) {
        return false;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name =
        u"%1.%2"_s.arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcess child;
    child.setWorkingDirectory(u"/"_s);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(u"setpriv"_s, {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s,
                               u"--"_s, QFileInfo(u"/proc/self/exe"_s).symLinkTarget(),
                               u"--gtest_filter="_s + name, u"--gtest_repeat=1"_s});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the unprivileged run did not end: " << child.errorString().toStdString();
        return true;
    }
    const QByteArray output = child.readAll();
    const int code = child.exitCode();
    if (code == 126 || code == 127) {
        // setpriv could not start the test program as that user.
        [&output] { GTEST_SKIP() << "cannot run as nobody: " << output.toStdString(); }();
        return true;
    }
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[       OK ] " + name.toUtf8())) << output.toStdString();
    return true;
}
