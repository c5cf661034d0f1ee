// The file list's rows as a user and a screen reader meet them: what a folder of every kind of
// entry lists, in which order, after refills, moves and masks; selection by keyboard and mouse;
// and a folder of 20,000 papers listed whole.
#include "folders/FolderEntries.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"

#include "Accessibility.h"
#include "ByteNames.h"
#include "TestFolder.h"
#include "app/PathName.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kStray(QChar(0xFFFD));

// The text each row shows, and the name each row stands for as bytes.
QStringList shown(const TFileListBox& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.model()->index(row, 0).data().toString();
    }
    return texts;
}

std::vector<std::string> nameBytes(const TFileListBox& list) {
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row) {
        names.push_back(PathName::toBytes(list.itemName(row)));
    }
    return names;
}

QStringList subfolders(TDirectoryListBox& dirs) {
    QStringList names;
    QTreeWidgetItem* current = dirs.currentItem();
    for (int i = 0; current != nullptr && i < current->childCount(); ++i) {
        names << current->child(i)->text(0);
    }
    return names;
}

// A folder "mix" of every kind of entry a folder of papers can hold, beside "plain", which
// holds two papers.
class FileListRows : public ::testing::Test {
protected:
    void SetUp() override {
        m_old = QDir::currentPath();
        root = QDir(folder.path()).canonicalPath();
        mix = root + u"/mix"_s;
        const std::string m = QFile::encodeName(mix).toStdString();
        makeBytesFolder(m);
        for (const char* name :
             {"b.qqq", "B.qqq", "a.qqq", "A.QQQ", "Zeta.qqq", "cafe.qqq", "caf\xe9.qqq",
              "\xc3\x84rger.qqq", ".hidden.qqq", "notes.txt", "a-rather-long-common-start-10.qqq",
              "a-rather-long-common-start-2.qqq"}) {
            writeBytesFile(m + "/" + name, "[Main]\r\n");
        }
        makeBytesFolder(m + "/sub");
        makeBytesFolder(m + "/.hidden-folder");
        makeBytesFolder(m + "/folder.qqq");
        EXPECT_EQ(::symlink("b.qqq", (m + "/link-to-file.qqq").c_str()), 0);
        EXPECT_EQ(::symlink("sub", (m + "/link-to-folder.qqq").c_str()), 0);
        EXPECT_EQ(::symlink("nowhere.qqq", (m + "/dangling.qqq").c_str()), 0);
        EXPECT_EQ(::mkfifo((m + "/pipe.qqq").c_str(), 0644), 0);
        makeBytesFolder(QFile::encodeName(root + u"/plain"_s).toStdString());
        folder.write(u"plain/one.qqq"_s, "");
        folder.write(u"plain/Two.qqq"_s, "");
        QDir::setCurrent(root);
    }
    void TearDown() override {
        QDir::setCurrent(m_old);
        // Qt cannot remove a name that is not UTF-8.
        ::unlink((QFile::encodeName(mix).toStdString() + "/caf\xe9.qqq").c_str());
    }

    // What "mix" lists through "*.qqq": letter case not counting, then by code units (capitals
    // first, a byte that is not UTF-8 after every letter); no hidden file, folder, link to a
    // folder, dangling link or pipe.
    const std::vector<std::string> kMixPapers = {
        "a-rather-long-common-start-10.qqq",  // "-" comes before "."
        "a-rather-long-common-start-2.qqq",
        "A.QQQ",
        "a.qqq",
        "B.qqq",
        "b.qqq",
        "cafe.qqq",
        "caf\xe9.qqq",
        "link-to-file.qqq",
        "Zeta.qqq",
        "\xc3\x84rger.qqq",
    };

    TestFolder folder;
    QString root;
    QString mix;

private:
    QString m_old;
};

TEST_F(FileListRows, AFolderOfEveryKindOfEntryListsItsPapersSorted) {
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    dirs.setDirectory(mix);
    EXPECT_EQ(nameBytes(files), kMixPapers);
    EXPECT_EQ(shown(files)[7], u"caf"_s + kStray + u".qqq"_s);
    EXPECT_EQ(shown(files)[10], QString::fromUtf8("\xc3\x84rger.qqq"));
    EXPECT_EQ(subfolders(dirs), (QStringList{u"folder.qqq"_s, u"link-to-folder.qqq"_s, u"sub"_s}));
    for (int row = 0; row < files.count(); ++row) {
        const QModelIndex index = files.model()->index(row, 0);
        EXPECT_FALSE(qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).isNull()) << row;
        EXPECT_TRUE(files.model()->flags(index) & Qt::ItemIsSelectable) << row;
    }

    // The list read alone gives the same rows as the list the folder list fills.
    TFileListBox alone(nullptr, u"*.qqq"_s);
    alone.setDirectory(mix);
    EXPECT_EQ(nameBytes(alone), kMixPapers);
}

TEST_F(FileListRows, RefillsMovesAndMasksGiveTheFolderAsItIsNow) {
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    QSignalSpy changes(&files, &TFileListBox::changed);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        dirs.setDirectory(mix);
        EXPECT_EQ(nameBytes(files), kMixPapers);
        files.setCurrentRow(4);
        EXPECT_EQ(files.FileName(), mix + u"/B.qqq"_s);
        dirs.setDirectory(root + u"/plain"_s);
        EXPECT_EQ(shown(files), (QStringList{u"one.qqq"_s, u"Two.qqq"_s}));
        EXPECT_EQ(files.FileName(), u""_s);
        EXPECT_EQ(files.currentRow(), -1);
        EXPECT_EQ(QDir::currentPath(), root + u"/plain"_s);
    }
    EXPECT_EQ(changes.count(), 6);  // each move, and each selection

    // The same mask twice, another, and back: each refill reads the folder as it is now.
    files.setDirectory(mix);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        files.setMask(u"*.txt"_s);
        EXPECT_EQ(shown(files), QStringList{u"notes.txt"_s});
    }
    folder.write(u"mix/later.TXT"_s, "");
    files.setMask(u"*.txt"_s);
    EXPECT_EQ(shown(files), (QStringList{u"later.TXT"_s, u"notes.txt"_s}));
    ASSERT_TRUE(QFile::remove(mix + u"/notes.txt"_s));
    files.setMask(u"*.qqq;*.txt"_s);
    EXPECT_EQ(files.count(), static_cast<int>(kMixPapers.size()) + 1);
    files.setMask(u"*.qqq"_s);
    EXPECT_EQ(nameBytes(files), kMixPapers);
    EXPECT_EQ(changes.count(), 12);
    EXPECT_EQ(files.FileName(), u""_s);
}

TEST_F(FileListRows, SelectingFromAPathRaisesOneChangeForTheMoveAndOneForTheFile) {
    TDirectoryListBox dirs;
    TFileListBox files(nullptr, u"*.qqq"_s);
    dirs.setFileList(&files);
    QSignalSpy changes(&files, &TFileListBox::changed);
    files.setFileName(PathName::fromBytes(QFile::encodeName(mix).toStdString() + "/caf\xe9.qqq"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(files.currentRow(), 7);
    EXPECT_EQ(PathName::toBytes(files.FileName()),
              QFile::encodeName(mix).toStdString() + "/caf\xe9.qqq");
    // The same file again: the list is filled again and the file selected again.
    files.setFileName(mix + u"/link-to-file.qqq"_s);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(files.FileName(), mix + u"/link-to-file.qqq"_s);
    EXPECT_EQ(subfolders(dirs), (QStringList{u"folder.qqq"_s, u"link-to-folder.qqq"_s, u"sub"_s}));
}

TEST_F(FileListRows, KeyboardAndMouseSelectARowThatFileNameGives) {
    TFileListBox files(nullptr, u"*.qqq"_s);
    files.setDirectory(mix);
    files.resize(300, 400);
    files.show();
    files.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&files));
    QSignalSpy changes(&files, &TFileListBox::changed);

    const QRect third = files.visualRect(files.model()->index(2, 0));
    ASSERT_TRUE(files.viewport()->rect().contains(third.center()));
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(files.FileName(), mix + u"/A.QQQ"_s);
    EXPECT_EQ(changes.count(), 1);

    const struct {
        const char* what;
        std::function<void()> press;
        std::string name;
    } steps[] = {
        {"Down", [&] { QTest::keyClick(&files, Qt::Key_Down); }, kMixPapers[3]},
        {"Up twice",
         [&] {
             QTest::keyClick(&files, Qt::Key_Up);
             QTest::keyClick(&files, Qt::Key_Up);
         },
         kMixPapers[1]},
        {"End", [&] { QTest::keyClick(&files, Qt::Key_End); }, kMixPapers.back()},
        {"Home", [&] { QTest::keyClick(&files, Qt::Key_Home); }, kMixPapers.front()},
        // Type-to-find, letter case not counting.
        {"z", [&] { QTest::keyClicks(&files, u"z"_s); }, "Zeta.qqq"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const auto before = changes.count();
        step.press();
        EXPECT_EQ(PathName::toBytes(files.FileName()),
                  QFile::encodeName(mix).toStdString() + "/" + step.name);
        EXPECT_EQ(changes.count(), before + (std::string(step.what) == "Up twice" ? 2 : 1));
    }
    // One row at a time: a click on another row leaves that one alone selected.
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    EXPECT_EQ(files.selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(files.FileName(), mix + u"/A.QQQ"_s);
}

// What a screen reader reads of the rows: their shown text, and the one selected; a name is no
// check box.
TEST_F(FileListRows, ScreenReadersReadEachRowByItsText) {
    TFileListBox files(nullptr, u"*.qqq"_s);
    files.setAccessibleName(u"Papers"_s);
    files.setDirectory(mix);
    files.show();
    files.setCurrentRow(7);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&files);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), files.count());
    const QStringList texts = shown(files);
    for (int row = 0; row < list->childCount(); ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* cell = list->child(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), texts[row]);
        EXPECT_EQ(cell->state().selected, row == 7);
        EXPECT_FALSE(cell->state().checkable);
    }
    EXPECT_EQ(Accessibility::unnamedControls(&files), std::vector<std::string>());
}

// Lists made to fill at once or later, in every pairing, show the current folder once the
// folder list has been linked and asked to fill, from one reading where both wait for it.
TEST_F(FileListRows, ListsThatFillNowOrLaterShowTheCurrentFolder) {
    const struct {
        ListFill dirs;
        ListFill files;
        int readings;
    } cases[] = {
        {ListFill::Now, ListFill::Now, 2},
        {ListFill::Now, ListFill::Later, 2},
        {ListFill::Later, ListFill::Now, 2},
        {ListFill::Later, ListFill::Later, 1},
    };
    QDir::setCurrent(mix);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dirs) * 2 + static_cast<int>(c.files));
        int readings = 0;
        FolderEntries::setReadingWatch([&](const QString&) { ++readings; });
        TDirectoryListBox dirs(nullptr, c.dirs);
        TFileListBox files(nullptr, u"*.qqq"_s, c.files);
        QSignalSpy changes(&files, &TFileListBox::changed);
        dirs.setFileList(&files);
        dirs.fillOnce();
        dirs.fillOnce();
        FolderEntries::setReadingWatch({});
        EXPECT_EQ(nameBytes(files), kMixPapers);
        EXPECT_EQ(subfolders(dirs),
                  (QStringList{u"folder.qqq"_s, u"link-to-folder.qqq"_s, u"sub"_s}));
        EXPECT_EQ(files.Directory(), mix);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(readings, c.readings);
    }
}

// A folder read ahead gives the lists what their own reading gives, once: the next move reads
// the folder as it is then. A reading of another folder than the lists ask for is spent
// unused.
TEST_F(FileListRows, AFolderReadAheadServesTheFirstMoveAlone) {
    const QString plain = root + u"/plain"_s;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        TDirectoryListBox dirs;
        TFileListBox files(nullptr, u"*.qqq"_s);
        dirs.setFileList(&files);
        int readings = 0;
        FolderEntries::setReadingWatch([&](const QString&) { ++readings; });
        {
            const FolderEntries::ReadAhead ahead(mix);
            dirs.setDirectory(mix);
            EXPECT_EQ(nameBytes(files), kMixPapers);
            EXPECT_EQ(shown(files)[7], u"caf"_s + kStray + u".qqq"_s);
            EXPECT_EQ(subfolders(dirs),
                      (QStringList{u"folder.qqq"_s, u"link-to-folder.qqq"_s, u"sub"_s}));
            EXPECT_EQ(readings, 1);
            folder.write(u"mix/later.qqq"_s, "");
            dirs.setDirectory(mix);
            EXPECT_EQ(files.count(), static_cast<int>(kMixPapers.size()) + 1);
            EXPECT_EQ(readings, 2);
        }
        {
            const FolderEntries::ReadAhead ahead(plain);
            dirs.setDirectory(mix);
            EXPECT_EQ(files.count(), static_cast<int>(kMixPapers.size()) + 1);
            folder.write(u"plain/three.qqq"_s, "");
            dirs.setDirectory(plain);
            EXPECT_EQ(shown(files), (QStringList{u"one.qqq"_s, u"three.qqq"_s, u"Two.qqq"_s}));
        }
        FolderEntries::setReadingWatch({});
        EXPECT_EQ(readings, 5);  // the reading of plain ahead, then mix and plain
        ASSERT_TRUE(QFile::remove(mix + u"/later.qqq"_s));
        ASSERT_TRUE(QFile::remove(plain + u"/three.qqq"_s));
    }
}

// Sorting the way the lists always sorted, the fast way: each name folded, compared by code
// units, ties by the names' own code units. Names long and short, every letter case, ASCII
// alone and mixed with letters beyond it and bytes that are not UTF-8.
TEST(FolderEntriesSort, SortsAsFoldedNamesThenTheirOwnCodeUnitsCompare) {
    const QString alphabets[] = {
        u"aAbBzZ09._-"_s,
        u"aAbBzZ._"_s + QChar(0xE9) + QChar(0xC9) + QChar(0xDCE9) + QChar(0x03A3) + QChar(0x03C3) +
            QChar(0xFB01) + QString::fromUcs4(U"\U00010400\U00010428"),
    };
    QRandomGenerator random(13);
    for (const QString& alphabet : alphabets) {
        for (int round = 0; round < 20; ++round) {
            std::vector<QString> names;
            for (int k = 0; k < 300; ++k) {
                QString name = k % 7 == 0 ? u"paper-with-a-long-common-start-"_s : QString();
                const int length = random.bounded(0, 24);
                for (int c = 0; c < length; ++c) {
                    name += alphabet[random.bounded(0, static_cast<int>(alphabet.size()))];
                }
                names.push_back(name);
            }
            std::vector<std::pair<QString, QString>> reference;
            for (const QString& name : names) {
                reference.emplace_back(name.toCaseFolded(), name);
            }
            std::sort(reference.begin(), reference.end());
            FolderEntries::sortNames(names);
            ASSERT_EQ(names.size(), reference.size());
            for (std::size_t k = 0; k < names.size(); ++k) {
                ASSERT_EQ(names[k], reference[k].second) << k;
            }
            // Sorted names stay as they are; the last two swapped come back in order.
            std::vector<QString> again = names;
            FolderEntries::sortNames(again);
            ASSERT_EQ(again, names);
            std::swap(again[again.size() - 2], again.back());
            FolderEntries::sortNames(again);
            ASSERT_EQ(again, names);
        }
    }
}

// A folder of 20,000 papers (names of either letter case, in the directory's own order) and
// 200 subfolders, listed whole, in order, and reached to its last row.
TEST(FileListLarge, TwentyThousandPapersAreListedWholeAndInOrder) {
    TestFolder folder;
    const QString big = QDir(folder.path()).canonicalPath() + u"/big"_s;
    const std::string b = QFile::encodeName(big).toStdString();
    makeBytesFolder(b);
    char name[32];
    for (int k = 0; k < 20000; ++k) {
        std::snprintf(name, sizeof name, k % 2 ? "/Paper%05d.qqq" : "/paper%05d.qqq", k);
        writeBytesFile(b + name, "");
    }
    for (int k = 0; k < 200; ++k) {
        makeBytesFolder(b + "/folder" + std::to_string(k));
    }
    writeBytesFile(b + "/other.txt", "");
    const QString old = QDir::currentPath();
    {
        TDirectoryListBox dirs;
        TFileListBox files(nullptr, u"*.qqq"_s);
        dirs.setFileList(&files);
        dirs.setDirectory(big);
        ASSERT_EQ(files.count(), 20000);
        EXPECT_EQ(files.itemName(0), u"paper00000.qqq"_s);
        EXPECT_EQ(files.itemName(1), u"Paper00001.qqq"_s);
        EXPECT_EQ(files.itemName(19999), u"Paper19999.qqq"_s);
        EXPECT_EQ(shown(files).last(), u"Paper19999.qqq"_s);
        EXPECT_EQ(dirs.currentItem()->childCount(), 200);
        bool ordered = true;
        for (int row = 1; row < files.count(); ++row) {
            ordered = ordered &&
                      files.itemName(row - 1).toCaseFolded() < files.itemName(row).toCaseFolded();
        }
        EXPECT_TRUE(ordered);

        files.resize(200, 300);
        files.show();
        files.setFocus();
        files.setCurrentRow(0);
        QTest::keyClick(&files, Qt::Key_End);
        EXPECT_EQ(files.FileName(), big + u"/Paper19999.qqq"_s);
        EXPECT_TRUE(
            files.viewport()->rect().intersects(files.visualRect(files.model()->index(19999, 0))));
        files.setFileName(big + u"/paper10000.qqq"_s);
        EXPECT_EQ(files.currentRow(), 10000);
    }
    QDir::setCurrent(old);
}

}  // namespace
