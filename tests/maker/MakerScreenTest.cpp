// The editor window in any theme, font and screen: every text readable (WCAG AA, 4.5:1
// against its background), whole in its room, and the window on the screen.
#include "ContrastRatio.h"
#include "MakerFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

double contrast(QRgb a, QRgb b) {
    return ContrastRatio::of(QColor::fromRgb(a), QColor::fromRgb(b));
}

// The text's contrast in a part of a picture: its most frequent colour is the background,
// and the strongest glyph pixel against it the text (edges are blends of the two).
double textContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000];
        }
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, contrast(it.key(), background));
    }
    return best;
}

// A light palette and a dark one as desktop themes give them (Adwaita's dark colours).
QPalette lightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    return fusion->standardPalette();
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x91, 0x91, 0x91));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x91));
    }
    return p;
}

struct Theme {
    const char* name;
    QPalette (*palette)();
};

void PrintTo(const Theme& t, std::ostream* out) {
    *out << t.name;
}

class MakerTheme : public MakerTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        MakerTest::SetUp();
        m_palette = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
    }
    void TearDown() override {
        MakerTest::TearDown();
        QApplication::setPalette(m_palette);
    }

    // Saved for a person to look at when VEZU_SCREENSHOTS names a folder.
    void keep(const QImage& image, const QString& what) {
        const QString shots = qEnvironmentVariable("VEZU_SCREENSHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            image.save(
                u"%1/editor-%2-%3-%4x.png"_s.arg(shots, QString::fromUtf8(GetParam().name), what)
                    .arg(form->devicePixelRatio()));
        }
    }

    void expectReadable(const QImage& image, QWidget* top, const QList<QWidget*>& texts) {
        const qreal ratio = image.devicePixelRatio();
        for (QWidget* widget : texts) {
            SCOPED_TRACE(widget->objectName().toStdString());
            const QRect area(widget->mapTo(top, QPoint(0, 0)), widget->size());
            const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
            EXPECT_GE(textContrast(image, pixels), 4.5);
        }
    }

private:
    QPalette m_palette;
};

TEST_P(MakerTheme, EveryTextOfTheWindowMeetsWcagAa) {
    folder.write(u"p.qqq"_s, numberedPaper(2));
    start({folder.file(u"p.qqq"_s)});
    form->StatusBar1->showMessage(u"You can not Go back any further"_s);
    QList<QWidget*> texts;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts << label;
        }
    }
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        texts << edit;
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts << button;
        }
    }
    texts << form->StatusBar1;
    ASSERT_GE(texts.size(), 20);
    const QImage window = form->grab().toImage();
    keep(window, u"window"_s);
    expectReadable(window, form.get(), texts);
    // The menu bar's title and each item of the File menu that may be chosen.
    const QRect title = form->menuBar()->actionGeometry(form->FileMenu->menuAction());
    EXPECT_GE(textContrast(form->menuBar()->grab().toImage(),
                           QRect(title.topLeft() * form->devicePixelRatio(),
                                 title.size() * form->devicePixelRatio())),
              4.5);
    form->FileMenu->popup(form->mapToGlobal(QPoint(0, 0)));
    const QImage menu = form->FileMenu->grab().toImage();
    keep(menu, u"menu"_s);
    for (QAction* item : form->FileMenu->actions()) {
        if (item->isSeparator() || !item->isEnabled()) {
            continue;
        }
        SCOPED_TRACE(item->text().toStdString());
        const QRect area = form->FileMenu->actionGeometry(item);
        EXPECT_GE(textContrast(menu, QRect(area.topLeft() * menu.devicePixelRatio(),
                                           area.size() * menu.devicePixelRatio())),
                  4.5);
    }
    form->FileMenu->hide();
}

INSTANTIATE_TEST_SUITE_P(Maker, MakerTheme,
                         ::testing::Values(Theme{"light", lightPalette},
                                           Theme{"dark", darkPalette}),
                         [](const auto& row) { return std::string(row.param.name); });

class MakerFonts : public MakerTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MakerTest::SetUp();
        m_font = QApplication::font();
        QFont font = m_font;
        if (GetParam() > 0) {
            font.setPointSize(GetParam());
        }
        QApplication::setFont(font);
    }
    void TearDown() override {
        MakerTest::TearDown();
        QApplication::setFont(m_font);
    }

private:
    QFont m_font;
};

// Each label, button and edit has the room its text asks for, inside the window, and no two
// controls of the strip or the panel overlap.
TEST_P(MakerFonts, EveryTextFitsItsRoom) {
    start({folder.file(u"p.qqq"_s)});
    const QRect client = form->centralWidget()->rect();
    for (QWidget* panel :
         {static_cast<QWidget*>(form->centralWidget()), static_cast<QWidget*>(form->PanelBottom)}) {
        QList<QWidget*> controls;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QAbstractButton*>(child)) {
                controls << child;
            }
        }
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QSize needed = control->sizeHint();
            if (!qobject_cast<QLineEdit*>(control)) {
                EXPECT_GE(control->width(), needed.width());
            }
            EXPECT_GE(control->height(), std::min(needed.height(), 30));
            const QRect where(control->mapTo(form->centralWidget(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(client.contains(where));
            for (QWidget* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maker, MakerFonts, ::testing::Values(0, 9, 11, 13, 15));

// A font changed while the window is open (a theme switched) makes room as well, and back.
TEST_F(MakerTest, AFontChangedLaterFitsToo) {
    start();
    auto* label = form->findChild<QLabel*>(u"CorrectAnswerLbl"_s);
    ASSERT_NE(label, nullptr);
    const QRect before = label->geometry();
    const QFont font = QApplication::font();
    for (int round = 0; round < 2; ++round) {
        QFont large = font;
        large.setPointSize(16);
        QApplication::setFont(large);
        ASSERT_TRUE(QTest::qWaitFor([label] { return label->font().pointSize() == 16; }));
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(edit("CorrectAnswerEd")->x(), label->geometry().right());
        QApplication::setFont(font);
        ASSERT_TRUE(QTest::qWaitFor([label, font] { return label->font() == font; }));
        EXPECT_EQ(label->geometry(), before);
    }
}

// The window on screens of other sizes and scales: the test runs itself again on an
// offscreen screen of that size.
constexpr char kScreenVariable[] = "VEZU_EDITOR_SCREEN";

struct ScreenCase {
    const char* name;
    int width, height;
    const char* scale;
    bool fits;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class MakerScreen : public MakerTest, public ::testing::WithParamInterface<ScreenCase> {};

// In the child: the frame's top left is on the screen, and so are the title bar, the menu and
// every button where the window fits.
void expectPlaced(TMakerForm& form, bool fits) {
    const QRect room = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.left(), room.left());
    EXPECT_GE(frame.top(), room.top());
    EXPECT_TRUE(room.contains(form.mapToGlobal(QPoint(0, 0))));
    const QRect title = form.menuBar()->actionGeometry(form.FileMenu->menuAction());
    EXPECT_TRUE(room.contains(QRect(form.menuBar()->mapToGlobal(title.topLeft()), title.size())));
    std::vector<QWidget*> mustShow;
    if (fits) {
        EXPECT_TRUE(room.contains(frame)) << frame.width() << " in " << room.width();
        for (const char* name :
             {"MainMenu", "ExitBtn", "BackBtn", "SaveBtn", "NextBtn", "Answer1Ed"}) {
            mustShow.push_back(form.findChild<QWidget*>(QString::fromUtf8(name)));
        }
    } else {
        EXPECT_EQ(frame.topLeft(), room.topLeft());
        mustShow.push_back(form.findChild<QWidget*>(u"ExitBtn"_s));
    }
    for (QWidget* widget : mustShow) {
        ASSERT_NE(widget, nullptr);
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        EXPECT_TRUE(room.contains(global)) << widget->objectName().toStdString();
    }
}

TEST_P(MakerScreen, OpensWithItsTitleBarAndButtonsOnTheScreen) {
    const ScreenCase& c = GetParam();
    if (qEnvironmentVariableIsSet(kScreenVariable)) {
        start({folder.file(u"p.qqq"_s)});
        expectPlaced(*form, c.fits);
        // A screen the window fits at its size keeps the size; a narrower one loses the margin.
        const int client = form->centralWidget()->width();
        EXPECT_GE(client, 632);
        EXPECT_LE(client, 650);
        if (c.width / QString::fromUtf8(c.scale).toDouble() >= 700) {
            EXPECT_EQ(client, 650);
        }
        return;
    }
    const QString config = folder.file(u"screen.json"_s);
    folder.write(u"screen.json"_s,
                 uR"({"screens": [{"name": "s", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"_s
                     .arg(c.width)
                     .arg(c.height)
                     .toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1StringView(kScreenVariable), u"1"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + config);
    environment.insert(u"QT_SCALE_FACTOR"_s, QString::fromUtf8(c.scale));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    child.start(QFileInfo(u"/proc/self/exe"_s).symLinkTarget(),
                {u"--gtest_filter=%1.%2"_s.arg(QString::fromUtf8(test->test_suite_name()),
                                               QString::fromUtf8(test->name()))});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Maker, MakerScreen,
    ::testing::Values(
        ScreenCase{"Wide1x", 1280, 1024, "1", true}, ScreenCase{"Small1x", 800, 600, "1", true},
        // 1,300 pixels of window on 1,280 of screen: the margin goes.
        ScreenCase{"Wide2x", 1280, 1024, "2", true}, ScreenCase{"Laptop2x", 1366, 1024, "2", true},
        ScreenCase{"Small2x", 1024, 768, "2", false}, ScreenCase{"Tiny1x", 600, 400, "1", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
