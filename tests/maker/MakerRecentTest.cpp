// File, Open Recent: the papers opened or created last, kept per user across runs.
#include "MakerFixture.h"

#include "ByteNames.h"
#include "Unprivileged.h"
#include "maker/RecentPapers.h"
#include "app/PathName.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

class MakerRecent : public MakerTest {
protected:
    // The File menu opened and closed, as a teacher looks at it.
    QStringList recentItems() {
        form->FileMenu->popup(form->mapToGlobal(QPoint(0, 0)));
        form->FileMenu->hide();
        auto* recent = form->findChild<QMenu*>(u"OpenRecentMM"_s);
        EXPECT_NE(recent, nullptr);
        QStringList texts;
        for (QAction* item : recent ? recent->actions() : QList<QAction*>{}) {
            texts << item->text();
        }
        return texts;
    }

    QAction* recentItem(int number) {
        recentItems();
        auto* item = form->findChild<QAction*>(u"RecentPaper%1"_s.arg(number));
        EXPECT_NE(item, nullptr) << number;
        return item;
    }

    QString item(int number, const QString& name) {
        return u"&%1 %2"_s.arg(number).arg(folder.file(name));
    }

    QByteArray listText() { return folder.read(u"config/vezu/tallowick-recent"_s); }
};

TEST_F(MakerRecent, KeepsTheLastFivePapersNewestFirstAcrossRuns) {
    for (const char* name : {"a.qqq", "b.qqq", "c.qqq", "d.qqq", "e.qqq", "f.qqq"}) {
        folder.write(QString::fromUtf8(name), numberedPaper(1));
    }
    start();
    EXPECT_TRUE(recentItems().isEmpty());
    EXPECT_FALSE(form->OpenRecentMM->isEnabled());
    openPaper(u"a.qqq"_s);
    newPaper(u"b.qqq"_s);
    openPaper(u"c.qqq"_s);
    openPaper(u"a.qqq"_s);
    openPaper(u"d.qqq"_s);
    openPaper(u"e.qqq"_s);
    openPaper(u"f.qqq"_s);
    const QStringList expected = {item(1, u"f.qqq"_s), item(2, u"e.qqq"_s), item(3, u"d.qqq"_s),
                                  item(4, u"a.qqq"_s), item(5, u"c.qqq"_s)};
    EXPECT_EQ(recentItems(), expected);
    EXPECT_TRUE(form->OpenRecentMM->isEnabled());
    EXPECT_EQ(RecentPapers::listFile(), folder.file(u"config/vezu/tallowick-recent"_s));
    // Another run of the same user finds them.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(recentItems(), expected);
    }
}

TEST_F(MakerRecent, ChoosingOneOpensItAsOpenDoes) {
    folder.write(u"three.qqq"_s, numberedPaper(3));
    folder.write(u"one.qqq"_s, numberedPaper(1));
    start({folder.file(u"three.qqq"_s)});
    openPaper(u"one.qqq"_s);
    for (int round = 0; round < 2; ++round) {
        recentItem(2)->trigger();
        EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + folder.file(u"three.qqq"_s));
        EXPECT_EQ(shown(), numberedQuestion(1));
        EXPECT_EQ(number(), u"1"_s);
        EXPECT_EQ(EditorState.ExistingQuestions, 3);
        recentItem(2)->trigger();
        EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + folder.file(u"one.qqq"_s));
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(MakerRecent, PapersNoLongerThereAreRemoved) {
    folder.write(u"kept.qqq"_s, numberedPaper(1));
    folder.write(u"gone.qqq"_s, numberedPaper(1));
    start();
    openPaper(u"gone.qqq"_s);
    openPaper(u"kept.qqq"_s);
    QFile::remove(folder.file(u"gone.qqq"_s));
    EXPECT_EQ(recentItems(), QStringList{item(1, u"kept.qqq"_s)});
    EXPECT_EQ(listText(), folder.file(u"kept.qqq"_s).toUtf8() + "\n");
    // The paper on screen stays although it has not been saved yet.
    newPaper(u"unsaved.qqq"_s);
    EXPECT_EQ(recentItems(), (QStringList{item(1, u"unsaved.qqq"_s), item(2, u"kept.qqq"_s)}));
}

TEST_F(MakerRecent, OneThatWentSinceTheMenuShowedIsReportedAndRemoved) {
    folder.write(u"p.qqq"_s, numberedPaper(1));
    folder.write(u"q.qqq"_s, numberedPaper(1));
    start();
    openPaper(u"p.qqq"_s);
    openPaper(u"q.qqq"_s);
    QAction* stale = recentItem(2);
    QFile::remove(folder.file(u"p.qqq"_s));
    stale->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, folder.file(u"p.qqq"_s) + u" is no longer there."_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, u"Open Recent"_s);
    EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + folder.file(u"q.qqq"_s));
    EXPECT_EQ(recentItems(), QStringList{item(1, u"q.qqq"_s)});
}

// A list someone else wrote: lines that are no paper path, repeats, more than five.
TEST_F(MakerRecent, AHostileListGivesOnlyAbsoluteDistinctPaths) {
    QByteArray text = "relative.qqq\n\n\x01\xff\n";
    for (const char* name : {"1.qqq", "1.qqq", "2.qqq", "3.qqq", "4.qqq", "5.qqq", "6.qqq"}) {
        folder.write(QString::fromUtf8(name), numberedPaper(1));
        text += folder.file(QString::fromUtf8(name)).toUtf8() + "\r\n";
    }
    QDir().mkpath(folder.file(u"config/vezu"_s));
    folder.write(u"config/vezu/tallowick-recent"_s, text + QByteArray(100000, 'x'));
    start();
    // CR LF lines hold a CR at the end of each path, so none of those is a paper.
    EXPECT_TRUE(recentItems().isEmpty());
    text.replace("\r\n", "\n");
    folder.write(u"config/vezu/tallowick-recent"_s, text);
    EXPECT_EQ(recentItems(),
              (QStringList{item(1, u"1.qqq"_s), item(2, u"2.qqq"_s), item(3, u"3.qqq"_s),
                           item(4, u"4.qqq"_s), item(5, u"5.qqq"_s)}));
}

// Names kept byte for byte, shown with U+FFFD; "&" marks no key.
TEST_F(MakerRecent, NamesShowAsTheyAreAndOpenByTheirBytes) {
    const std::string latin1 = folder.bytesPath(u""_s) + "/" + kLatin1Paper;
    writeBytesFile(latin1, numberedPaper(2));
    folder.write(u"Tom & Jerry.qqq"_s, numberedPaper(1));
    start({PathName::fromBytes(latin1)});
    openPaper(u"Tom & Jerry.qqq"_s);
    const QStringList items = recentItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], u"&1 "_s + folder.file(u"Tom && Jerry.qqq"_s));
    EXPECT_EQ(items[1].toStdString(),
              (u"&2 "_s + folder.file(QString::fromUtf8("caf\uFFFD.qqq"))).toStdString());
    recentItem(2)->trigger();
    EXPECT_EQ(EditorState.PaperPath, PathName::fromBytes(latin1));
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
}

// A configuration folder that cannot be written loses the list, never a paper.
TEST_F(MakerRecent, AConfigurationFolderThatCannotBeWrittenIsNoHindrance) {
    folder.write(u"config"_s, "a file where the folder should be");
    folder.write(u"p.qqq"_s, numberedPaper(1));
    start();
    openPaper(u"p.qqq"_s);
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_TRUE(recentItems().isEmpty());
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// As a user who may not write the configuration folder (root may write any): the papers open,
// the list is lost (it stays empty), nothing is reported.
TEST_F(MakerRecent, AConfigurationFolderThatMayNotBeWrittenIsNoHindrance) {
    if (rerunAsNobody()) {
        return;
    }
    qputenv("XDG_CONFIG_HOME", "/");
    folder.write(u"p.qqq"_s, numberedPaper(1));
    start();
    for (int round = 0; round < 2; ++round) {
        openPaper(u"p.qqq"_s);
        EXPECT_EQ(shown(), numberedQuestion(1));
        EXPECT_TRUE(recentItems().isEmpty());
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_FALSE(QFile::exists(u"/vezu/tallowick-recent"_s));
}

}  // namespace
