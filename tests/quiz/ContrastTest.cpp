#include "MediaFixture.h"

#include "quiz/About.h"
#include "quiz/Contrast.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/Review.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"

#include "widgets/TFileListBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A dark theme as a desktop gives it: light text on dark grey grounds.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(36, 36, 36);
    const QColor text(238, 238, 236);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// The contrast of a label's text as drawn: the commonest colour of the drawing is its
// ground, and the text's colour is the pixel that stands out from it most (the core of a
// stroke, which smoothing leaves untouched).
double drawnContrast(QLabel* label) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            ground = colour;
            most = count;
        }
    }
    double best = 1;
    for (const auto& [colour, count] : counts) {
        best = std::max(best, Contrast::ratio(QColor(colour), QColor(ground)));
    }
    return best;
}

class Readability : public MediaFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        m_old = QApplication::palette();
        QApplication::setPalette(GetParam() ? darkPalette()
                                            : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        MediaFixture::TearDown();
        QApplication::setPalette(m_old);
    }

    // Every label with text on the window as drawn, and every other control's text by the
    // colours it is drawn with.
    void expectReadable(QWidget* window, const char* state) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(window->isVisible());
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
            EXPECT_GE(drawnContrast(label), Contrast::kReadable);
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A control that cannot be used is exempt, as the guidelines have it.
            if (!control->isVisibleTo(window) || !control->isEnabled()) {
                continue;
            }
            SCOPED_TRACE(control->objectName().toStdString());
            const QPalette& p = control->palette();
            if (qobject_cast<QPushButton*>(control) != nullptr) {
                EXPECT_GE(Contrast::ratio(p.color(QPalette::ButtonText), p.color(QPalette::Button)),
                          Contrast::kReadable);
            } else if (qobject_cast<QAbstractButton*>(control) != nullptr ||
                       qobject_cast<QGroupBox*>(control) != nullptr) {
                EXPECT_GE(Contrast::ratio(p.color(QPalette::WindowText), p.color(QPalette::Window)),
                          Contrast::kReadable);
            } else if (qobject_cast<QAbstractItemView*>(control) != nullptr) {
                EXPECT_GE(Contrast::ratio(p.color(QPalette::Text), p.color(QPalette::Base)),
                          Contrast::kReadable);
                EXPECT_GE(Contrast::ratio(p.color(QPalette::HighlightedText),
                                          p.color(QPalette::Highlight)),
                          Contrast::kReadable);
            }
        }
    }

    QString paper() {
        return write(
            u"p.qqq"_s,
            PaperText(
                "Colours", 2,
                {{"Which colour has the longest wave?", {"Red", "Green", "Blue", "Violet"}, "Red"},
                 {"And the shortest?", {"Red", "Green", "Blue", "Violet"}, "Violet"}}));
    }

private:
    QPalette m_old;
};

TEST_P(Readability, EveryTextOfEveryWindowReads) {
    runQuiz(paper(), 30);
    ASSERT_FALSE(HasFatalFailure());
    TStudentsForm* quizWindow = quiz();
    expectReadable(quizWindow, "question 1, blue countdown");
    for (int tick = 0; tick < 21; ++tick) {
        quizWindow->CounterTimer();
    }
    ASSERT_EQ(quizWindow->CountDownLbl->text(), u"9"_s);
    expectReadable(quizWindow, "red countdown");
    quizWindow->Answer1RBtn->click();
    quizWindow->NextBtn->click();
    expectReadable(quizWindow, "well done, score 1");
    quizWindow->NextBtn->click();
    expectReadable(quizWindow, "the correct answer was");
    quizWindow->PauseTimerTimer();

    TOutputForm* result = QuizState.OutputForm;
    expectReadable(result, "result");
    result->ReviewBtn->click();
    expectReadable(result->ReviewBox, "review");
    result->ReviewBox->close();
    result->NewBtn->click();
    expectReadable(setup(), "setup window");

    QuizState.AboutBox->show();
    expectReadable(QuizState.AboutBox, "About box");
    QuizState.AboutBox->hide();
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Readability, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Dark" : "Light");
                         });

TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
    EXPECT_NEAR(Contrast::ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast::ratio(Qt::white, Qt::white), 1.0, 1e-9);
    // Published figures: #777 on white 4.48, pure blue on white 8.59, pure red 4.0.
    EXPECT_NEAR(Contrast::ratio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
}

TEST(ContrastRatio, ReadableShadesKeepWhatReadsAndMendWhatDoesNot) {
    const QColor grounds[] = {Qt::white,          QColor(236, 233, 216), QColor(239, 239, 239),
                              QColor(53, 53, 53), QColor(36, 36, 36),    Qt::black};
    for (const QColor& ground : grounds) {
        for (const QColor& colour : {QColor(255, 0, 0), QColor(0, 0, 255), QColor(128, 128, 128)}) {
            SCOPED_TRACE(ground.name().toStdString() + " " + colour.name().toStdString());
            const QColor shade = Contrast::readableOn(colour, ground);
            EXPECT_GE(Contrast::ratio(shade, ground), Contrast::kReadable);
            if (Contrast::ratio(colour, ground) >= Contrast::kReadable) {
                EXPECT_EQ(shade, colour);
            }
        }
    }
    EXPECT_EQ(Contrast::readableOn(QColor(0, 0, 255), Qt::white), QColor(0, 0, 255));
}

}  // namespace
