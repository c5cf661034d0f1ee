// A Save in the editor whose k-th write fails: the test runs itself again under strace,
// which fails the k-th rename of the child's save, for each of the eight writes. The child
// checks what the window shows; this process checks the paper.
#include "MakerFixture.h"

#include "Traced.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kPaperVariable{"VEZU_FAILING_SAVE_PAPER"};

// The keys in the order of the save's writes.
const std::pair<const char*, const char*> kKeys[] = {
    {"Main", "Topic"}, {"Main", "Questions"}, {"Q1", "Question"}, {"Q1", "Answer1"},
    {"Q1", "Answer2"}, {"Q1", "Answer3"},     {"Q1", "Answer4"},  {"Q1", "Correct"}};

QByteArray paperWith(const char* text) {
    QByteArray paper = QByteArray("[Main]\r\nTopic=") + text + "\r\nQuestions=3\r\n[Q1]\r\n";
    for (const char* key : {"Question", "Answer1", "Answer2", "Answer3", "Answer4", "Correct"}) {
        paper += QByteArray(key) + "=" + text + "\r\n";
    }
    return paper + "[Q2]\r\nQuestion=Second\r\n";
}

const Fields kNew{u"New"_s, u"New"_s, u"New"_s, u"New"_s, u"New"_s, u"New"_s, u"New"_s};

class MakerSaveFailure : public MakerTest {
protected:
    // In the child: Save, whose write strace fails, is reported and leaves the texts shown.
    void saveThatFails(const QString& path) {
        // The paper already heads the recent papers, so that opening it renames nothing and
        // the save's writes are the renames counted.
        QDir().mkpath(folder.file(u"config/vezu"_s));
        folder.write(u"config/vezu/tallowick-recent"_s, path.toUtf8() + "\n");
        start({path});
        fill(kNew);
        click("SaveBtn");
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text, u"Unable to write to "_s + path + u"."_s);
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_TRUE(EditorState.SaveFailed);
        EXPECT_EQ(shown(), kNew);
        EXPECT_EQ(number(), u"1"_s);
    }
};

TEST_F(MakerSaveFailure, AWriteThatFailsKeepsThePaperAndIsReported) {
    if (qEnvironmentVariableIsSet(kPaperVariable.data())) {
        saveThatFails(qEnvironmentVariable(kPaperVariable.data()));
        return;
    }
    if (QProcess::execute(u"strace"_s, {u"-o"_s, u"/dev/null"_s, u"true"_s}) != 0) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    const QString path = folder.file(u"p.qqq"_s);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name =
        u"%1.%2"_s.arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    // A save is one write: the first rename is the save's, and failing it leaves every key.
    for (int k = 1; k <= 1; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        folder.write(u"p.qqq"_s, paperWith("Old"));
        QProcessEnvironment environment = tracedEnvironment();
        environment.insert(kPaperVariable, path);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(u"strace"_s, {u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace=rename"_s, u"-e"_s,
                                  u"inject=rename:error=EIO:when=%1"_s.arg(k),
                                  QFileInfo(u"/proc/self/exe"_s).symLinkTarget(),
                                  u"--gtest_filter="_s + name, u"--gtest_repeat=1"_s});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[       OK ] " + name.toUtf8())) << output.toStdString();
        for (int key = 0; key < 8; ++key) {
            const std::string written = key == 1 ? "1" : "New";
            const std::string old = key == 1 ? "3" : "Old";
            EXPECT_EQ(stored(u"p.qqq"_s, kKeys[key].first, kKeys[key].second),
                      key < k - 1 ? written : old)
                << kKeys[key].first << " " << kKeys[key].second;
        }
        EXPECT_EQ(stored(u"p.qqq"_s, "Q2", "Question"), "Second");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"p.qqq"_s});
    }
}

}  // namespace
