#include "help/chm/Sitemap.h"
#include "help/hh/hh.h"
#include "help/reader/HelpReader.h"

#include "ChmFixture.h"
#include "HelpViewerFixture.h"
#include "app/ProgramDirectory.h"
#include "TestFolder.h"
#include "app/PathName.h"
#include "ByteNames.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

std::vector<SitemapEntry> sourceSitemap(const QString& name) {
    QFile file(HelpSourceFolder() + u"/"_s + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ParseSitemap(file.readAll().toStdString());
}

QStringList treeNames(const QTreeWidgetItem* parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        names << parent->child(i)->text(0) << treeNames(parent->child(i));
    }
    return names;
}

QStringList sitemapNames(const std::vector<SitemapEntry>& entries) {
    QStringList names;
    for (const SitemapEntry& e : entries) {
        names << QString::fromStdString(e.name) << sitemapNames(e.children);
    }
    return names;
}

QStringList listNames(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text().trimmed();
    }
    return names;
}

// Where the link to `href` lies in the page view, in its viewport.
QPoint linkPoint(QTextBrowser* view, const QString& href) {
    QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() == href) {
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                return view->cursorRect(cursor).center();
            }
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
    return {};
}

void clickLink(QTextBrowser* view, const QString& href) {
    const QPoint point = linkPoint(view, href);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
}

class HelpViewer : public HelpViewerFixture {
protected:
    // Opens the file and waits until the window has read it.
    QWidget* open(const QString& path, unsigned command) {
        QWidget* window = openNoWait(path, command);
        waitLoaded(window);
        return window;
    }

    static void waitLoaded(QWidget* window) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([window] { return !window->property("loading").toBool(); }, 60000));
    }

    static QTextBrowser* pageView(QWidget* window) {
        auto* view = window->findChild<QTextBrowser*>(u"PageView"_s);
        EXPECT_NE(view, nullptr);
        return view;
    }

    // A small help file whose first page links within and out of the file.
    QString linksFixture() {
        ChmFixture fixture;
        fixture.contentsFile = u"toc.hhc"_s;
        fixture.indexFile = u"keys.hhk"_s;
        fixture.files = {
            {u"a.htm"_s,
             "<html><body><p><a href=\"sub/b.htm\">to b</a> <a "
             "href=\"http://example.org/\">web</a> "
             "<a href=\"gone.htm\">gone</a></p></body></html>"},
            {u"sub/b.htm"_s,
             "<html><body><p>Page B <a href=\"../a.htm\">back</a></p></body></html>"},
            {u"toc.hhc"_s, SitemapOf({{u"A"_s, u"a.htm"_s}, {u"B"_s, u"sub/b.htm"_s}})},
            {u"keys.hhk"_s, SitemapOf({{u"Alpha"_s, u"a.htm"_s}, {u"Beta"_s, u"sub/b.htm"_s}})},
        };
        const QString path = fixture.build(m_folder, u"links"_s);
        EXPECT_FALSE(path.isEmpty());
        return path;
    }

    TestFolder m_folder;
};

TEST_F(HelpViewer, ContentsShowTheTreeOfTheSourcesInAWindowOfItsOwn) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(window->windowTitle(), u"Vezu Help"_s);
    auto* tabs = window->findChild<QTabWidget*>(u"HelpTabs"_s);
    auto* tree = window->findChild<QTreeWidget*>(u"ContentsTree"_s);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const QStringList names = treeNames(tree->invisibleRootItem());
    EXPECT_EQ(names, sitemapNames(sourceSitemap(u"toc.hhc"_s)));
    EXPECT_GE(names.size(), 10);
    EXPECT_EQ(pageView(window)->source().toString(), u"chm:/index.htm"_s);
    EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Welcome to Vezu"_s));

    QTreeWidgetItem* format = tree->findItems(u"The paper file format"_s, Qt::MatchRecursive)[0];
    tree->scrollToItem(format);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(format).center());
    EXPECT_EQ(pageView(window)->source().toString(), u"chm:/format.htm"_s);
}

TEST_F(HelpViewer, IndexListsTheKeywordsAndFindsOneAsItIsTyped) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_INDEX);
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>(u"HelpTabs"_s);
    auto* find = window->findChild<QLineEdit*>(u"IndexFind"_s);
    auto* list = window->findChild<QListWidget*>(u"IndexList"_s);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(find, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(listNames(list), sitemapNames(sourceSitemap(u"index.hhk"_s)));

    QTest::keyClicks(find, u"mess"_s);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), u"Messages.dat"_s);
    auto* status = window->findChild<QLabel*>(u"IndexStatus"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible());
    const QUrl shown = pageView(window)->source();
    QTest::keyClicks(find, u"x"_s);
    EXPECT_EQ(list->currentItem(), nullptr) << "no match leaves no keyword chosen";
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), u"No keyword begins with \"messx\"."_s);
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(pageView(window)->source(), shown) << "Enter shows nothing for no match";
    QTest::keyClick(find, Qt::Key_Backspace);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), u"Messages.dat"_s);
    EXPECT_FALSE(status->isVisible());
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(pageView(window)->source().toString(), u"chm:/custom.htm"_s);

    find->clear();
    QTest::keyClicks(find, u"TIME"_s);
    EXPECT_EQ(list->currentItem()->text(), u"Time limit"_s);
}

TEST_F(HelpViewer, APageShowsWithItsImageAndStyleSheetFromTheFile) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    QTextBrowser* view = pageView(window);
    clickLink(view, u"result.htm"_s);
    ASSERT_EQ(view->source().toString(), u"chm:/result.htm"_s);

    bool imageSeen = false;
    QColor headingColour;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == u"images/bands.png"_s) {
                imageSeen = true;
            }
            if (it.fragment().text() == u"Reading the result"_s) {
                headingColour = format.foreground().color();
            }
        }
    }
    EXPECT_TRUE(imageSeen);
    EXPECT_EQ(headingColour, QColor("#8a1c1c"));  // from style.css
    const QVariant image =
        view->document()->resource(QTextDocument::ImageResource, QUrl(u"chm:/images/bands.png"_s));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(qvariant_cast<QImage>(image).size(), QSize(420, 160));
}

TEST_F(HelpViewer, LinksMoveBetweenPagesAndOutsideOrMissingOnesShowAMessage) {
    QWidget* window = open(linksFixture(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    QTextBrowser* view = pageView(window);
    ASSERT_EQ(view->source().toString(), u"chm:/a.htm"_s);
    clickLink(view, u"sub/b.htm"_s);
    EXPECT_EQ(view->source().toString(), u"chm:/sub/b.htm"_s);
    EXPECT_TRUE(view->toPlainText().contains(u"Page B"_s));
    clickLink(view, u"../a.htm"_s);
    EXPECT_EQ(view->source().toString(), u"chm:/a.htm"_s);

    clickLink(view, u"http://example.org/"_s);
    EXPECT_TRUE(view->toPlainText().contains(u"This link leads outside the help file"_s));
    EXPECT_TRUE(view->toPlainText().contains(u"http://example.org/"_s));
    view->backward();
    clickLink(view, u"gone.htm"_s);
    EXPECT_TRUE(view->toPlainText().contains(u"Page not found"_s));
    EXPECT_TRUE(view->toPlainText().contains(u"/gone.htm"_s));
}

// Words a teacher looks for: each finds a keyword that begins with it and shows its page.
TEST_F(HelpViewer, TheIndexHasEntriesForTheWordsTeachersLookFor) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_INDEX);
    ASSERT_NE(window, nullptr);
    auto* find = window->findChild<QLineEdit*>(u"IndexFind"_s);
    auto* list = window->findChild<QListWidget*>(u"IndexList"_s);
    const char* const words[] = {"question",   "questions",          "timer",    "time limit",
                                 "tools menu", "keyboard shortcuts", "shortcuts"};
    for (const char* word : words) {
        SCOPED_TRACE(word);
        find->clear();
        QTest::keyClicks(find, QString::fromUtf8(word));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_TRUE(
            list->currentItem()->text().startsWith(QString::fromUtf8(word), Qt::CaseInsensitive))
            << list->currentItem()->text().toStdString();
        QTest::keyClick(find, Qt::Key_Return);
        EXPECT_FALSE(pageView(window)->toPlainText().contains(u"Page not found"_s));
        EXPECT_NE(pageView(window)->source().toString(), u"chm:/index.htm"_s);
    }
}

TEST_F(HelpViewer, ClickingTheIndexTabPutsTheFocusInTheSearchField) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* tabs = window->findChild<QTabWidget*>(u"HelpTabs"_s);
    auto* find = window->findChild<QLineEdit*>(u"IndexFind"_s);
    QTabBar* bar = tabs->tabBar();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        pageView(window)->setFocus();  // reading a page
        ASSERT_EQ(tabs->currentIndex(), 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        ASSERT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), find);
        QTest::keyClicks(QApplication::focusWidget(), u"Score"_s);
        EXPECT_EQ(window->findChild<QListWidget*>(u"IndexList"_s)->currentItem()->text(),
                  u"Score"_s);
        find->clear();
    }
}

// At the size the window opens with, no page is wider than the page view.
TEST_F(HelpViewer, EveryPageFitsTheViewAtTheWindowsFirstSize) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    QTextBrowser* view = pageView(window);
    auto* tree = window->findChild<QTreeWidget*>(u"ContentsTree"_s);
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        items.push_back(*it);
    }
    ASSERT_GE(items.size(), 10u);
    for (QTreeWidgetItem* item : items) {
        SCOPED_TRACE(item->text(0).toStdString());
        tree->setCurrentItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        QApplication::processEvents();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0)
            << view->source().toString().toStdString() << " is " << view->document()->idealWidth()
            << " wide in " << view->viewport()->width();
    }
}

TEST_F(HelpViewer, BackAndForwardButtonsWalkTheVisitedPages) {
    QWidget* window = open(linksFixture(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    QTextBrowser* view = pageView(window);
    auto* back = window->findChild<QToolButton*>(u"BackBtn"_s);
    auto* forward = window->findChild<QToolButton*>(u"ForwardBtn"_s);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(back->accessibleName(), u"Back"_s);
    EXPECT_EQ(forward->accessibleName(), u"Forward"_s);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // A bar above the pages, which keep nearly all the height.
    EXPECT_LT(back->mapTo(window, QPoint()).y(), pageView(window)->mapTo(window, QPoint()).y());
    EXPECT_GT(pageView(window)->height(), window->height() * 3 / 4);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(view->source().toString(), u"chm:/a.htm"_s);
        clickLink(view, u"sub/b.htm"_s);
        ASSERT_EQ(view->source().toString(), u"chm:/sub/b.htm"_s);
        EXPECT_TRUE(back->isEnabled());
        EXPECT_FALSE(forward->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(view->source().toString(), u"chm:/a.htm"_s);
        EXPECT_TRUE(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        EXPECT_EQ(view->source().toString(), u"chm:/sub/b.htm"_s);
        EXPECT_TRUE(view->toPlainText().contains(u"Page B"_s));
        EXPECT_FALSE(forward->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
    }
}

// The window opens at once and reads the file in the background.
TEST_F(HelpViewer, TheWindowShowsLoadingUntilTheReaderHasDone) {
    for (const unsigned command : {HH_DISPLAY_TOC, HH_DISPLAY_INDEX}) {
        SCOPED_TRACE(command);
        QWidget* window = openNoWait(BuiltHelpFile(), command);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->property("loading").toBool());
        EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Loading…"_s));
        EXPECT_EQ(openNoWait(BuiltHelpFile(), command), window) << "one reading at a time";
        waitLoaded(window);
        EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Welcome to Vezu"_s));
        EXPECT_EQ(window->findChild<QTabWidget*>(u"HelpTabs"_s)->currentIndex(),
                  command == HH_DISPLAY_TOC ? 0 : 1);
        EXPECT_EQ(HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);
    }
}

// Closing windows whose reader is still at work ends the readers, and nothing calls back.
TEST_F(HelpViewer, ClosingWhileTheReaderWorksEndsTheReader) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QPointer<QWidget> window = openNoWait(BuiltHelpFile(), HH_DISPLAY_TOC);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->property("loading").toBool());
        EXPECT_EQ(HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);
        EXPECT_FALSE(window);
        QTest::qWait(50);
    }
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_INDEX);
    EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Welcome to Vezu"_s));
}

struct CountingViewer {
    explicit CountingViewer(const TestFolder& program) : folder(program) {
        HtmlHelpUnload();
        const QString bin = qEnvironmentVariable("VEZU_BIN_DIR");
        EXPECT_TRUE(QFile::copy(bin + u"/"_s + QLatin1StringView(HelpViewerFileName),
                                folder.file(QLatin1StringView(HelpViewerFileName))));
        folder.write(u"VezuHelpReader"_s,
                     "#!/bin/sh\necho run >> \"" + QFile::encodeName(folder.file(u"runs"_s)) +
                         "\"\nexec \"" + QFile::encodeName(bin) + "/VezuHelpReader\" \"$@\"\n");
        EXPECT_TRUE(QFile::setPermissions(folder.file(u"VezuHelpReader"_s),
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        SetProgramDirectoryForTesting(folder.path());
        HtmlHelpLoad();
        EXPECT_NE(HtmlHelpA, nullptr);
    }
    int runs() const { return folder.read(u"runs"_s).count("run"); }
    const TestFolder& folder;
};

// A damaged file is read once; only a change to it (its size, time or inode) reads it again.
TEST_F(HelpViewer, AFileThatFailedIsNotReadAgainUntilItChanges) {
    TestFolder program;
    const CountingViewer viewer(program);
    QByteArray loop = BuiltHelpBytes();
    loop.replace(loop.indexOf("PMGL") + 16, 4, QByteArray(4, '\0'));
    m_folder.write(u"help.chm"_s, loop);
    const QString path = m_folder.file(u"help.chm"_s);
    QWidget* window = open(path, HH_DISPLAY_TOC);
    EXPECT_TRUE(pageView(window)->toPlainText().contains(u"The file is damaged"_s));
    EXPECT_EQ(viewer.runs(), 1);
    for (const unsigned command : {HH_DISPLAY_TOC, HH_DISPLAY_INDEX, HH_DISPLAY_TOC}) {
        EXPECT_EQ(open(path, command), window);
        EXPECT_TRUE(pageView(window)->toPlainText().contains(u"The file is damaged"_s));
    }
    EXPECT_EQ(viewer.runs(), 1);

    m_folder.write(u"help.chm"_s, loop + "more");  // another size
    window = open(path, HH_DISPLAY_TOC);
    EXPECT_EQ(viewer.runs(), 2);
    QFile::remove(path);
    m_folder.write(u"help.chm"_s, loop + "more");  // the same size, another inode
    window = open(path, HH_DISPLAY_TOC);
    EXPECT_EQ(viewer.runs(), 3);
    m_folder.write(u"help.chm"_s, BuiltHelpBytes());  // put right
    window = open(path, HH_DISPLAY_TOC);
    EXPECT_EQ(viewer.runs(), 4);
    EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Welcome to Vezu"_s));
    EXPECT_EQ(open(path, HH_DISPLAY_INDEX), window);
    EXPECT_EQ(viewer.runs(), 4);
}

struct BadFileCase {
    const char* what;
    const char* reason;
};

TEST_F(HelpViewer, AFileThatIsNoHelpFileShowsWhyInTheWindow) {
    QFile built(BuiltHelpFile());
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    m_folder.write(u"empty.chm"_s, "");
    m_folder.write(u"noise.chm"_s, NoiseBytes(5000));
    m_folder.write(u"cut.chm"_s, whole.left(0x60));
    m_folder.write(u"half.chm"_s, whole.left(whole.size() / 2));
    m_folder.write(u"crash.chm"_s, ChmCrashingChmlib());
    ASSERT_TRUE(QDir().mkpath(m_folder.file(u"folder.chm"_s)));
    const BadFileCase cases[] = {
        {"missing.chm", "The file does not exist."}, {"empty.chm", "The file is empty."},
        {"noise.chm", "not a compiled help file"},   {"cut.chm", "not a compiled help file"},
        {"half.chm", "The file is damaged"},         {"crash.chm", "The file is damaged"},
        {"folder.chm", "This is a folder"},
    };
    for (const BadFileCase& c : cases) {
        for (const unsigned command : {HH_DISPLAY_TOC, HH_DISPLAY_INDEX}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(command));
            QWidget* window = open(m_folder.file(QString::fromUtf8(c.what)), command);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            const QString text = pageView(window)->toPlainText();
            EXPECT_TRUE(text.contains(u"The help file cannot be opened"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
            EXPECT_TRUE(text.contains(m_folder.file(QString::fromUtf8(c.what))));
            EXPECT_FALSE(window->findChild<QTabWidget*>(u"HelpTabs"_s)->isEnabled());
        }
    }
}

TEST_F(HelpViewer, AFileTruncatedAnywhereNeitherCrashesNorHangs) {
    QFile built(BuiltHelpFile());
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    for (int part = 1; part < 8; ++part) {
        SCOPED_TRACE(part);
        const QString name = u"cut%1.chm"_s.arg(part);
        m_folder.write(name, whole.left(whole.size() * part / 8));
        QWidget* window = open(m_folder.file(name), HH_DISPLAY_TOC);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(pageView(window)->toPlainText().isEmpty());
        // A file that could not be read gets a new window, as it may have been put right.
        window = open(m_folder.file(name), HH_DISPLAY_INDEX);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(pageView(window)->toPlainText().isEmpty());
    }
}

TEST_F(HelpViewer, AHelpFileWithoutContentsOrIndexSaysSo) {
    ChmFixture fixture;
    fixture.files = {{u"a.htm"_s, "<html><body>Only page</body></html>"}};
    const QString path = fixture.build(m_folder, u"bare"_s);
    ASSERT_FALSE(path.isEmpty());
    QWidget* window = open(path, HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(
        pageView(window)->toPlainText().contains(u"This help file has no table of contents."_s));
    auto* tree = window->findChild<QTreeWidget*>(u"ContentsTree"_s);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->flags(), Qt::NoItemFlags);

    EXPECT_EQ(open(path, HH_DISPLAY_INDEX), window);
    EXPECT_TRUE(pageView(window)->toPlainText().contains(u"This help file has no index."_s));
    EXPECT_FALSE(window->findChild<QLineEdit*>(u"IndexFind"_s)->isEnabled());
}

TEST_F(HelpViewer, OneWindowAFileAndCloseAllClosesThemAll) {
    QPointer<QWidget> first = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    EXPECT_EQ(open(BuiltHelpFile(), HH_DISPLAY_INDEX), first.data());
    QPointer<QWidget> second = open(linksFixture(), HH_DISPLAY_INDEX);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);  // nothing left to close
    EXPECT_EQ(HtmlHelpA(GetDesktopWindow(), nullptr, HH_DISPLAY_TOC, 0), nullptr);
}

TEST_F(HelpViewer, ReleasingTheViewerDestroysItsWindowsFirst) {
    QPointer<QWidget> window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_TRUE(window);
    HtmlHelpUnload();
    EXPECT_FALSE(window);
    EXPECT_EQ(HtmlHelpA, nullptr);
    HtmlHelpLoad();  // loads again after a release
    EXPECT_NE(HtmlHelpA, nullptr);
}

TEST_F(HelpViewer, WithoutItsReaderTheViewerSaysSo) {
    HtmlHelpUnload();
    ASSERT_TRUE(QFile::copy(
        qEnvironmentVariable("VEZU_BIN_DIR") + u"/"_s + QLatin1StringView(HelpViewerFileName),
        m_folder.file(QLatin1StringView(HelpViewerFileName))));
    SetProgramDirectoryForTesting(m_folder.path());
    HtmlHelpLoad();
    ASSERT_NE(HtmlHelpA, nullptr);
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    const QString text = pageView(window)->toPlainText();
    EXPECT_TRUE(text.contains(u"The help reader"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(m_folder.file(u"VezuHelpReader"_s)));
}

struct MissingViewerCase {
    const char* what;
    std::function<void(const TestFolder&)> prepare;
};

TEST(HelpViewerLoading, WithoutAUsableViewerTheEntryPointStaysNull) {
    const MissingViewerCase cases[] = {
        {"no viewer beside the program", [](const TestFolder&) {}},
        {"a folder in its place",
         [](const TestFolder& f) { QDir().mkpath(f.file(QLatin1StringView(HelpViewerFileName))); }},
        {"random bytes",
         [](const TestFolder& f) {
             f.write(QLatin1StringView(HelpViewerFileName), NoiseBytes(4096));
         }},
        {"an empty file",
         [](const TestFolder& f) { f.write(QLatin1StringView(HelpViewerFileName), ""); }},
        {"a library without the entry point",
         [](const TestFolder& f) {
             QFile::copy(u"/usr/lib/x86_64-linux-gnu/libchm.so.1"_s,
                         f.file(QLatin1StringView(HelpViewerFileName)));
         }},
    };
    for (const MissingViewerCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        c.prepare(folder);
        SetProgramDirectoryForTesting(folder.path());
        HtmlHelpLoad();
        EXPECT_EQ(HtmlHelpA, nullptr);
        HtmlHelpUnload();
        EXPECT_EQ(HtmlHelpA, nullptr);
    }
    SetProgramDirectoryForTesting({});
}

// The viewer beside a program whose folder name is Latin-1 bytes is found and loaded.
TEST_F(HelpViewer, AProgramFolderWhoseNameIsNotUtf8FindsItsViewer) {
    HtmlHelpUnload();
    const std::string program = m_folder.bytesPath(u""_s) + "/caf\xe9";
    makeBytesFolder(program);
    const std::string viewer = std::string("/") + HelpViewerFileName;
    writeBytesFile(
        program + viewer,
        readBytesFile(QFile::encodeName(qEnvironmentVariable("VEZU_BIN_DIR")).toStdString() +
                      viewer));
    SetProgramDirectoryForTesting(PathName::fromBytes(program));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HtmlHelpLoad();
        EXPECT_NE(HtmlHelpA, nullptr);
        HtmlHelpUnload();
    }
    SetProgramDirectoryForTesting(qEnvironmentVariable("VEZU_BIN_DIR"));
    HtmlHelpLoad();
}

// A help file in a folder named in Latin-1 bytes reaches the viewer and the reader with those
// bytes, whether only the help file's folder or the whole program folder bears such a name.
struct Latin1HelpCase {
    const char* name;
    bool programThere;  // the viewer and its reader lie in that folder too
};

void PrintTo(const Latin1HelpCase& test, std::ostream* os) {
    *os << test.name;
}

class HelpViewerLatin1 : public HelpViewer, public ::testing::WithParamInterface<Latin1HelpCase> {
protected:
    static void copyBuilt(const std::string& folder, const std::string& name, mode_t mode) {
        const std::string file = "/" + name;
        writeBytesFile(
            folder + file,
            readBytesFile(QFile::encodeName(qEnvironmentVariable("VEZU_BIN_DIR")).toStdString() +
                          file));
        ASSERT_EQ(chmod((folder + file).c_str(), mode), 0);
    }
};

TEST_P(HelpViewerLatin1, AHelpFileWhoseFolderIsNotUtf8ShowsItsContents) {
    const std::string folder = m_folder.bytesPath(u""_s) + "/caf\xe9";
    makeBytesFolder(folder);
    copyBuilt(folder, "help.chm", 0644);
    if (GetParam().programThere) {
        HtmlHelpUnload();
        copyBuilt(folder, HelpViewerFileName, 0755);
        copyBuilt(folder, HelpReaderFileName, 0755);
        SetProgramDirectoryForTesting(PathName::fromBytes(folder));
        HtmlHelpLoad();
        ASSERT_NE(HtmlHelpA, nullptr);
    }
    const std::string help = folder + "/help.chm";
    for (unsigned command : {HH_DISPLAY_TOC, HH_DISPLAY_INDEX}) {
        SCOPED_TRACE(command);
        QWidget* window = HtmlHelpA(GetDesktopWindow(), help.c_str(), command, 0);
        waitLoaded(window);
        EXPECT_EQ(window->windowTitle(), u"Vezu Help"_s);
        auto* tree = window->findChild<QTreeWidget*>(u"ContentsTree"_s);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(treeNames(tree->invisibleRootItem()).join(u'|').toStdString(),
                  sitemapNames(sourceSitemap(u"toc.hhc"_s)).join(u'|').toStdString());
        EXPECT_TRUE(pageView(window)->toPlainText().contains(u"Welcome to Vezu"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, HelpViewerLatin1,
                         ::testing::Values(Latin1HelpCase{"HelpFileThere", false},
                                           Latin1HelpCase{"ProgramThere", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
