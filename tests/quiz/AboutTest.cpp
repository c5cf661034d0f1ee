#include "quiz/About.h"
#include "quiz/Contrast.h"

#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"
#include "TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor Red(255, 0, 0);

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        SetUrlOpenerForTesting([this](const QUrl& url) { m_opened.push_back(url); });
    }
    void TearDown() override { SetUrlOpenerForTesting({}); }

    template <typename T>
    T* control(const char* name) {
        auto* found = m_box.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Shows the box modally without waiting, as the About command does.
    void showModal() {
        m_box.open();
        ASSERT_TRUE(m_box.isVisible());
        QApplication::setActiveWindow(&m_box);
    }

    TAboutBox m_box;
    std::vector<QUrl> m_opened;
};

struct LabelCase {
    const char* name;
    const char* text;  // null: the team's own text, only required to be there
    int points;
    bool red;
};

TEST_F(AboutBox, HoldsEveryLabelWithItsTextFontAndColour) {
    const LabelCase cases[] = {
        {"ProductLbl", "Product Name:", 12, false},
        {"ProductName", "Brimwit", 12, true},
        {"VersionLbl", "Version:", 12, false},
        {"VersionNo", "3.1", 12, true},
        {"CopyrightLbl", "Copyright:", 12, false},
        {"Copyright1", nullptr, 12, true},
        {"Copyright2", nullptr, 12, true},
        {"CommentsLbl", "Comments:", 12, false},
        {"Label1", nullptr, 10, true},
    };
    auto* panel = control<QFrame>("Panel");
    ASSERT_NE(panel, nullptr);
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = control<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        if (c.text) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        } else {
            EXPECT_FALSE(label->text().trimmed().isEmpty());
        }
        EXPECT_EQ(label->font().family(), u"MS Sans Serif"_s);
        EXPECT_EQ(label->font().pointSize(), c.points);
        const QColor colour = label->palette().color(QPalette::WindowText);
        if (c.red) {
            // Red, in the shade that reads on the box's ground.
            EXPECT_EQ(colour, Contrast::readableOn(Red, label->palette().color(QPalette::Window)));
            EXPECT_GE(colour.red(), 128);
            EXPECT_EQ(colour.green(), colour.blue());
        } else {
            EXPECT_EQ(colour, QApplication::palette(label).color(QPalette::WindowText));
        }
        // Every text fits in its label and inside the panel.
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_TRUE(panel->rect().contains(label->geometry()));
    }
    EXPECT_TRUE(control<QLabel>("Copyright2")->text().contains(QRegularExpression(u"\\d{4}"_s)));
    auto* licence = control<QLabel>("Label1");
    EXPECT_EQ(licence->size(), QSize(305, 89));
    EXPECT_TRUE(licence->wordWrap());
    EXPECT_LE(licence->heightForWidth(305), 89);
}

TEST_F(AboutBox, HasItsCaptionAFixedSizeAndTheLogoAndOkCentredBelowThePanel) {
    EXPECT_EQ(m_box.windowTitle(), u"About"_s);
    EXPECT_EQ(m_box.size(), QSize(349, 386));
    EXPECT_EQ(m_box.minimumSize(), m_box.maximumSize());
    EXPECT_EQ(m_box.font().family(), u"MS Sans Serif"_s);
    EXPECT_EQ(m_box.font().pointSize(), 8);
    EXPECT_FALSE(m_box.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(m_box.isVisible());

    auto* panel = control<QFrame>("Panel");
    auto* logo = control<QLabel>("LogoImage");
    auto* ok = control<QPushButton>("OKButton");
    ASSERT_TRUE(panel && logo && ok);
    EXPECT_EQ(panel->size(), QSize(337, 257));
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    EXPECT_LE(panel->y(), 8);
    EXPECT_EQ(logo->pixmap().size(), QSize(190, 71));
    EXPECT_EQ(logo->size(), QSize(190, 71));
    EXPECT_EQ(ok->size(), QSize(75, 25));
    EXPECT_EQ(ok->text(), u"OK"_s);
    EXPECT_TRUE(ok->isDefault());
    // Below the panel, centred: the logo, and under it the button.
    EXPECT_GT(logo->y(), panel->geometry().bottom());
    EXPECT_GT(ok->y(), logo->geometry().bottom());
    EXPECT_LE(ok->geometry().bottom(), m_box.height());
    EXPECT_LE(std::abs(logo->geometry().center().x() - m_box.width() / 2), 1);
    EXPECT_LE(std::abs(ok->geometry().center().x() - m_box.width() / 2), 1);
}

TEST_F(AboutBox, TheLogoIsABuiltInJpeg) {
    QImageReader reader(u":/about/logo.jpg"_s);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(190, 71));
}

TEST_F(AboutBox, OkClosesTheBoxWithResultOk) {
    showModal();
    EXPECT_EQ(m_box.focusWidget(), control<QPushButton>("OKButton"));
    QTest::mouseClick(control<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(m_box.isVisible());
    EXPECT_EQ(m_box.result(), 1);
}

TEST_F(AboutBox, EnterClosesTheBoxAndEscDoesNot) {
    showModal();
    QTest::keyClick(&m_box, Qt::Key_Escape);
    EXPECT_TRUE(m_box.isVisible());
    QTest::keyClick(&m_box, Qt::Key_Return);
    EXPECT_FALSE(m_box.isVisible());
    EXPECT_EQ(m_box.result(), 1);
    showModal();
    QTest::keyClick(&m_box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(m_box.isVisible());
}

TEST_F(AboutBox, ALogoClickOpensTheWebAddressAndLeavesTheBoxOpen) {
    showModal();
    QTest::mouseClick(control<QLabel>("LogoImage"), Qt::LeftButton);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], QUrl(QStringLiteral(VEZU_EXPECTED_WEB_ADDRESS)));
    EXPECT_EQ(AboutWebAddress(), QStringLiteral(VEZU_EXPECTED_WEB_ADDRESS));
    EXPECT_TRUE(m_box.isVisible());
    QTest::mouseClick(control<QLabel>("LogoImage"), Qt::RightButton);
    EXPECT_EQ(m_opened.size(), 1u);
    QTest::mouseClick(control<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(m_box.isVisible());
}

// Takes the addresses that the desktop would open, in place of the browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(AboutBoxDesktop, ALogoClickGoesToTheDesktopsHandlerOfTheAddress) {
    UrlCatcher catcher;
    const QString scheme = QUrl(QStringLiteral(VEZU_EXPECTED_WEB_ADDRESS)).scheme();
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    TAboutBox box;
    box.open();
    QTest::mouseClick(box.findChild<QLabel*>(u"LogoImage"_s), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral(VEZU_EXPECTED_WEB_ADDRESS)));
    EXPECT_TRUE(box.isVisible());
    box.done(QDialog::Accepted);
}

// Help, About... in the setup window shows the box modally until OK.
TEST(AboutCommand, ShowsTheAboutBoxModallyOverTheSetupWindow) {
    TestFolder program;
    SetProgramDirectoryForTesting(program.path());
    MessageBox::startRecording();
    CreateQuizWindows({u"Vezu"_s});
    QString seenTitle;
    bool seenModal = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        seenModal = modal == QuizState.AboutBox;
        if (modal) {
            seenTitle = modal->windowTitle();
            QTest::mouseClick(modal->findChild<QPushButton*>(u"OKButton"_s), Qt::LeftButton);
        }
    });
    QuizState.TeachersForm->findChild<QAction*>(u"AboutBtn"_s)->trigger();
    EXPECT_TRUE(seenModal);
    EXPECT_EQ(seenTitle, u"About"_s);
    EXPECT_FALSE(QuizState.AboutBox->isVisible());
    DestroyQuizWindows();
    MessageBox::stopRecording();
    SetProgramDirectoryForTesting({});
}

}  // namespace

#include "AboutTest.moc"
