#include "Output.h"

#include "FeedbackMedia.h"
#include "QuizState.h"
#include "ScoreBand.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 370;
constexpr int kHeight = 277;
const QColor kBackground(236, 233, 216);
const QColor kMessageColour(255, 0, 0);

QFont tahoma24() {
    QFont font("Tahoma");
    font.setPixelSize(24);
    return font;
}

QFont messageFont() {
    QFont font("Comic Sans MS");
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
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
    return QString::number(whole == 0.0 ? 0.0 : whole, 'f', 0) + "%";
}

TOutputForm::TOutputForm(QWidget* parent) : QWidget(parent) {
    setObjectName("OutputForm");
    setWindowTitle("Vezu");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(kWidth, kHeight);
    buildControls();
    placeControls();
}

void TOutputForm::buildControls() {
    YouScoredtextLbl = makeLabel(this, "YouScoredtextLbl", "You Scored:");
    ScoreLbl = makeLabel(this, "ScoreLbl", "10");
    OutOftextLbl = makeLabel(this, "OutOftextLbl", "out of");
    NoOfQuestionsLbl = makeLabel(this, "NoOfQuestionsLbl", "10");
    YouGottextLbl = makeLabel(this, "YouGottextLbl", "You Got:");
    PercentageLbl = makeLabel(this, "PercentageLbl", "100%");

    MessageLbl = new QLabel("Read The Book Again!", this);
    MessageLbl->setObjectName("MessageLbl");
    MessageLbl->setFont(messageFont());
    MessageLbl->setFixedSize(297, 30);
    MessageLbl->setAlignment(Qt::AlignCenter);
    QPalette message = MessageLbl->palette();
    message.setColor(QPalette::WindowText, kMessageColour);
    message.setColor(QPalette::Window, kBackground);
    MessageLbl->setPalette(message);
    MessageLbl->setAutoFillBackground(true);

    ResetBtn = makeButton(this, "ResetBtn", "Reset");
    ExitBtn = makeButton(this, "ExitBtn", "Exit");
    NewBtn = makeButton(this, "NewBtn", "New Vezu");
    setTabOrder(ResetBtn, ExitBtn);
    setTabOrder(ExitBtn, NewBtn);

    connect(ResetBtn, &QPushButton::clicked, this, &TOutputForm::ResetButtonPress);
    connect(NewBtn, &QPushButton::clicked, this, &TOutputForm::NewBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TOutputForm::ExitButtonPress);
}

void TOutputForm::placeControls() {
    // Fixed places, as the window was designed: the score line, the percentage line, the
    // message below them and the buttons at the bottom.
    YouScoredtextLbl->setGeometry(24, 20, 140, 32);
    ScoreLbl->setGeometry(166, 20, 56, 32);
    OutOftextLbl->setGeometry(210, 20, 76, 32);
    NoOfQuestionsLbl->setGeometry(290, 20, 70, 32);
    YouGottextLbl->setGeometry(24, 66, 140, 32);
    PercentageLbl->setGeometry(166, 66, 150, 32);
    MessageLbl->move((kWidth - MessageLbl->width()) / 2, 122);
    ResetBtn->setGeometry(24, 200, 90, 30);
    NewBtn->setGeometry(140, 200, 90, 30);
    ExitBtn->setGeometry(256, 200, 90, 30);
}

void TOutputForm::centreOnDesktop() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - rect().center());
    }
}

void TOutputForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        centreOnDesktop();
        FormShow();
    }
}

void TOutputForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    FormClose();
}

void TOutputForm::FormShow() {
    ComputePercentage();
    ShowScore();
    const ScoreBand band = ScoreBandOf(QuizState.Percentage);
    ShowResultMessage(band);
    PlayResultSound(band);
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

void TOutputForm::FormClose() {
    ExitProgram();
}

void TOutputForm::ComputePercentage() {
    QuizState.Percentage = PercentageOf(QuizState.Score, QuizState.QuestionCount);
}

void TOutputForm::ShowScore() {
    ScoreLbl->setText(QString::number(QuizState.Score));
    NoOfQuestionsLbl->setText(QString::number(QuizState.QuestionCount));
    PercentageLbl->setText(PercentageText(QuizState.Percentage));
}

void TOutputForm::ClearScore() {
    QuizState.Score = 0;
    QuizState.QuestionNumber = 0;
}

void TOutputForm::ResetCountdown() {}

void TOutputForm::RestartQuiz() {
    ClearScore();
    ResetCountdown();
    hide();
}

void TOutputForm::NewQuiz() {
    ClearScore();
    ResetCountdown();
    hide();
}

void TOutputForm::ExitProgram() {}
