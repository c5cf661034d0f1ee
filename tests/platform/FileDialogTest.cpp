#include "dialogs/FileDialog.h"

#include "app/MessageBox.h"
#include "ByteNames.h"
#include "DialogWait.h"
#include "TestFolder.h"
#include "app/PathName.h"
#include "dialogs/OpenSaveDialog.h"
#include "dialogs/TypedPath.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The folder the dialog opens in when it is shown again, cancelled there.
QString folderShownNext(FileDialog& fileDialog) {
    QString shown;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        shown = dialog->folder();
        dialog->reject();
    });
    EXPECT_FALSE(fileDialog.Execute());
    return shown;
}

TEST(FileDialog, QueuedAnswersAreGivenWithoutShowingADialog) {
    FileDialog dialog(FileDialog::Kind::Open, nullptr);
    FileDialog::setNextFileName(u"/tmp/a.qqq"_s);
    FileDialog::setNextCancel();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), u"/tmp/a.qqq"_s);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), u"/tmp/a.qqq"_s);
}

// What a dialog offers, as the teacher sees it.
struct Offered {
    QString objectName;
    FileDialog::Kind kind;
    QString filter;
    QString typeShown;
    QString suffix;
    QString acceptText;
    bool sizeGrip;
    bool qtsDialog;
};

Offered offeredBy(OpenSaveDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    const bool save = dialog->kind() == FileDialog::Kind::Save;
    return {dialog->objectName(),
            dialog->kind(),
            dialog->filter(),
            dialog->findChild<QComboBox*>(u"fileTypeCombo"_s)->currentText(),
            dialog->defaultSuffix(),
            buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)->text(),
            dialog->isSizeGripEnabled(),
            qobject_cast<QFileDialog*>(dialog) != nullptr};
}

TEST(FileDialog, SaveDialogHasTheFilterSuffixAndOptions) {
    TestFolder folder;
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    Offered offered{};
    whenDialogShows([&](OpenSaveDialog* dialog) {
        offered = offeredBy(dialog);
        dialog->setFolder(folder.path());
        typeAndEnter(dialog, u"paper"_s);
    });
    ASSERT_TRUE(saveTo.Execute());
    EXPECT_EQ(offered.objectName, u"SaveTo"_s);
    EXPECT_EQ(offered.kind, FileDialog::Kind::Save);
    EXPECT_EQ(offered.filter, u"Question Files (*.qqq)"_s);
    EXPECT_EQ(offered.typeShown, u"Question Files (*.qqq)"_s);
    EXPECT_EQ(offered.suffix, u"qqq"_s);
    EXPECT_EQ(offered.acceptText, u"Save"_s);
    EXPECT_TRUE(offered.sizeGrip);
    EXPECT_FALSE(offered.qtsDialog);
    EXPECT_EQ(saveTo.FileName(), folder.file(u"paper.qqq"_s));
}

TEST(FileDialog, SaveDialogRefusesAFolderThatDoesNotExist) {
    TestFolder folder;
    MessageBox::startRecording();
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    bool stayedOpen = false;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        typeAndEnter(dialog, folder.file(u"missing/paper.qqq"_s));
        stayedOpen = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_FALSE(saveTo.Execute());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text,
              folder.file(u"missing"_s) +
                  u"\nFolder not found.\nPlease verify the correct folder name was given."_s);
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Warning);
    MessageBox::stopRecording();
}

TEST(FileDialog, OpenDialogWantsAnExistingFileAndRemembersItsFolder) {
    TestFolder folder;
    folder.write(u"exists.qqq"_s, "[Main]\r\n");
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    Offered offered{};
    whenDialogShows([&](OpenSaveDialog* dialog) {
        offered = offeredBy(dialog);
        typeAndEnter(dialog, folder.file(u"exists.qqq"_s));
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(offered.objectName, u"OpenFile"_s);
    EXPECT_EQ(offered.kind, FileDialog::Kind::Open);
    EXPECT_EQ(offered.filter, u"Question Files (*.qqq)"_s);
    EXPECT_EQ(offered.typeShown, u"Question Files (*.qqq)"_s);
    EXPECT_EQ(offered.acceptText, u"Open"_s);
    EXPECT_TRUE(offered.sizeGrip);
    EXPECT_FALSE(offered.qtsDialog);
    EXPECT_EQ(openFile.FileName(), folder.file(u"exists.qqq"_s));
    EXPECT_EQ(folderShownNext(openFile), folder.path());
    EXPECT_EQ(openFile.FileName(), folder.file(u"exists.qqq"_s));
}

// The folder of the file chosen last, gone since: the dialog opens in its nearest parent that
// is still there, each time.
TEST(FileDialog, OpensAgainInTheNearestFolderStillThere) {
    TestFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(u"term/week"_s)));
    FileDialog saveTo(FileDialog::Kind::Save, nullptr);
    whenDialogShows(
        [&](OpenSaveDialog* dialog) { typeAndEnter(dialog, folder.file(u"term/week/p"_s)); });
    ASSERT_TRUE(saveTo.Execute());
    ASSERT_TRUE(QDir(folder.file(u"term"_s)).removeRecursively());
    EXPECT_EQ(folderShownNext(saveTo), folder.path());
    EXPECT_EQ(folderShownNext(saveTo), folder.path());
}

// A name shown with U+FFFD, typed or pasted back, stands for the entry it shows: every byte as
// the folder holds it.
TEST(FileDialog, RealPathOfMapsNamesAsTheyShowToTheEntries) {
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    makeBytesFolder(base + "/d\xe9j\xe0");
    writeBytesFile(base + "/d\xe9j\xe0/x\xff.qqq", "");
    writeBytesFile(base + "/caf\xe9.qqq", "");
    writeBytesFile(base + "/caf\xe8.qqq", "");
    const QString r(QChar(0xFFFD));
    const struct {
        const char* what;
        QString shown;
        std::string real;
    } cases[] = {
        {"a name that holds every byte", folder.path() + u"/plain.qqq"_s, base + "/plain.qqq"},
        {"names that show alike: the first by its bytes", folder.path() + u"/caf"_s + r + u".qqq"_s,
         base + "/caf\xe8.qqq"},
        {"a folder and a file", folder.path() + u"/d"_s + r + u"j"_s + r + u"/x"_s + r + u".qqq"_s,
         base + "/d\xe9j\xe0/x\xff.qqq"},
        {"a new file in such a folder", folder.path() + u"/d"_s + r + u"j"_s + r + u"/new.qqq"_s,
         base + "/d\xe9j\xe0/new.qqq"},
        {"a name that matches nothing stays", folder.path() + u"/n"_s + r + u".qqq"_s,
         base + "/n\xef\xbf\xbd.qqq"},
        {"dots and doubled separators",
         folder.path() + u"//./d"_s + r + u"j"_s + r + u"/../caf"_s + r + u".qqq"_s,
         base + "/caf\xe8.qqq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathName::toBytes(RealPathOf(c.shown)), c.real);
        EXPECT_EQ(PathName::toBytes(TypedPath::resolve(u"/elsewhere"_s, c.shown)), c.real);
    }
}

class FileDialogNotUtf8 : public ::testing::Test {
protected:
    TestFolder folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const std::string pupils = base + "/\xc9l\xe8ves";
    const QString r = QString(QChar(0xFFFD));
    const QString pupilsShown = r + u"l"_s + r + u"ves"_s;

    void SetUp() override {
        makeBytesFolder(pupils);
        writeBytesFile(pupils + "/quiz.qqq", "[Main]\r\n");
        writeBytesFile(pupils + "/caf\xe9.qqq", "[Main]\r\n");
        // Shows as the one above; sorts before it.
        writeBytesFile(pupils + "/caf\xe8.qqq", "[Main]\r\n");
    }
};

// Typed as it shows, the path reaches the file; the dialog opens again in that very folder.
TEST_F(FileDialogNotUtf8, TypedPathGivesTheFileAndTheDialogOpensAgainInItsFolder) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    whenDialogShows([&](OpenSaveDialog* dialog) {
        typeAndEnter(dialog, folder.path() + u"/"_s + pupilsShown + u"/quiz.qqq"_s);
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(PathName::toBytes(openFile.FileName()), pupils + "/quiz.qqq");
    EXPECT_EQ(PathName::toBytes(folderShownNext(openFile)), pupils);
}

// Through the list: into the folder, its paper picked (of two that show alike, the one
// clicked), and back there next time.
TEST_F(FileDialogNotUtf8, ListBrowsesIntoTheFolderAndPicksThePaper) {
    FileDialog openFile(FileDialog::Kind::Open, nullptr);
    QStringList inside;
    QString caption;
    whenDialogShows([&](OpenSaveDialog* dialog) {
        dialog->setFolder(folder.path());
        doubleClickRow(dialog, pupilsShown);
        inside = shownNames(dialog);
        caption = dialog->findChild<QComboBox*>(u"lookInCombo"_s)->currentText();
        clickRowAt(dialog, 1);
        QTest::keyClick(listOf(dialog), Qt::Key_Return);
    });
    ASSERT_TRUE(openFile.Execute());
    EXPECT_EQ(inside,
              QStringList({u"caf"_s + r + u".qqq"_s, u"caf"_s + r + u".qqq"_s, u"quiz.qqq"_s}));
    EXPECT_EQ(caption, folder.path() + u"/"_s + pupilsShown);
    EXPECT_EQ(PathName::toBytes(openFile.FileName()), pupils + "/caf\xe9.qqq");
    EXPECT_EQ(PathName::toBytes(folderShownNext(openFile)), pupils);
}

}  // namespace
