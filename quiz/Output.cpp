#include "quiz/Output.h"

#include "quiz/Desktop.h"
#include "quiz/FeedbackMedia.h"
#include "quiz/QuizRecord.h"
#include "quiz/QuizState.h"
#include "quiz/ScoreBand.h"
#include "quiz/Students.h"
#include "quiz/TeachersForm.h"
#include "quiz/Contrast.h"
#include "quiz/FittedText.h"
#include "quiz/FullScreen.h"
#include "quiz/Review.h"

#include "app/TApplication.h"
#include "widgets/TSpinEdit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The inside of a sizeable window of 370 x 277 pixels, frame and title bar taken off.
constexpr int kWidth = 362;
constexpr int kHeight = 250;
const QColor kBackground(236, 233, 216);
// The classic system colours that go with the beige: black text, white ground of edits.
const QColor kText(0, 0, 0);
const QColor kWindowColour(255, 255, 255);
const QColor kMessageColour(255, 0, 0);
const QColor kBlue(0, 0, 255);

void setColour(QLabel* label, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(role, colour);
    label->setPalette(palette);
}

QFont tahoma24() {
    QFont font(u"Tahoma"_s);
    font.setPixelSize(24);
    return font;
}

QFont messageFont() {
    QFont font(u"Comic Sans MS"_s);
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

// Texts the user sees, translated where they are shown (context "TOutputForm").
constexpr char kYouScored[] = QT_TRANSLATE_NOOP("TOutputForm", "You Scored:");
constexpr char kOutOf[] = QT_TRANSLATE_NOOP("TOutputForm", "out of");
constexpr char kYouGot[] = QT_TRANSLATE_NOOP("TOutputForm", "You Got:");
constexpr char kMessagePlaceholder[] = QT_TRANSLATE_NOOP("TOutputForm", "Read The Book Again!");
constexpr char kReset[] = QT_TRANSLATE_NOOP("TOutputForm", "Reset");
constexpr char kExit[] = QT_TRANSLATE_NOOP("TOutputForm", "Exit");
constexpr char kNew[] = QT_TRANSLATE_NOOP("TOutputForm", "New Vezu");
constexpr char kReview[] = QT_TRANSLATE_NOOP("TOutputForm", "Review");

QString text(const char* source) {
    return QCoreApplication::translate("TOutputForm", source);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(tahoma24());
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

double PercentageOf(int score, int questionCount) {
    if (questionCount == 0) {
        return 0.0;
    }
    return static_cast<double>(score) / questionCount * 100.0;
}

QString PercentageText(double percentage) {
    // Fifteen significant digits first, so that a percentage that is a half in decimal
    // (29 of 200 is 14.5, held as 14.4999...) rounds as the decimal does.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.15g", percentage);
    const double whole = std::round(std::strtod(digits, nullptr));
    return QString::number(whole == 0.0 ? 0.0 : whole, 'f', 0) + u"%"_s;
}

TOutputForm::TOutputForm(QWidget* parent) : QWidget(parent) {
    setObjectName("OutputForm");
    setWindowTitle(u"Vezu"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The beige ground comes with its own text colours, so that a dark theme's light text
    // does not stand on it; the buttons keep the theme's own pair.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    colours.setColor(QPalette::WindowText, kText);
    colours.setColor(QPalette::Base, kWindowColour);
    colours.setColor(QPalette::Text, kText);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(kWidth, kHeight);
    buildControls();
    placeControls();
    CentreOnDesktop(this);
    FullScreen = new FullScreenScaler(this);
}

void TOutputForm::buildControls() {
    YouScoredtextLbl = makeLabel(this, "YouScoredtextLbl", text(kYouScored));
    ScoreLbl = makeLabel(this, "ScoreLbl", u"10"_s);
    OutOftextLbl = makeLabel(this, "OutOftextLbl", text(kOutOf));
    NoOfQuestionsLbl = makeLabel(this, "NoOfQuestionsLbl", u"10"_s);
    YouGottextLbl = makeLabel(this, "YouGottextLbl", text(kYouGot));
    PercentageLbl = makeLabel(this, "PercentageLbl", u"100%"_s);

    // A teacher's message is shown as written, never read as markup.
    MessageLbl = makeLabel(this, "MessageLbl", text(kMessagePlaceholder));
    MessageLbl->setFont(messageFont());
    MessageLbl->setFixedSize(297, 30);
    MessageLbl->setAlignment(Qt::AlignCenter);
    setColour(MessageLbl, QPalette::WindowText,
              Contrast::readableOn(kMessageColour, palette().color(QPalette::Base)));
    // The message stands on the classic window colour (the ground of edits and lists, Qt's
    // Base role, set above with its text), not on the window's own beige.
    MessageLbl->setBackgroundRole(QPalette::Base);
    // Otherwise the Base ground would draw the text in the Text role, not in the red.
    MessageLbl->setForegroundRole(QPalette::WindowText);
    MessageLbl->setAutoFillBackground(true);

    ResetBtn = makeButton(this, "ResetBtn", text(kReset));
    ExitBtn = makeButton(this, "ExitBtn", text(kExit));
    NewBtn = makeButton(this, "NewBtn", text(kNew));
    ReviewBtn = makeButton(this, "ReviewBtn", text(kReview));
    setTabOrder(ResetBtn, ExitBtn);
    setTabOrder(ExitBtn, NewBtn);
    setTabOrder(NewBtn, ReviewBtn);

    connect(ResetBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { ResetButtonPress(); }); });
    connect(NewBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { NewBtnClick(); }); });
    connect(ExitBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { ExitButtonPress(); }); });
    connect(ReviewBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { ReviewBtnClick(); }); });
}

void TOutputForm::placeControls() {
    // The score line, the percentage line, the message below them, the buttons at the
    // bottom: Reset on the left, New Vezu in the middle, Exit on the right.
    YouScoredtextLbl->setGeometry(12, 20, 142, 32);
    ScoreLbl->setGeometry(160, 20, 52, 32);
    OutOftextLbl->setGeometry(216, 20, 74, 32);
    NoOfQuestionsLbl->setGeometry(294, 20, 66, 32);
    YouGottextLbl->setGeometry(12, 64, 142, 32);
    PercentageLbl->setGeometry(160, 64, 150, 32);
    MessageLbl->move((kWidth - MessageLbl->width()) / 2, 120);
    ResetBtn->setGeometry(16, 196, 96, 30);
    NewBtn->setGeometry(133, 196, 96, 30);
    ExitBtn->setGeometry(250, 196, 96, 30);
    ReviewBtn->setGeometry(133, 158, 96, 30);
}

void TOutputForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        TApplication::guard([this] { FormShow(); });
    }
}

void TOutputForm::closeEvent(QCloseEvent* event) {
    TApplication::guard([this] { FormClose(); });
    event->accept();
}

void TOutputForm::FormShow() {
    ComputePercentage();
    ShowScore();
    const ScoreBand band = ScoreBandOf(QuizState.Percentage);
    ShowResultMessage(band);
    PlayResultSound(band);
    QuizRecord::finished();
}

void TOutputForm::ResetButtonPress() {
    RestartQuiz();
}

void TOutputForm::NewBtnClick() {
    NewQuiz();
}

void TOutputForm::ExitButtonPress() {
    ExitProgram();
}

void TOutputForm::ReviewBtnClick() {
    if (ReviewBox == nullptr) {
        ReviewBox = new TReviewBox(this);
    }
    ReviewBox->showAnswers(QuizState.StudentsForm->answered());
    // Over the result window and on its screen, also where no window manager places it.
    QRect place = ReviewBox->frameGeometry();
    place.moveCenter(frameGeometry().center());
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveTopLeft(QPoint(std::clamp(place.left(), room.left(),
                                            std::max(room.left(), room.right() - place.width())),
                                 std::clamp(place.top(), room.top(),
                                            std::max(room.top(), room.bottom() - place.height()))));
    }
    ReviewBox->move(place.topLeft());
    ReviewBox->open();
}

void TOutputForm::FormClose() {
    ExitProgram();
}

void TOutputForm::ComputePercentage() {
    QuizState.Percentage = PercentageOf(QuizState.Score, QuizState.QuestionCount);
}

void TOutputForm::ShowScore() {
    FittedText::showLine(ScoreLbl, QString::number(QuizState.Score));
    FittedText::showLine(NoOfQuestionsLbl, QString::number(QuizState.QuestionCount));
    FittedText::showLine(PercentageLbl, PercentageText(QuizState.Percentage));
}

void TOutputForm::ClearScore() {
    QuizState.Score = 0;
    QuizState.QuestionNumber = 0;
    QuizState.StudentsForm->ScoreLbl->setText(u"0"_s);
}

void TOutputForm::ResetCountdown() {
    QuizState.SecondsLeft = QuizState.TeachersForm->TimeSelect->Value();
    QLabel* countDown = QuizState.StudentsForm->CountDownLbl;
    countDown->setText(QString::number(QuizState.SecondsLeft));
    setColour(countDown, QPalette::WindowText,
              Contrast::readableOn(kBlue, countDown->palette().color(QPalette::Window)));
}

void TOutputForm::RestartQuiz() {
    ClearScore();
    ResetCountdown();
    hide();
    QuizState.StudentsForm->show();
}

void TOutputForm::NewQuiz() {
    ClearScore();
    ResetCountdown();
    hide();
    QuizState.TeachersForm->show();
}

void TOutputForm::ExitProgram() {
    QuizState.TeachersForm->SaveSettings();
    // Ends the message loop after this event; the windows are destroyed by the start-up.
    QCoreApplication::exit(0);
}
