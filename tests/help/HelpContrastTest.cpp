#include "help/hh/hh.h"

#include "ChmFixture.h"
#include "ContrastRatio.h"
#include "HelpViewerFixture.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using ContrastRatio::kReadable;
using ContrastRatio::luminance;

double ratio(const QColor& a, const QColor& b) {
    return ContrastRatio::of(a, b);
}
// The ground the help's style sheet gives every page.
const QColor kPageGround(Qt::white);

// A dark theme as desktops give it: light text and light blue links on dark grounds.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Link, QColor(138, 180, 248));
    dark.setColor(QPalette::LinkVisited, QColor(190, 160, 240));
    return dark;
}

// The commonest colour of the page as drawn: its ground.
QColor drawnGround(QWidget* viewport) {
    const QImage image = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return QColor(most->first);
}

// Every piece of text of the page against the ground it is drawn on: its own colour, or
// the palette's text or link colour where the page sets none.
void expectTextReads(QTextBrowser* view, const QColor& ground) {
    const QPalette& palette = view->palette();
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (fragment.text().trimmed().isEmpty() || format.isImageFormat()) {
                continue;
            }
            QColor colour =
                format.isAnchor() ? palette.color(QPalette::Link) : palette.color(QPalette::Text);
            if (format.foreground().style() != Qt::NoBrush) {
                colour = format.foreground().color();
            }
            QColor behind = ground;
            if (format.background().style() != Qt::NoBrush) {
                behind = format.background().color();
            }
            SCOPED_TRACE(fragment.text().left(40).toStdString());
            EXPECT_GE(ratio(colour, behind), kReadable)
                << colour.name().toStdString() << " on " << behind.name().toStdString();
        }
    }
}

class HelpContrast : public HelpViewerFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        HelpViewerFixture::SetUp();
        m_old = QApplication::palette();
        QApplication::setPalette(GetParam() ? darkPalette()
                                            : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        QApplication::setPalette(m_old);
        HelpViewerFixture::TearDown();
    }

private:
    QPalette m_old;
};

// Each page sets its text and its ground together, so that it reads whatever the theme.
TEST_P(HelpContrast, EveryPageReadsWhateverThePalette) {
    QWidget* window = openNoWait(BuiltHelpFile(), HH_DISPLAY_TOC);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->property("loading").toBool(); }, 60000));
    auto* view = window->findChild<QTextBrowser*>(u"PageView"_s);
    auto* tree = window->findChild<QTreeWidget*>(u"ContentsTree"_s);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(tree, nullptr);
    int pages = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++pages) {
        SCOPED_TRACE((*it)->text(0).toStdString());
        tree->setCurrentItem(*it);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
        QApplication::processEvents();
        // The pages' own light ground, never the palette's dark one.
        const QColor drawn = drawnGround(view->viewport());
        EXPECT_GT(luminance(drawn), 0.8) << drawn.name().toStdString();
        expectTextReads(view, kPageGround);
    }
    EXPECT_GE(pages, 10);
    window->close();
    delete window;
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, HelpContrast, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Dark" : "Light";
                         });

}  // namespace
