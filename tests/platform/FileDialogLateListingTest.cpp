// The dialog opened on a folder whose listing comes late: it shows at once with an empty
// list, the list then comes whole and in order, and a listing that comes for a folder left,
// or for a dialog closed or destroyed, is dropped. Readings are held back through
// FolderListing's test hold, so nothing here depends on how fast a folder reads.
#include "DialogWait.h"
#include "TestFolder.h"
#include "app/MessageBox.h"
#include "dialogs/FileDialog.h"
#include "dialogs/FolderListing.h"
#include "dialogs/OpenSaveDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Waits until no reading is left, then lets the dialog's thread take what they posted.
void waitForReadingsToEnd() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (FolderListing::running() > 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(FolderListing::running(), 0) << "a reading never ended";
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class FileDialogLateListing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(papers + u"/sub"_s));
        ASSERT_TRUE(QDir().mkpath(papers + u"/Archive"_s));
        for (const char* name :
             {"paper9.qqq", "paper10.qqq", "Capitals.qqq", "notes.txt", "sub/inner.qqq"}) {
            folder.write(u"papers/"_s + QLatin1StringView(name), "[Main]\r\n");
        }
        MessageBox::startRecording();
    }
    void TearDown() override {
        FolderListing::holdForTests(false);
        waitForReadingsToEnd();
        MessageBox::stopRecording();
    }

    // The dialog as File, Open or Save As makes it on the papers' folder, shown while its
    // reading is held back.
    std::unique_ptr<OpenSaveDialog> shownEarly(FileDialog::Kind kind = FileDialog::Kind::Open) {
        FolderListing::holdForTests(true);
        auto dialog = std::make_unique<OpenSaveDialog>(nullptr, kind, FileDialog::kFilter,
                                                       FileDialog::kDefaultSuffix, papers);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    }
    QString at(const QString& name) const { return papers + u"/"_s + name; }

    TestFolder folder;
    const QString papers = folder.file(u"papers"_s);
    const QStringList top = {u"Archive"_s, u"sub"_s, u"Capitals.qqq"_s, u"paper10.qqq"_s,
                             u"paper9.qqq"_s};
};

QPushButton* acceptButton(QDialog* dialog) {
    auto* box = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    return box->button(box->standardButtons() & QDialogButtonBox::Save ? QDialogButtonBox::Save
                                                                       : QDialogButtonBox::Open);
}

TEST_F(FileDialogLateListing, ShowsAtOnceThenTheWholeListInOrder) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto dialog = shownEarly();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isListed());
        EXPECT_EQ(shownNames(dialog.get()), QStringList());
        // Everything but the rows is there already.
        EXPECT_EQ(dialog->folder(), papers);
        EXPECT_EQ(dialog->findChild<QComboBox*>(u"lookInCombo"_s)->currentData().toString(),
                  papers);
        EXPECT_TRUE(dialog->findChild<QToolButton*>(u"toParentButton"_s)->isEnabled());
        EXPECT_FALSE(dialog->findChild<QToolButton*>(u"backButton"_s)->isEnabled());
        EXPECT_TRUE(acceptButton(dialog.get())->isEnabled());
        FolderListing::holdForTests(false);
        ASSERT_TRUE(waitUntilListed(dialog.get()));
        EXPECT_EQ(shownNames(dialog.get()), top);
        EXPECT_FALSE(listOf(dialog.get())->currentIndex().isValid());
        EXPECT_EQ(nameEditOf(dialog.get())->text(), u""_s);
    }
}

// A small folder is read while the dialog builds itself: its first frame holds the whole list.
TEST_F(FileDialogLateListing, SmallFolderIsWholeInTheFirstFrame) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenSaveDialog dialog(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                              FileDialog::kDefaultSuffix, papers);
        // The reading is over, and nothing has run on this thread since.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (FolderListing::running() > 0 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        dialog.show();
        EXPECT_TRUE(dialog.isListed());
        EXPECT_EQ(shownNames(&dialog), top);
    }
}

// The user moves on before the first listing comes: the second folder is listed, and the
// first folder's listing, coming later, is dropped.
TEST_F(FileDialogLateListing, MoveWhileReadingShowsTheSecondFolderOnly) {
    const std::vector<std::pair<const char*, std::function<void(OpenSaveDialog*)>>> moves = {
        {"path typed", [this](OpenSaveDialog* d) { typeAndEnter(d, at(u"sub"_s)); }},
        {"name typed", [](OpenSaveDialog* d) { typeAndEnter(d, u"sub"_s); }},
        {"Look in's parent",
         [](OpenSaveDialog* d) {
             auto* lookIn = d->findChild<QComboBox*>(u"lookInCombo"_s);
             lookIn->setCurrentIndex(1);
             emit lookIn->activated(1);
         }},
    };
    for (const auto& [how, move] : moves) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(how) + " " + std::to_string(round));
            const auto dialog = shownEarly();
            move(dialog.get());
            const QString moved = dialog->folder();
            ASSERT_NE(moved, papers);
            const QStringList there = shownNames(dialog.get());
            EXPECT_TRUE(dialog->isListed());
            FolderListing::holdForTests(false);
            waitForReadingsToEnd();
            EXPECT_EQ(dialog->folder(), moved);
            EXPECT_EQ(shownNames(dialog.get()), there);
            EXPECT_NE(shownNames(dialog.get()), top);
            EXPECT_TRUE(dialog->isListed());
        }
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// Closed, or destroyed while showing, before the listing has come: nothing is left reading
// and nothing touches the dialog afterwards. The hold is let go only after the dialog has
// gone, so the reading is still waiting to start when it goes.
TEST_F(FileDialogLateListing, DestroyedWhileReadingLeavesNothingBehind) {
    for (const bool closedFirst : {true, false}) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE((closedFirst ? "closed, " : "showing, ") + std::to_string(round));
            auto dialog = shownEarly();
            if (closedFirst) {
                dialog->reject();
                EXPECT_FALSE(dialog->isVisible());
            }
            EXPECT_GE(FolderListing::running(), 1);
            dialog.reset();
            FolderListing::holdForTests(false);
            waitForReadingsToEnd();
        }
    }
}

// The same while a folder of thousands is really being read: the dialog goes as soon as it
// shows, mid-reading.
TEST(FileDialogLateListingLarge, DestroyedWhileReadingAThousandsFolder) {
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    for (int k = 0; k < 5000; ++k) {
        const std::string name = base + "/paper" + std::to_string(k) + ".qqq";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto dialog =
            std::make_unique<OpenSaveDialog>(nullptr, FileDialog::Kind::Open, FileDialog::kFilter,
                                             FileDialog::kDefaultSuffix, folder.path());
        dialog->show();
        dialog.reset();
        waitForReadingsToEnd();
    }
}

// What the user does before the list comes needs no list: names typed are checked on the
// file system, and a name typed stays when the rows come.
TEST_F(FileDialogLateListing, OpenAndSaveBeforeTheListComes) {
    struct Case {
        const char* what;
        FileDialog::Kind kind;
        QString typed;
        QString chosen;  // empty: refused, the dialog stays open
        bool asked;      // whether to replace
    };
    const Case cases[] = {
        {"open a paper", FileDialog::Kind::Open, u"paper9.qqq"_s, at(u"paper9.qqq"_s), false},
        {"open without the suffix", FileDialog::Kind::Open, u"Capitals"_s, at(u"Capitals.qqq"_s),
         false},
        {"open a paper missing", FileDialog::Kind::Open, u"missing.qqq"_s, u""_s, false},
        {"save a new paper", FileDialog::Kind::Save, u"new"_s, at(u"new.qqq"_s), false},
        {"save over a paper", FileDialog::Kind::Save, u"paper10"_s, at(u"paper10.qqq"_s), true},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(round));
            MessageBox::clearRecorded();
            const auto dialog = shownEarly(c.kind);
            const auto asked = c.asked ? answerQuestion(QMessageBox::Yes) : nullptr;
            typeAndEnter(dialog.get(), c.typed);
            if (asked) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
                EXPECT_TRUE(asked->contains(u"already exists"_s));
            }
            EXPECT_EQ(dialog->chosenPath(), c.chosen);
            EXPECT_EQ(dialog->isVisible(), c.chosen.isEmpty());
            EXPECT_EQ(MessageBox::recorded().size(), c.chosen.isEmpty() ? 1U : 0U);
        }
    }
}

// A name typed (not yet entered) and a key pressed in the empty list stay as they were when
// the rows come; type-ahead then finds the rows.
TEST_F(FileDialogLateListing, NameTypedAndTypeAheadStayRightWhenTheListComes) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto dialog = shownEarly();
        QListView* list = listOf(dialog.get());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C);
        EXPECT_FALSE(list->currentIndex().isValid());
        QLineEdit* name = nameEditOf(dialog.get());
        name->setFocus();
        QTest::keyClicks(name, u"Capitals"_s);
        FolderListing::holdForTests(false);
        ASSERT_TRUE(waitUntilListed(dialog.get()));
        EXPECT_EQ(name->text(), u"Capitals"_s);
        EXPECT_FALSE(list->currentIndex().isValid());
        // Type-ahead in the rows that came: the row and "File name:" follow it.
        list->setFocus();
        list->keyboardSearch(u"pa"_s);
        ASSERT_TRUE(list->currentIndex().isValid());
        EXPECT_EQ(list->currentIndex().data().toString(), u"paper10.qqq"_s);
        EXPECT_EQ(name->text(), u"paper10.qqq"_s);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(dialog->chosenPath(), at(u"paper10.qqq"_s));
    }
}

}  // namespace
