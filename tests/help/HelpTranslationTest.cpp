// The help viewer's own texts in each language (the help pages stay as written): its tabs,
// buttons, their tips, the index's search and the pages it shows when a file cannot be read,
// each no wider than its room.
#include "ChmFixture.h"
#include "HelpViewerFixture.h"
#include "LanguageWalk.h"
#include "TestFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class HelpTranslated : public HelpViewerFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        useLanguage(GetParam(), "platform");
        HelpViewerFixture::SetUp();
    }
    void TearDown() override {
        HelpViewerFixture::TearDown();
        leaveLanguage();
    }
    QString expected(const char* source) const {
        return expectedText(GetParam(), "HelpWindow", source);
    }
    static QWidget* open(const QString& path, unsigned command) {
        QWidget* window = openNoWait(path, command);
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(
                QTest::qWaitFor([window] { return !window->property("loading").toBool(); }, 60000));
        }
        return window;
    }
    static QString page(QWidget* window) {
        auto* view = window->findChild<QTextBrowser*>(u"PageView"_s);
        EXPECT_NE(view, nullptr);
        return view ? view->toPlainText() : QString();
    }
    TestFolder m_folder;
};

TEST_P(HelpTranslated, TabsButtonsAndSearchAreInTheLanguageAndFit) {
    QWidget* window = open(BuiltHelpFile(), HH_DISPLAY_INDEX);
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>(u"HelpTabs"_s);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    const char* const tabTexts[] = {"Contents", "Index"};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_EQ(tabs->tabText(tab), expected(tabTexts[tab]));
        expectFits(tabs->tabBar()->fontMetrics(), tabs->tabText(tab),
                   tabs->tabBar()->tabRect(tab).width());
    }
    EXPECT_EQ(tabs->accessibleName(), expected("Contents and Index"));
    const struct {
        const char* name;
        const char* text;
        const char* tip;
    } buttons[] = {{"BackBtn", "Back", "Back to the page before (Alt+Left)"},
                   {"ForwardBtn", "Forward", "Forward to the next page (Alt+Right)"}};
    for (const auto& b : buttons) {
        auto* button = window->findChild<QToolButton*>(QLatin1StringView(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), expected(b.text));
        EXPECT_EQ(button->toolTip(), expected(b.tip));
        // The icon and the text beside it.
        expectFits(button->fontMetrics(), button->text(),
                   button->width() - button->iconSize().width());
    }
    auto* find = window->findChild<QLineEdit*>(u"IndexFind"_s);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->placeholderText(), expected("Type the keyword to find"));
    expectFits(find->fontMetrics(), find->placeholderText(), find->width() - 8);

    QTest::keyClicks(find, u"zzzz"_s);
    auto* status = window->findChild<QLabel*>(u"IndexStatus"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), expected("No keyword begins with \"%1\".").arg(u"zzzz"_s));
    EXPECT_TRUE(status->isVisible());
    expectFitsWrapped(status->fontMetrics(), status->text(), status->contentsRect());
    window->close();
}

// The page shown for a file that cannot be read names the fault in the language.
TEST_P(HelpTranslated, AFileThatCannotBeReadIsSaidInTheLanguage) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } files[] = {
        {"empty.chm", "", "The file is empty."},
        {"noise.chm", NoiseBytes(4096), "The file is not a compiled help file (.chm)."},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        m_folder.write(QLatin1StringView(f.name), f.bytes);
        QWidget* window = open(m_folder.file(QLatin1StringView(f.name)), HH_DISPLAY_TOC);
        ASSERT_NE(window, nullptr);
        const QString text = page(window);
        EXPECT_TRUE(text.contains(expected("The help file cannot be opened")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(expected(f.reason))) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1StringView(f.reason)), isEnglish(GetParam()));
        window->close();
    }
    QWidget* window = open(m_folder.file(u"missing.chm"_s), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(page(window).contains(expected("The file does not exist.")));
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
