// What a screen reader says for each control of the help viewer, read through Qt's
// accessibility interfaces, and a path with markup shown as written.
#include "help/hh/hh.h"

#include "Accessibility.h"
#include "ChmFixture.h"
#include "HelpViewerFixture.h"
#include "TestFolder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HelpViewerAccessibility : public HelpViewerFixture {
protected:
    template <typename Widget>
    static Widget* child(QWidget* window, const char* name) {
        auto* found = window->findChild<Widget*>(QLatin1StringView(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestFolder m_folder;
};

TEST_F(HelpViewerAccessibility, EveryControlHasANameOnBothTabs) {
    for (const unsigned command : {HH_DISPLAY_TOC, HH_DISPLAY_INDEX, HH_DISPLAY_TOC}) {
        SCOPED_TRACE(command);
        QWidget* window = openNoWait(BuiltHelpFile(), command);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Accessibility::unnamedControls(window), std::vector<std::string>());
        EXPECT_EQ(Accessibility::name(child<QTreeWidget>(window, "ContentsTree")), u"Contents"_s);
        EXPECT_EQ(Accessibility::name(child<QListWidget>(window, "IndexList")), u"Index"_s);
        auto* find = child<QLineEdit>(window, "IndexFind");
        ASSERT_NE(find, nullptr);
        EXPECT_FALSE(find->placeholderText().isEmpty());
        EXPECT_EQ(Accessibility::name(find), find->placeholderText());
        EXPECT_EQ(Accessibility::name(child<QTextBrowser>(window, "PageView")), u"Page"_s);
    }
    HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

TEST_F(HelpViewerAccessibility, AFileThatCannotBeReadStillNamesEveryControl) {
    QWidget* window = openNoWait(m_folder.file(u"missing.chm"_s), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Accessibility::unnamedControls(window), std::vector<std::string>());
    HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

TEST_F(HelpViewerAccessibility, APathWithMarkupShowsAsWritten) {
    const QString path = m_folder.file(u"<b>big</b><br>help.chm"_s);
    QWidget* window = openNoWait(path, HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    auto* view = child<QTextBrowser>(window, "PageView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains(path)) << view->toPlainText().toStdString();
    HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

}  // namespace
