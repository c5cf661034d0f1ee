// File, Open Recent: the papers opened or created last, kept per user across runs.
#include "MakerFixture.h"

#include "ByteNames.h"
#include "maker/RecentPapers.h"
#include "app/PathName.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

class MakerRecent : public MakerTest {
protected:
    // The File menu opened and closed, as a teacher looks at it.
    QStringList recentItems() {
        form->FileMenu->popup(form->mapToGlobal(QPoint(0, 0)));
        form->FileMenu->hide();
        auto* recent = form->findChild<QMenu*>("OpenRecentMM");
        EXPECT_NE(recent, nullptr);
        QStringList texts;
        for (QAction* item : recent ? recent->actions() : QList<QAction*>{}) {
            texts << item->text();
        }
        return texts;
    }

    QAction* recentItem(int number) {
        recentItems();
        auto* item = form->findChild<QAction*>(QString("RecentPaper%1").arg(number));
        EXPECT_NE(item, nullptr) << number;
        return item;
    }

    QString item(int number, const QString& name) {
        return QString("&%1 %2").arg(number).arg(folder.file(name));
    }

    QByteArray listText() { return folder.read("config/vezu/tallowick-recent"); }
};

TEST_F(MakerRecent, KeepsTheLastFivePapersNewestFirstAcrossRuns) {
    for (const char* name : {"a.qqq", "b.qqq", "c.qqq", "d.qqq", "e.qqq", "f.qqq"}) {
        folder.write(name, numberedPaper(1));
    }
    start();
    EXPECT_TRUE(recentItems().isEmpty());
    EXPECT_FALSE(form->OpenRecentMM->isEnabled());
    openPaper("a.qqq");
    newPaper("b.qqq");
    openPaper("c.qqq");
    openPaper("a.qqq");
    openPaper("d.qqq");
    openPaper("e.qqq");
    openPaper("f.qqq");
    const QStringList expected = {item(1, "f.qqq"), item(2, "e.qqq"), item(3, "d.qqq"),
                                  item(4, "a.qqq"), item(5, "c.qqq")};
    EXPECT_EQ(recentItems(), expected);
    EXPECT_TRUE(form->OpenRecentMM->isEnabled());
    EXPECT_EQ(RecentPapers::listFile(), folder.file("config/vezu/tallowick-recent"));
    // Another run of the same user finds them.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(recentItems(), expected);
    }
}

TEST_F(MakerRecent, ChoosingOneOpensItAsOpenDoes) {
    folder.write("three.qqq", numberedPaper(3));
    folder.write("one.qqq", numberedPaper(1));
    start({folder.file("three.qqq")});
    openPaper("one.qqq");
    for (int round = 0; round < 2; ++round) {
        recentItem(2)->trigger();
        EXPECT_EQ(form->windowTitle(), "Tallowick - " + folder.file("three.qqq"));
        EXPECT_EQ(shown(), numberedQuestion(1));
        EXPECT_EQ(number(), "1");
        EXPECT_EQ(EditorState.ExistingQuestions, 3);
        recentItem(2)->trigger();
        EXPECT_EQ(form->windowTitle(), "Tallowick - " + folder.file("one.qqq"));
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(MakerRecent, PapersNoLongerThereAreRemoved) {
    folder.write("kept.qqq", numberedPaper(1));
    folder.write("gone.qqq", numberedPaper(1));
    start();
    openPaper("gone.qqq");
    openPaper("kept.qqq");
    QFile::remove(folder.file("gone.qqq"));
    EXPECT_EQ(recentItems(), QStringList{item(1, "kept.qqq")});
    EXPECT_EQ(listText(), folder.file("kept.qqq").toUtf8() + "\n");
    // The paper on screen stays although it has not been saved yet.
    newPaper("unsaved.qqq");
    EXPECT_EQ(recentItems(), (QStringList{item(1, "unsaved.qqq"), item(2, "kept.qqq")}));
}

TEST_F(MakerRecent, OneThatWentSinceTheMenuShowedIsReportedAndRemoved) {
    folder.write("p.qqq", numberedPaper(1));
    folder.write("q.qqq", numberedPaper(1));
    start();
    openPaper("p.qqq");
    openPaper("q.qqq");
    QAction* stale = recentItem(2);
    QFile::remove(folder.file("p.qqq"));
    stale->trigger();
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, folder.file("p.qqq") + " is no longer there.");
    EXPECT_EQ(MessageBox::recorded()[0].caption, "Open Recent");
    EXPECT_EQ(form->windowTitle(), "Tallowick - " + folder.file("q.qqq"));
    EXPECT_EQ(recentItems(), QStringList{item(1, "q.qqq")});
}

// A list someone else wrote: lines that are no paper path, repeats, more than five.
TEST_F(MakerRecent, AHostileListGivesOnlyAbsoluteDistinctPaths) {
    QByteArray text = "relative.qqq\n\n\x01\xff\n";
    for (const char* name : {"1.qqq", "1.qqq", "2.qqq", "3.qqq", "4.qqq", "5.qqq", "6.qqq"}) {
        folder.write(name, numberedPaper(1));
        text += folder.file(name).toUtf8() + "\r\n";
    }
    QDir().mkpath(folder.file("config/vezu"));
    folder.write("config/vezu/tallowick-recent", text + QByteArray(100000, 'x'));
    start();
    // CR LF lines hold a CR at the end of each path, so none of those is a paper.
    EXPECT_TRUE(recentItems().isEmpty());
    text.replace("\r\n", "\n");
    folder.write("config/vezu/tallowick-recent", text);
    EXPECT_EQ(recentItems(), (QStringList{item(1, "1.qqq"), item(2, "2.qqq"), item(3, "3.qqq"),
                                          item(4, "4.qqq"), item(5, "5.qqq")}));
}

// Names kept byte for byte, shown with U+FFFD; "&" marks no key.
TEST_F(MakerRecent, NamesShowAsTheyAreAndOpenByTheirBytes) {
    const std::string latin1 = folder.bytesPath("") + "/" + kLatin1Paper;
    writeBytesFile(latin1, numberedPaper(2));
    folder.write("Tom & Jerry.qqq", numberedPaper(1));
    start({PathName::fromBytes(latin1)});
    openPaper("Tom & Jerry.qqq");
    const QStringList items = recentItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], "&1 " + folder.file("Tom && Jerry.qqq"));
    EXPECT_EQ(items[1].toStdString(),
              ("&2 " + folder.file(QString::fromUtf8("caf\uFFFD.qqq"))).toStdString());
    recentItem(2)->trigger();
    EXPECT_EQ(EditorState.PaperPath, PathName::fromBytes(latin1));
    EXPECT_EQ(EditorState.ExistingQuestions, 2);
}

// A configuration folder that cannot be written loses the list, never a paper.
TEST_F(MakerRecent, AConfigurationFolderThatCannotBeWrittenIsNoHindrance) {
    folder.write("config", "a file where the folder should be");
    folder.write("p.qqq", numberedPaper(1));
    start();
    openPaper("p.qqq");
    EXPECT_EQ(shown(), numberedQuestion(1));
    EXPECT_TRUE(recentItems().isEmpty());
    EXPECT_TRUE(MessageBox::recorded().empty());
}

}  // namespace
