#include "widgets/LazyIcon.h"
#include "widgets/ListIcons.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"
#include "widgets/TTimer.h"

#include "ByteNames.h"
#include "app/PathName.h"
#include "TestFolder.h"
#include "ini/VezuError.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QSpinBox>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Timer, EnablingARunningTimerDoesNotRestartIt) {
    TTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    auto* inner = timer.findChild<QTimer*>(u"timer"_s);
    ASSERT_NE(inner, nullptr);
    timer.setEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    const int id = inner->timerId();
    // A restart would put the next tick a whole interval away again.
    ASSERT_TRUE(QTest::qWaitFor([inner] { return inner->remainingTime() <= 700; }, 2000));
    timer.setEnabled(true);
    EXPECT_EQ(inner->timerId(), id);
    EXPECT_GE(inner->remainingTime(), 0);
    EXPECT_LE(inner->remainingTime(), 750);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, IsPrecise) {
    TTimer timer;
    auto* inner = timer.findChild<QTimer*>(u"timer"_s);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->timerType(), Qt::PreciseTimer);
    timer.setInterval(2000);
    timer.setEnabled(true);
    EXPECT_EQ(inner->timerType(), Qt::PreciseTimer);
}

TEST(SpinEdit, EditorOffRefusesTextButSteps) {
    TSpinEdit spin;
    spin.setMinValue(15);
    spin.setMaxValue(30);
    spin.setValue(20);
    spin.setEditorEnabled(false);
    auto* editor = spin.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(&spin, u"7"_s);
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QApplication::clipboard()->setText(u"29"_s);
    QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
    editor->selectAll();
    QTest::keyClick(&spin, Qt::Key_Delete);
    EXPECT_EQ(editor->text(), u"20"_s);
    EXPECT_EQ(spin.value(), 20);
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 21);
    spin.stepBy(100);
    EXPECT_EQ(spin.value(), 30);

    spin.setEditorEnabled(true);
    editor->selectAll();
    QTest::keyClicks(&spin, u"17"_s);
    EXPECT_EQ(spin.value(), 17);
}

// A spin edit is made while the application's font is its parent's (so that Qt's line edit
// lays out its first, empty text in a font the window has loaded): what it shows, the fonts
// of both, and the application's fonts afterwards are as they were.
TEST(SpinEdit, MadeAsAPlainSpinBoxIsInTheSameFonts) {
    const QFont application = QApplication::font();
    const QFont menus = QApplication::font("QMenu");
    const QFont parentFonts[] = {QFont(u"Tahoma"_s, 8), QFont(u"DejaVu Serif"_s, 14), application};
    for (const QFont& font : parentFonts) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(font.toString().toStdString());
            QWidget parent;
            parent.setFont(font);
            auto* own = new TSpinEdit(&parent);
            auto* plain = new QSpinBox(&parent);
            EXPECT_EQ(QApplication::font(), application);
            EXPECT_EQ(QApplication::font().resolveMask(), application.resolveMask());
            EXPECT_EQ(QApplication::font("QMenu"), menus);
            EXPECT_EQ(QApplication::font(own), QApplication::font(plain));
            EXPECT_EQ(own->font(), plain->font());
            EXPECT_EQ(own->findChild<QLineEdit*>()->font(), plain->findChild<QLineEdit*>()->font());
            for (QSpinBox* spin : {static_cast<QSpinBox*>(own), plain}) {
                spin->setRange(15, 30);
                spin->setValue(30);
                spin->resize(64, 24);
            }
            EXPECT_EQ(own->findChild<QLineEdit*>()->sizeHint(),
                      plain->findChild<QLineEdit*>()->sizeHint());
            EXPECT_EQ(own->grab().toImage(), plain->grab().toImage());
        }
    }
    TSpinEdit alone;
    EXPECT_EQ(QApplication::font(), application);
    EXPECT_EQ(alone.font(), application);
}

class FileLists : public ::testing::Test {
protected:
    void SetUp() override {
        m_old = QDir::currentPath();
        root = QDir(folder.path()).canonicalPath();
        for (const char* name : {"b.qqq", "A.QQQ", "c.txt", ".hidden.qqq", "sub/d.qqq"}) {
            QDir().mkpath(QFileInfo(root + u"/"_s + QLatin1StringView(name)).path());
            folder.write(QLatin1StringView(name), "");
        }
        QDir().mkpath(root + u"/sub/deeper"_s);
        QDir().mkpath(root + u"/x.qqq"_s);
        QDir::setCurrent(root);
    }
    void TearDown() override { QDir::setCurrent(m_old); }

    QStringList names(const TFileListBox& list) const {
        QStringList result;
        for (int i = 0; i < list.count(); ++i) {
            result << list.model()->index(i, 0).data().toString();
        }
        return result;
    }

    TestFolder folder;
    QString root;

private:
    QString m_old;
};

TEST_F(FileLists, FileListShowsTheMatchingFilesSortedAndReportsChanges) {
    TFileListBox list;
    QSignalSpy changes(&list, &TFileListBox::changed);
    list.setMask(u"*.qqq"_s);
    EXPECT_EQ(names(list), (QStringList{u"A.QQQ"_s, u"b.qqq"_s}));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list.FileName(), u""_s);
    EXPECT_FALSE(qvariant_cast<QIcon>(list.model()->index(0, 0).data(Qt::DecorationRole)).isNull());
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);

    list.setCurrentRow(1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(list.FileName(), root + u"/b.qqq"_s);

    list.setDirectory(root + u"/sub"_s);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(list.FileName(), u""_s);
    EXPECT_EQ(names(list), QStringList{u"d.qqq"_s});
    EXPECT_EQ(QDir::currentPath(), root + u"/sub"_s);

    list.setMask(u"*.txt;*.QQQ"_s);
    EXPECT_EQ(names(list), QStringList{u"d.qqq"_s});
    EXPECT_TRUE(list.matchesMask(u"x.TXT"_s));
    EXPECT_FALSE(list.matchesMask(u"x.txt.bak"_s));
}

TEST_F(FileLists, SelectingAFileFromAPathMovesTheLinkedLists) {
    TDriveComboBox drive;
    TDirectoryListBox dirs;
    TFileListBox files;
    files.setMask(u"*.qqq"_s);
    drive.setDirList(&dirs);
    dirs.setFileList(&files);
    QSignalSpy changes(&files, &TFileListBox::changed);
    files.setFileName(root + u"/sub/d.qqq"_s);
    EXPECT_EQ(dirs.Directory(), root + u"/sub"_s);
    EXPECT_EQ(files.Directory(), root + u"/sub"_s);
    EXPECT_EQ(files.FileName(), root + u"/sub/d.qqq"_s);
    EXPECT_GE(changes.count(), 2);  // the refill and the selection
    EXPECT_EQ(drive.Drive(), drive.driveOf(root));

    const int before = static_cast<int>(changes.count());
    for (const QString& bad : {root + u"/none.qqq"_s, root + u"/x.qqq"_s}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(files.setFileName(bad), EVezuError);
        EXPECT_EQ(files.FileName(), root + u"/sub/d.qqq"_s);
    }
    EXPECT_EQ(changes.count(), before);

    // An existing file that the list does not show cannot be selected, and says so.
    const struct {
        const char* what;
        QString mask;
        QString file;
    } unlisted[] = {
        {"hidden file", u"*.qqq"_s, u".hidden.qqq"_s},
        {"left out by the mask", u"*.qqq"_s, u"c.txt"_s},
        {"a mask made of a name with a semicolon", u"semi;colon.txt"_s, u"semi;colon.txt"_s},
    };
    for (const auto& c : unlisted) {
        SCOPED_TRACE(c.what);
        folder.write(c.file, "");
        files.setMask(c.mask);
        dirs.setDirectory(root + u"/sub"_s);
        EXPECT_THROW(files.setFileName(root + u"/"_s + c.file), EVezuError);
        EXPECT_EQ(files.Directory(), root);
        EXPECT_EQ(files.FileName(), u""_s);
    }
}

TEST_F(FileLists, FolderListOpensAFolderWithEnterOrDoubleClick) {
    TDirectoryListBox dirs;
    TFileListBox files;
    files.setMask(u"*.qqq"_s);
    dirs.setFileList(&files);
    dirs.setDirectory(root);
    // The chain from "/" down to the folder, then its subfolders (not hidden, not files).
    QTreeWidgetItem* current = dirs.currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->data(0, Qt::UserRole).toString(), root);
    QStringList subfolders;
    for (int i = 0; i < current->childCount(); ++i) {
        subfolders << current->child(i)->text(0);
    }
    EXPECT_EQ(subfolders, (QStringList{u"sub"_s, u"x.qqq"_s}));
    int depth = 0;
    for (QTreeWidgetItem* item = current; item->parent() != nullptr; item = item->parent()) {
        ++depth;
    }
    EXPECT_EQ(depth, root.count(u'/'));

    dirs.show();
    dirs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dirs));
    dirs.setCurrentItem(current->child(0));
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.Directory(), root + u"/sub"_s);
    EXPECT_EQ(files.Directory(), root + u"/sub"_s);
    EXPECT_EQ(QDir::currentPath(), root + u"/sub"_s);
    EXPECT_EQ(files.count(), 1);

    QTreeWidgetItem* deeper = dirs.currentItem()->child(0);
    ASSERT_NE(deeper, nullptr);
    const QPoint centre = dirs.visualItemRect(deeper).center();
    QTest::mouseClick(dirs.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(dirs.Directory(), root + u"/sub"_s);
    QTest::mouseDClick(dirs.viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(dirs.Directory(), root + u"/sub/deeper"_s);
    EXPECT_EQ(files.count(), 0);

    // A folder removed meanwhile gives its nearest parent that is left.
    QDir(root + u"/sub"_s).removeRecursively();
    dirs.setDirectory(root + u"/sub/deeper"_s);
    EXPECT_EQ(dirs.Directory(), root);
}

// Names that are not UTF-8 (Latin-1 from Windows archives): listed with U+FFFD for each
// stray byte, and every path the lists give reaches the very file, also where Qt's text
// would make two names one.
TEST_F(FileLists, NamesThatAreNotUtf8AreListedSelectedAndKeepTheirBytes) {
    const std::string base = QFile::encodeName(root).toStdString();
    const std::string e = base + "/caf\xe9.qqq";
    const std::string egrave = base + "/caf\xe8.qqq";
    const std::string odd = base + "/d\xe9j\xe0";
    writeBytesFile(e, "[Main]\r\nTopic=E\r\n");
    writeBytesFile(egrave, "[Main]\r\nTopic=Egrave\r\n");
    makeBytesFolder(odd);
    writeBytesFile(odd + "/x\xff.qqq", "");

    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    dirs.setDirectory(root);
    const QString r(QChar(0xFFFD));
    EXPECT_EQ(names(files), (QStringList{u"A.QQQ"_s, u"b.qqq"_s, u"caf"_s + r + u".qqq"_s,
                                         u"caf"_s + r + u".qqq"_s}));
    std::vector<std::string> chosen;
    for (int row = 0; row < files.count(); ++row) {
        files.setCurrentRow(row);
        chosen.push_back(PathName::toBytes(files.FileName()));
        struct stat status {};
        EXPECT_EQ(::stat(chosen.back().c_str(), &status), 0) << chosen.back();
    }
    EXPECT_EQ(chosen[2], egrave);  // sorted by their bytes where they show alike
    EXPECT_EQ(chosen[3], e);

    files.setFileName(PathName::fromBytes(e));
    EXPECT_EQ(PathName::toBytes(files.FileName()), e);
    EXPECT_EQ(currentFolderBytes(), base);

    // The folder shows with U+FFFD, opens, lists its paper and becomes the current folder.
    QTreeWidgetItem* current = dirs.currentItem();
    QTreeWidgetItem* oddItem = nullptr;
    for (int i = 0; i < current->childCount(); ++i) {
        if (current->child(i)->text(0) == u"d"_s + r + u"j"_s + r) {
            oddItem = current->child(i);
        }
    }
    ASSERT_NE(oddItem, nullptr);
    dirs.show();
    dirs.setCurrentItem(oddItem);
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(PathName::toBytes(dirs.Directory()), odd);
    EXPECT_EQ(currentFolderBytes(), odd);
    EXPECT_EQ(names(files), QStringList{u"x"_s + r + u".qqq"_s});
    files.setCurrentRow(0);
    EXPECT_EQ(PathName::toBytes(files.FileName()), odd + "/x\xff.qqq");
    // The folder's own name shows in the chain of parents too.
    EXPECT_EQ(dirs.currentItem()->text(0), u"d"_s + r + u"j"_s + r);
}

// Windows masks: "*" any run of characters, "?" any one, the rest itself in any letter case.
TEST(FileListMask, WildcardsMatchAsWindowsMasksDo) {
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.qqq", "paper.qqq", true},
        {"*.qqq", "PAPER.QQQ", true},
        {"*.qqq", "paper.qqq.bak", false},
        {"*.qqq", ".qqq", true},
        {"*.qqq", "paperqqq", false},
        {"?.qqq", "a.qqq", true},
        {"?.qqq", "ab.qqq", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "abc", true},
        {"a*b*c", "acb", false},
        {"a*b*c", "abcbc", true},
        {"*.*", "noextension", false},
        {"*.*", "a.b", true},
        {"*", "", true},
        {"**x", "yyx", true},
        {"x*", "y", false},
        {"[ab].txt", "a.txt", false},
        {"[ab].txt", "[AB].TXT", true},
        {"*.qqq", "caf\u00c9.QQQ", true},
        {"CAF\u00c9*", "caf\u00e9.qqq", true},
        {" *.qqq ; *.txt", "notes.TXT", true},
        {"*", "anything", true},
        {"*.qqq", "qqq", false},
        {"*.qqq", "", false},
        {"*\u00e9.qqq", "CAF\u00c9.QQQ", true},
        {"*a.qqq", "ba.qqq.a.qqq", true},
        {"*a.qqq", "ba.qqq.b.qqq", false},
    };
    TFileListBox list;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.name);
        list.setMask(QString::fromUtf8(c.mask));
        EXPECT_EQ(list.matchesMask(QString::fromUtf8(c.name)), c.matches);
    }
}

// A star and then plain text ("*.qqq") is matched by the name's end alone; a second star
// ("**.qqq", the same mask) takes the general way. Both agree on every name.
TEST(FileListMask, AStarThenTextMatchesAsTheGeneralWayDoes) {
    const QString alphabet = u"aAqQ.\u00e9\u00c9"_s;
    QRandomGenerator random(7);
    TFileListBox shortWay;
    TFileListBox generalWay;
    for (const QString& tail : {u".qqq"_s, u"q"_s, u"a.Q"_s, u"\u00c9."_s}) {
        shortWay.setMask(u"*"_s + tail);
        generalWay.setMask(u"**"_s + tail);
        int matched = 0;
        for (int k = 0; k < 3000; ++k) {
            QString name;
            const int length = random.bounded(0, 9);
            for (int c = 0; c < length; ++c) {
                name += alphabet[random.bounded(0, static_cast<int>(alphabet.size()))];
            }
            const bool expected = generalWay.matchesMask(name);
            ASSERT_EQ(shortWay.matchesMask(name), expected) << name.toStdString();
            matched += expected ? 1 : 0;
        }
        EXPECT_GT(matched, 0) << tail.toStdString();
    }
}

// A name taken as the mask as it stands: no character in it is a wildcard or separator.
TEST_F(FileLists, MaskMadeOfANameListsThatNameAlone) {
    const struct {
        const char* name;
        std::vector<const char*> others;  // files a mask character would let in
    } cases[] = {
        {"we;ird.txt", {"we", "ird.txt"}},         {"p*.txt", {"paper.txt", "plan.txt"}},
        {"q?.txt", {"qa.txt", "qb.txt"}},          {"[ab].txt", {"a.txt", "b.txt"}},
        {"plain.TXT", {"plain.txt", "PLAIN.TXT"}}, {"caf\xe9.txt", {"caf\xe8.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = QFile::encodeName(root).toStdString() + "/masks/";
        QDir(root + u"/masks"_s).removeRecursively();
        makeBytesFolder(base);
        writeBytesFile(base + c.name, "");
        for (const char* other : c.others) {
            writeBytesFile(base + other, "");
        }
        TFileListBox list;
        list.setDirectory(root + u"/masks"_s);
        QSignalSpy changes(&list, &TFileListBox::changed);
        const QString name = PathName::fromBytes(c.name);
        list.setMaskToName(name);
        EXPECT_EQ(changes.count(), 1);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.itemName(0), name);
        for (const char* other : c.others) {
            EXPECT_FALSE(list.matchesMask(PathName::fromBytes(other))) << other;
        }
        list.setFileName(PathName::fromBytes(base + c.name));
        EXPECT_EQ(PathName::toBytes(list.FileName()), base + c.name);
    }
}

TEST_F(FileLists, DrivesStartWithTheRootAndRememberTheirFolders) {
    TDriveComboBox drive;
    TDirectoryListBox dirs;
    drive.setDirList(&dirs);
    ASSERT_GE(drive.count(), 1);
    EXPECT_EQ(drive.itemData(0).toString(), u"/"_s);
    EXPECT_EQ(drive.driveOf(u"/"_s), u"/"_s);
    for (int i = 0; i < drive.count(); ++i) {
        const QString volume = drive.itemData(i).toString();
        EXPECT_TRUE(QFileInfo(volume).isDir()) << volume.toStdString();
        EXPECT_EQ(drive.driveOf(volume), volume);
    }
    dirs.setDirectory(root + u"/sub"_s);
    const int own = drive.findData(drive.driveOf(root));
    ASSERT_GE(own, 0);
    EXPECT_EQ(drive.currentIndex(), own);
    // Another drive, if there is one, and back: the drive's folder is where it was left.
    const int other = own == 0 ? drive.count() - 1 : 0;
    emit drive.activated(other);
    EXPECT_EQ(drive.driveOf(dirs.Directory()), drive.itemData(other).toString());
    emit drive.activated(own);
    EXPECT_EQ(dirs.Directory(), root + u"/sub"_s);
}

// The list icons read their pictures only when drawn, and give what Qt's own picture engine
// gives for the same files: the same sizes for every size asked, the same pixels.
TEST(ListIcons, DrawnLaterTheyMatchQtsOwnPictures) {
    const struct {
        QIcon (*make)();
        const char* file;
    } icons[] = {{ListIcons::file, "file"},
                 {ListIcons::folderOpen, "diropen"},
                 {ListIcons::folderClosed, "dirclosed"},
                 {ListIcons::drive, "harddrive"}};
    const QSize asked[] = {{8, 8},   {16, 16}, {20, 20}, {24, 24},
                           {32, 32}, {48, 48}, {16, 32}, {40, 12}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.file);
        const QString base =
            u":/qt-project.org/styles/commonstyle/images/%1-"_s.arg(QLatin1StringView(icon.file));
        QIcon own;
        for (int size : {16, 32}) {
            own.addFile(base + QString::number(size) + u".png"_s, QSize(size, size));
        }
        for (int round = 0; round < 2; ++round) {
            const QIcon later = icon.make();
            ASSERT_FALSE(later.isNull());
            EXPECT_EQ(later.availableSizes(), own.availableSizes());
            for (const QSize& size : asked) {
                SCOPED_TRACE(u"%1x%2"_s.arg(size.width()).arg(size.height()).toStdString());
                EXPECT_EQ(later.actualSize(size), own.actualSize(size));
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                    EXPECT_EQ(later.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage());
                    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
                    QImage expected = painted.copy();
                    painted.fill(Qt::transparent);
                    expected.fill(Qt::transparent);
                    {
                        QPainter painter(&expected);
                        own.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
                    }
                    {
                        QPainter painter(&painted);
                        later.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
                    }
                    EXPECT_EQ(painted, expected);
                }
            }
        }
    }
}

// The pictures are made once, when the first is asked for, and copies share them; sizes
// are answered before.
TEST(LazyIcon, MakesItsPicturesOnceWhenFirstDrawn) {
    int made = 0;
    const QIcon icon = LazyIcon(
        [&made] {
            ++made;
            QPixmap red(24, 24);
            red.fill(Qt::red);
            return QIcon(red);
        },
        {QSize(24, 24)});
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize(16, 16));
    EXPECT_EQ(icon.actualSize(QSize(48, 32)), QSize(24, 24));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(24, 24)});
    EXPECT_EQ(made, 0);
    const QIcon copy = icon;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(copy.pixmap(24, 24).toImage().pixelColor(3, 3), QColor(Qt::red));
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
    }
    EXPECT_EQ(made, 1);
}

// Without sizes given, the first question about sizes makes the pictures, and the answers
// are theirs, for pictures that are not square too.
TEST(LazyIcon, WithoutSizesAsksItsPictures) {
    int made = 0;
    QPixmap wide(16, 10);
    wide.fill(Qt::blue);
    const QIcon own(wide);
    const QIcon icon = LazyIcon([&made, own] {
        ++made;
        return own;
    });
    EXPECT_EQ(made, 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(icon.availableSizes(), own.availableSizes());
        for (const QSize& size : {QSize(8, 8), QSize(16, 16), QSize(32, 20)}) {
            EXPECT_EQ(icon.actualSize(size), own.actualSize(size));
            EXPECT_EQ(icon.pixmap(size).toImage(), own.pixmap(size).toImage());
        }
    }
    EXPECT_EQ(made, 1);
}

}  // namespace
