// The dialog driven through its widgets as a teacher drives it: moving between folders,
// typing names and paths, picking rows, and the refusals that keep it open.
#include "DialogWait.h"
#include "TestFolder.h"
#include "Unprivileged.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "dialogs/MountedDrives.h"
#include "dialogs/OpenSaveDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FileDialogBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(papers + u"/sub/deeper"_s));
        for (const char* name : {"exists.qqq", "other.qqq", "sub/inner.qqq", "notes.txt"}) {
            folder.write(u"papers/"_s + QLatin1StringView(name), "[Main]\r\n");
        }
        MessageBox::startRecording();
    }
    void TearDown() override { MessageBox::stopRecording(); }

    // A dialog shown on the papers' folder, as File, Open or New shows it.
    std::unique_ptr<OpenSaveDialog> shown(FileDialog::Kind kind,
                                          const QString& filter = FileDialog::kFilter,
                                          const QString& suffix = FileDialog::kDefaultSuffix) {
        auto dialog = std::make_unique<OpenSaveDialog>(nullptr, kind, filter, suffix, papers);
        dialog->show();
        waitUntilListed(dialog.get());
        return dialog;
    }
    QString at(const QString& name) const { return papers + u"/"_s + name; }

    TestFolder folder;
    const QString papers = folder.file(u"papers"_s);
};

QToolButton* button(QDialog* dialog, const char* name) {
    return dialog->findChild<QToolButton*>(QLatin1StringView(name));
}

QPushButton* acceptButton(QDialog* dialog) {
    auto* box = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    return box->button(box->standardButtons() & QDialogButtonBox::Save ? QDialogButtonBox::Save
                                                                       : QDialogButtonBox::Open);
}

// Each way in to "sub" and out again, twice: the folder and its rows each time, and on the
// way out the folder left is the row selected.
TEST_F(FileDialogBehaviour, MovesIntoAFolderAndOutAgainTwice) {
    const struct {
        const char* what;
        std::function<void(OpenSaveDialog*)> in;
        std::function<void(OpenSaveDialog*)> out;
        bool leftSelected;
    } ways[] = {
        {"double-click, Backspace", [](OpenSaveDialog* d) { doubleClickRow(d, u"sub"_s); },
         [](OpenSaveDialog* d) { QTest::keyClick(listOf(d), Qt::Key_Backspace); }, true},
        {"Enter on the row, Up",
         [](OpenSaveDialog* d) {
             clickRow(d, u"sub"_s);
             QTest::keyClick(listOf(d), Qt::Key_Return);
         },
         [](OpenSaveDialog* d) { QTest::mouseClick(button(d, "toParentButton"), Qt::LeftButton); },
         true},
        {"folder picked and Open, Back",
         [](OpenSaveDialog* d) {
             clickRow(d, u"sub"_s);
             QTest::mouseClick(acceptButton(d), Qt::LeftButton);
         },
         [](OpenSaveDialog* d) { QTest::mouseClick(button(d, "backButton"), Qt::LeftButton); },
         false},
        {"typed name, typed ..", [](OpenSaveDialog* d) { typeAndEnter(d, u"sub"_s); },
         [](OpenSaveDialog* d) { typeAndEnter(d, u".."_s); }, false},
        {"typed name, Look in's parent", [](OpenSaveDialog* d) { typeAndEnter(d, u"sub"_s); },
         [](OpenSaveDialog* d) {
             auto* lookIn = d->findChild<QComboBox*>(u"lookInCombo"_s);
             ASSERT_EQ(lookIn->itemData(1).toString(), d->folder().section(u'/', 0, -2));
             lookIn->setCurrentIndex(1);
             emit lookIn->activated(1);
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const auto dialog = shown(FileDialog::Kind::Open);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            way.in(dialog.get());
            EXPECT_EQ(dialog->folder(), at(u"sub"_s));
            EXPECT_EQ(shownNames(dialog.get()), QStringList({u"deeper"_s, u"inner.qqq"_s}));
            EXPECT_TRUE(button(dialog.get(), "backButton")->isEnabled());
            way.out(dialog.get());
            EXPECT_EQ(dialog->folder(), papers);
            EXPECT_EQ(shownNames(dialog.get()),
                      QStringList({u"sub"_s, u"exists.qqq"_s, u"other.qqq"_s}));
            if (way.leftSelected) {
                EXPECT_EQ(listOf(dialog.get())->currentIndex().data().toString(), u"sub"_s);
            }
        }
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->chosenPath().isEmpty());
    }
}

// A typed folder path moves there and leaves "File name:" empty; nothing is accepted. "~"
// stands for the home folder.
TEST_F(FileDialogBehaviour, TypedFolderPathsMoveThere) {
    const struct {
        QString typed;
        QString folder;
    } cases[] = {
        {u"sub"_s, papers + u"/sub"_s},
        {u"sub/"_s, papers + u"/sub"_s},
        {u"./sub/deeper"_s, papers + u"/sub/deeper"_s},
        {papers + u"/sub"_s, papers + u"/sub"_s},
        {u".."_s, folder.path()},
        {u"sub/../sub/deeper/.."_s, papers + u"/sub"_s},
        {u"/"_s, u"/"_s},
        {u"~"_s, papers + u"/sub"_s},
        {u"~/deeper"_s, papers + u"/sub/deeper"_s},
        {u"~deeper"_s, papers + u"/~deeper"_s},
    };
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(at(u"sub"_s)));
    ASSERT_TRUE(QDir(papers).mkdir(u"~deeper"_s));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto dialog = shown(FileDialog::Kind::Save);
        typeAndEnter(dialog.get(), c.typed);
        EXPECT_EQ(dialog->folder(), c.folder);
        EXPECT_TRUE(nameEditOf(dialog.get())->text().isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->chosenPath().isEmpty());
    }
    qputenv("HOME", home);
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// The default suffix goes on a name that has none, in the folder shown or the one typed.
TEST_F(FileDialogBehaviour, DefaultSuffixIsAddedToANameWithout) {
    const struct {
        FileDialog::Kind kind;
        QString filter;
        QString suffix;
        QString typed;
        QString chosen;
    } cases[] = {
        {FileDialog::Kind::Save, FileDialog::kFilter, u"qqq"_s, u"paper"_s, at(u"paper.qqq"_s)},
        {FileDialog::Kind::Save, FileDialog::kFilter, u"qqq"_s, u"paper.qqq"_s, at(u"paper.qqq"_s)},
        {FileDialog::Kind::Save, FileDialog::kFilter, u"qqq"_s, u"paper.v2"_s, at(u"paper.v2"_s)},
        {FileDialog::Kind::Save, FileDialog::kFilter, u"qqq"_s, u"sub/paper"_s,
         at(u"sub/paper.qqq"_s)},
        {FileDialog::Kind::Save, FileDialog::kFilter, u"qqq"_s, at(u"sub/new"_s),
         at(u"sub/new.qqq"_s)},
        {FileDialog::Kind::Save, u"Aiken Files (*.txt)"_s, u"txt"_s, u"out"_s, at(u"out.txt"_s)},
        {FileDialog::Kind::Open, FileDialog::kFilter, u"qqq"_s, u"exists"_s, at(u"exists.qqq"_s)},
        {FileDialog::Kind::Open, FileDialog::kFilter, u"qqq"_s, u"sub/inner"_s,
         at(u"sub/inner.qqq"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto dialog = shown(c.kind, c.filter, c.suffix);
        typeAndEnter(dialog.get(), c.typed);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->chosenPath(), c.chosen);
    }
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// Save asks before replacing a file; No keeps the dialog open, Yes takes the file. A new
// name is not asked about.
TEST_F(FileDialogBehaviour, SaveAsksBeforeReplacing) {
    const struct {
        QString typed;
        QMessageBox::StandardButton answer;
        bool asked;
        bool accepted;
    } cases[] = {
        {u"exists"_s, QMessageBox::No, true, false},
        {u"exists.qqq"_s, QMessageBox::Yes, true, true},
        {u"fresh"_s, QMessageBox::Yes, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const auto dialog = shown(FileDialog::Kind::Save);
        // Armed only where a box should come: a poll left waiting would answer the next one.
        const auto question = c.asked ? answerQuestion(c.answer) : std::make_shared<QString>();
        typeAndEnter(dialog.get(), c.typed);
        EXPECT_EQ(!question->isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(*question, u"exists.qqq already exists.\nDo you want to replace it?"_s);
        }
        EXPECT_EQ(dialog->isVisible(), !c.accepted);
        EXPECT_EQ(dialog->chosenPath().isEmpty(), !c.accepted);
    }
    // The file asked about is left as it was.
    EXPECT_EQ(folder.read(u"papers/exists.qqq"_s), "[Main]\r\n");
}

// Open refuses a name that is not there, says which, and stays open for another try.
TEST_F(FileDialogBehaviour, OpenRefusesAMissingFileAndStaysOpen) {
    const auto dialog = shown(FileDialog::Kind::Open);
    const struct {
        QString typed;
        QString named;
    } cases[] = {{u"nothere"_s, u"nothere.qqq"_s}, {at(u"sub/gone.qqq"_s), u"gone.qqq"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MessageBox::clearRecorded();
        typeAndEnter(dialog.get(), c.typed);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->chosenPath().isEmpty());
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text,
                  c.named + u"\nFile not found.\nPlease verify the correct file name was given."_s);
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Warning);
    }
    typeAndEnter(dialog.get(), u"other"_s);
    EXPECT_EQ(dialog->chosenPath(), at(u"other.qqq"_s));
}

// Both kinds refuse a folder that is not there, typed as a folder or holding a file.
TEST_F(FileDialogBehaviour, BothRefuseAMissingFolder) {
    for (const FileDialog::Kind kind : {FileDialog::Kind::Open, FileDialog::Kind::Save}) {
        for (const QString& typed : {u"gone/"_s, u"gone/paper.qqq"_s}) {
            SCOPED_TRACE(typed.toStdString());
            MessageBox::clearRecorded();
            const auto dialog = shown(kind);
            typeAndEnter(dialog.get(), typed);
            EXPECT_TRUE(dialog->isVisible());
            ASSERT_EQ(MessageBox::recorded().size(), 1u);
            EXPECT_EQ(
                MessageBox::recorded()[0].text,
                at(u"gone"_s) +
                    u"\nFolder not found.\nPlease verify the correct folder name was given."_s);
        }
    }
}

// A click puts a file's name in "File name:", a folder's not; Enter on a file takes it.
TEST_F(FileDialogBehaviour, ClickPicksARowAndEnterTakesIt) {
    const auto dialog = shown(FileDialog::Kind::Save);
    QTest::keyClicks(nameEditOf(dialog.get()), u"typed"_s);
    clickRow(dialog.get(), u"sub"_s);
    EXPECT_EQ(nameEditOf(dialog.get())->text(), u"typed"_s);
    clickRow(dialog.get(), u"other.qqq"_s);
    EXPECT_EQ(nameEditOf(dialog.get())->text(), u"other.qqq"_s);
    EXPECT_EQ(listOf(dialog.get())->currentIndex().data().toString(), u"other.qqq"_s);
    const std::shared_ptr<QString> question = answerQuestion(QMessageBox::Yes);
    QTest::keyClick(listOf(dialog.get()), Qt::Key_Enter);
    EXPECT_FALSE(question->isEmpty());
    EXPECT_EQ(dialog->chosenPath(), at(u"other.qqq"_s));
}

// Typing in the list goes to the first row whose name starts so.
TEST_F(FileDialogBehaviour, TypeAheadFindsARow) {
    const auto dialog = shown(FileDialog::Kind::Open);
    listOf(dialog.get())->setFocus();
    QTest::keyClicks(listOf(dialog.get()), u"oth"_s);
    EXPECT_EQ(listOf(dialog.get())->currentIndex().data().toString(), u"other.qqq"_s);
    EXPECT_EQ(nameEditOf(dialog.get())->text(), u"other.qqq"_s);
}

// The editor open on the current row's name (a new folder's), or null.
QLineEdit* nameBeingTyped(QDialog* dialog) {
    QListView* list = listOf(dialog);
    return qobject_cast<QLineEdit*>(list->indexWidget(list->currentIndex()));
}

// New Folder makes "New Folder", then "New Folder 2", each selected with its name open for
// typing; Escape keeps the name.
TEST_F(FileDialogBehaviour, NewFolderMakesANumberedFolderEachTime) {
    const auto dialog = shown(FileDialog::Kind::Save);
    for (const QString& name : {u"New Folder"_s, u"New Folder 2"_s}) {
        QTest::mouseClick(button(dialog.get(), "newFolderButton"), Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(at(name)).isDir()) << name.toStdString();
        EXPECT_EQ(listOf(dialog.get())->currentIndex().data().toString(), name);
        QLineEdit* typing = nameBeingTyped(dialog.get());
        ASSERT_NE(typing, nullptr);
        EXPECT_EQ(typing->text(), name);
        QTest::keyClick(typing, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shownNames(dialog.get()), QStringList({u"New Folder"_s, u"New Folder 2"_s, u"sub"_s,
                                                     u"exists.qqq"_s, u"other.qqq"_s}));
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// The name typed for a new folder, ended with Enter, renames it; the dialog stays in the
// folder, with the new name selected. A name taken already, or none, is refused and said.
TEST_F(FileDialogBehaviour, NewFolderTakesTheNameTyped) {
    // An empty folder, which a plain rename would replace.
    ASSERT_TRUE(QDir(papers).mkdir(u"Spare"_s));
    const struct {
        QString typed;
        QStringList names;
        QString refused;
    } cases[] = {
        {u"Week 1"_s, {u"Spare"_s, u"sub"_s, u"Week 1"_s, u"exists.qqq"_s, u"other.qqq"_s}, u""_s},
        {u"sub"_s,
         {u"New Folder"_s, u"Spare"_s, u"sub"_s, u"exists.qqq"_s, u"other.qqq"_s},
         u"sub"_s},
        {u"Spare"_s,
         {u"New Folder"_s, u"Spare"_s, u"sub"_s, u"exists.qqq"_s, u"other.qqq"_s},
         u"Spare"_s},
        {u"a/b"_s,
         {u"New Folder"_s, u"Spare"_s, u"sub"_s, u"exists.qqq"_s, u"other.qqq"_s},
         u"a/b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MessageBox::clearRecorded();
        const auto dialog = shown(FileDialog::Kind::Save);
        QTest::keyClicks(nameEditOf(dialog.get()), u"paper"_s);
        QTest::mouseClick(button(dialog.get(), "newFolderButton"), Qt::LeftButton);
        QLineEdit* typing = nameBeingTyped(dialog.get());
        ASSERT_NE(typing, nullptr);
        typing->selectAll();
        QTest::keyClicks(typing, c.typed);
        QTest::keyClick(typing, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(shownNames(dialog.get()), c.names);
        EXPECT_EQ(dialog->folder(), papers);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->chosenPath().isEmpty());
        EXPECT_EQ(nameEditOf(dialog.get())->text(), u"paper"_s);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(MessageBox::recorded().empty());
            EXPECT_EQ(listOf(dialog.get())->currentIndex().data().toString(), c.typed);
            ASSERT_TRUE(QDir(at(c.typed)).removeRecursively());
        } else {
            ASSERT_EQ(MessageBox::recorded().size(), 1u);
            EXPECT_EQ(MessageBox::recorded()[0].text,
                      u"Could not rename the folder to \""_s + c.refused + u"\"."_s);
            ASSERT_TRUE(QDir(at(u"New Folder"_s)).removeRecursively());
        }
        EXPECT_TRUE(QFileInfo(at(u"sub/inner.qqq"_s)).isFile());
        EXPECT_TRUE(QFileInfo(at(u"Spare"_s)).isDir());
    }
}

// Screen readers say what each field is: the labels name their fields, the buttons their
// commands.
TEST_F(FileDialogBehaviour, FieldsHaveTheirLabelsAndButtonsTheirNames) {
    const auto dialog = shown(FileDialog::Kind::Open);
    std::map<QString, QString> buddies;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            buddies[label->buddy()->objectName()] = label->text();
        }
    }
    EXPECT_EQ(buddies[u"lookInCombo"_s], u"Look &in:"_s);
    EXPECT_EQ(buddies[u"fileNameEdit"_s], u"File &name:"_s);
    EXPECT_EQ(buddies[u"fileTypeCombo"_s], u"Files of &type:"_s);
    EXPECT_EQ(button(dialog.get(), "backButton")->accessibleName(), u"Back"_s);
    EXPECT_EQ(button(dialog.get(), "toParentButton")->accessibleName(), u"Parent Directory"_s);
    EXPECT_EQ(button(dialog.get(), "newFolderButton")->accessibleName(), u"Create New Folder"_s);
    EXPECT_FALSE(listOf(dialog.get())->accessibleName().isEmpty());
}

// The places at the side move there with a click: home, the root, each drive mounted.
TEST_F(FileDialogBehaviour, PlacesMoveThere) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(at(u"sub"_s)));
    const auto dialog = shown(FileDialog::Kind::Open);
    qputenv("HOME", home);
    auto* places = dialog->findChild<QListWidget*>(u"sidebar"_s);
    ASSERT_GE(places->count(), 2);
    const struct {
        int row;
        QString text;
        QString folder;
    } cases[] = {
        {0, u"Home"_s, at(u"sub"_s)}, {1, u"Computer"_s, u"/"_s}, {0, u"Home"_s, at(u"sub"_s)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(places->item(c.row)->text(), c.text);
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                          places->visualItemRect(places->item(c.row)).center());
        EXPECT_EQ(dialog->folder(), c.folder);
    }
}

// Drives are the mount points under /media, /mnt and /run/media, blanks and other bytes of
// their names undone from the table's escapes.
TEST(MountedDrives, AreTheMountPointsWhereDrivesGo) {
    const QByteArray table =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/teacher/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/caf\\351 ext4 rw 0 0\n"
        "/dev/sdd1 /run/media/t/Photos exfat rw 0 0\n"
        "tmpfs /mnt tmpfs rw 0 0\n"
        "/dev/sde1 /mediabox ext4 rw 0 0\n"
        "broken\n";
    EXPECT_EQ(MountedDrives::inTable(table),
              QStringList({u"/media/teacher/USB STICK"_s, PathName::fromBytes("/mnt/caf\xe9"),
                           u"/run/media/t/Photos"_s}));
}

// A folder that cannot be read shows empty (root reads it all the same); the dialog moves on
// from it as from any other.
TEST_F(FileDialogBehaviour, UnreadableFolderShowsEmpty) {
    ASSERT_TRUE(QDir().mkpath(at(u"locked"_s)));
    folder.write(u"papers/locked/secret.qqq"_s, "[Main]\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(at(u"locked"_s)).constData(), 0), 0);
    // nobody must reach the papers' folder itself.
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    const bool root = ::geteuid() == 0;
    for (int round = 0; round < 2; ++round) {
        const auto dialog = shown(FileDialog::Kind::Open);
        doubleClickRow(dialog.get(), u"locked"_s);
        EXPECT_EQ(dialog->folder(), at(u"locked"_s));
        EXPECT_EQ(shownNames(dialog.get()), root ? QStringList{u"secret.qqq"_s} : QStringList{});
        typeAndEnter(dialog.get(), u"secret.qqq"_s);
        EXPECT_EQ(dialog->isVisible(), !root);
        if (!root) {
            QTest::keyClick(listOf(dialog.get()), Qt::Key_Backspace);
            EXPECT_EQ(dialog->folder(), papers);
        }
    }
    if (root) {
        rerunAsNobody();
    }
    ::chmod(QFile::encodeName(at(u"locked"_s)).constData(), 0755);
}

}  // namespace
