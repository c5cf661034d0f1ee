#include "quiz/Students.h"

#include "quiz/Desktop.h"
#include "quiz/FeedbackMedia.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "common/AnsiText.h"
#include "common/PaperText.h"
#include "ini/IntegerText.h"
#include "common/QuestionPaper.h"
#include "app/TApplication.h"
#include "widgets/TSpinEdit.h"
#include "widgets/TTimer.h"
#include "ini/VezuError.h"
#include "app/WindowCaption.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Vezu"_s;
const QString kCaptionPrefix = u"Vezu - "_s;
// Texts the user sees, translated where they are shown (context "TStudentsForm").
constexpr char kWellDone[] = QT_TRANSLATE_NOOP("TStudentsForm", "Well Done!!");
constexpr char kCorrectWas[] = QT_TRANSLATE_NOOP("TStudentsForm", "The correct answer was : ");
constexpr char kQuestionPlaceholder[] = QT_TRANSLATE_NOOP("TStudentsForm", "What is the question?");
constexpr char kTimeLeft[] = QT_TRANSLATE_NOOP("TStudentsForm", "Time Left:");
constexpr char kScore[] = QT_TRANSLATE_NOOP("TStudentsForm", "Score :");
constexpr char kNext[] = QT_TRANSLATE_NOOP("TStudentsForm", "Next");
constexpr char kCorrectAnswer[] = QT_TRANSLATE_NOOP("TStudentsForm", "Correct Answer");
constexpr char kAnswerNumber[] = QT_TRANSLATE_NOOP("TStudentsForm", "Answer %1");

QString text(const char* source) {
    return QCoreApplication::translate("TStudentsForm", source);
}
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
constexpr int kRedFrom = 10;

QFont tahoma(int pixels, bool bold = false) {
    QFont font(u"Tahoma"_s);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

int32_t labelValue(const QLabel* label) {
    int32_t value = 0;
    const std::string text = AnsiText::fromQString(label->text());
    if (!TryTextToInt32(text, value)) {
        throw EVezuError("'" + text + "' is not a valid integer value");
    }
    return value;
}

// A click anywhere on the answer's line chooses it, not only on its circle and text.
class AnswerButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A button's caption shows "&" as written, not as the mark of a shortcut key. A screen
// reader says the caption; an answer left empty is still a button to reach, so it says
// which answer it is instead of nothing.
void showAnswer(QRadioButton* button, int k, const QString& answer) {
    button->setText(QString(answer).replace(u'&', u"&&"_s));
    button->setAccessibleName(answer.trimmed().isEmpty() ? text(kAnswerNumber).arg(k) : QString());
}

int32_t timeLimit() {
    return QuizState.TeachersForm->TimeSelect->value();
}

}  // namespace

TStudentsForm::TStudentsForm(QWidget* parent) : QWidget(parent) {
    setObjectName("StudentsForm");
    setWindowTitle(kCaption);
    // No system menu and no minimise, maximise or close box: only the quiz ends a quiz.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(tahoma(13));
    setFixedSize(633, 453);
    CentreOnDesktop(this);
    createControls();
    createTimers();
}

QRadioButton* TStudentsForm::answerButton(int k) const {
    QRadioButton* const buttons[4] = {Answer1RBtn, Answer2RBtn, Answer3RBtn, Answer4RBtn};
    return buttons[k - 1];
}

void TStudentsForm::createControls() {
    TextLbl = newLabel(this, "TextLbl", text(kQuestionPlaceholder), QRect(96, 14, 441, 73));
    TextLbl->setWordWrap(true);
    // A question too long for the label loses its end, never its beginning.
    TextLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextLbl->setFont(tahoma(19));
    createAnswers();
    const QFont status = tahoma(16);
    TimelefttextLbl = newLabel(this, "TimelefttextLbl", text(kTimeLeft), QRect(96, 244, 90, 28));
    CountDownLbl = newLabel(this, "CountDownLbl", u"30"_s, QRect(190, 244, 60, 28));
    ScoretextLbl = newLabel(this, "ScoretextLbl", text(kScore), QRect(300, 244, 70, 28));
    ScoreLbl = newLabel(this, "ScoreLbl", u" 0"_s, QRect(372, 244, 70, 28));
    for (QLabel* label : {TimelefttextLbl, CountDownLbl, ScoretextLbl, ScoreLbl}) {
        label->setFont(status);
    }
    for (QLabel* label : {CountDownLbl, ScoreLbl}) {
        label->setFont(tahoma(16, true));
        setColour(label, kBlue);
    }
    NextBtn = new QPushButton(text(kNext), this);
    NextBtn->setObjectName("NextBtn");
    NextBtn->setGeometry(456, 282, 81, 32);
    NextBtn->setAutoDefault(false);
    NextBtn->setDefault(false);
    connect(NextBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { NextQuestionBtn(); }); });
    setTabOrder(Answer4RBtn, NextBtn);

    PreviousAnswerGbox = new QGroupBox(text(kCorrectAnswer), this);
    PreviousAnswerGbox->setObjectName("PreviousAnswerGbox");
    PreviousAnswerGbox->setGeometry(0, height() - 125, width(), 125);
    PreviousAnswerLbl =
        newLabel(PreviousAnswerGbox, "PreviousAnswerLbl", text(kWellDone), QRect(20, 26, 593, 89));
    PreviousAnswerLbl->setAlignment(Qt::AlignCenter);
    PreviousAnswerLbl->setWordWrap(true);
    PreviousAnswerLbl->setFont(status);
}

void TStudentsForm::createAnswers() {
    const char* names[4] = {"Answer1RBtn", "Answer2RBtn", "Answer3RBtn", "Answer4RBtn"};
    QRadioButton** buttons[4] = {&Answer1RBtn, &Answer2RBtn, &Answer3RBtn, &Answer4RBtn};
    for (int k = 0; k < 4; ++k) {
        auto* button = new AnswerButton(text(kAnswerNumber).arg(k + 1), this);
        button->setObjectName(names[k]);
        // As wide as the window allows, so that an answer of 59 characters shows whole.
        button->setGeometry(96, 96 + k * 36, 521, 32);
        button->setFont(tahoma(16));
        button->setEnabled(false);
        *buttons[k] = button;
        if (k > 0) {
            setTabOrder(*buttons[k - 1], button);
        }
    }
}

void TStudentsForm::createTimers() {
    Counter = new TTimer(this);
    Counter->setObjectName("Counter");
    Counter->setInterval(1000);
    connect(Counter, &TTimer::OnTimer, this,
            [this] { TApplication::guard([this] { CounterTimer(); }); });
    PauseTimer = new TTimer(this);
    PauseTimer->setObjectName("PauseTimer");
    PauseTimer->setInterval(2000);
    connect(PauseTimer, &TTimer::OnTimer, this,
            [this] { TApplication::guard([this] { PauseTimerTimer(); }); });
}

void TStudentsForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        TApplication::guard([this] { FormShow(); });
    }
}

void TStudentsForm::closeEvent(QCloseEvent* event) {
    TApplication::guard([this] { FormClose(); });
    event->accept();
}

void TStudentsForm::FormShow() {
    PreviousAnswerLbl->clear();
    NextBtn->setEnabled(true);
    OpenQuizPaper();
    ResetQuiz();
    LoadNextQuestion();
}

void TStudentsForm::OpenQuizPaper() {
    PaperFile.reset();
    PaperFile = std::make_unique<TIniFile>(AnsiText::pathBytes(QuizState.PaperPath));
    setWindowTitle(WindowCaption(kCaptionPrefix + PaperText::toQString(QuizState.PaperTopic)));
}

void TStudentsForm::ResetQuiz() {
    QuizState.QuestionNumber = 0;
    QuizState.Score = 0;
    for (int k = 1; k <= 4; ++k) {
        answerButton(k)->setEnabled(true);
    }
}

std::string TStudentsForm::NextSection() {
    ++QuizState.QuestionNumber;
    QuizState.SectionName = SectionNameOf(QuizState.QuestionNumber);
    return QuizState.SectionName;
}

void TStudentsForm::LoadNextQuestion() {
    QuestionRecord& question = QuizState.CurrentQuestion;
    ReadQuestion(*PaperFile, NextSection(), question);
    TextLbl->setText(PaperText::toQString(question.Question));
    for (int k = 1; k <= 4; ++k) {
        showAnswer(answerButton(k), k, PaperText::toQString(question.answer(k)));
    }
    Counter->setEnabled(true);
}

void TStudentsForm::setCountDown(int32_t seconds) {
    QuizState.SecondsLeft = seconds;
    CountDownLbl->setText(QString::number(seconds));
}

void TStudentsForm::NextQuestionBtn() {
    setCountDown(timeLimit());
    setColour(CountDownLbl, kBlue);
    TakeChosenAnswer();
    CheckAnswer();
    ClearAnswer();
    if (QuizState.QuestionNumber < QuizState.QuestionCount) {
        LoadNextQuestion();
    } else {
        Counter->setEnabled(false);
        NextBtn->setEnabled(false);
        PauseTimer->setEnabled(true);
    }
}

void TStudentsForm::TakeChosenAnswer() {
    for (int k = 1; k <= 4; ++k) {
        if (answerButton(k)->isChecked()) {
            QuizState.ChosenAnswer = QuizState.CurrentQuestion.answer(k).str();
            return;
        }
    }
}

void TStudentsForm::CheckAnswer() {
    const std::string& correct = QuizState.CurrentQuestion.Correct.str();
    if (correct == QuizState.ChosenAnswer) {
        PreviousAnswerLbl->setText(text(kWellDone));
        ++QuizState.Score;
        ScoreLbl->setText(QString::number(QuizState.Score));
        PlayAnswerSound(u"correct"_s);
    } else {
        PreviousAnswerLbl->setText(text(kCorrectWas) + PaperText::toQString(correct));
        PlayAnswerSound(u"wrong"_s);
    }
}

void TStudentsForm::ClearAnswer() {
    // An exclusive group refuses to leave none checked, so exclusivity is off meanwhile.
    for (int k = 1; k <= 4; ++k) {
        QRadioButton* button = answerButton(k);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    QuizState.ChosenAnswer.clear();
}

void TStudentsForm::CounterTimer() {
    if (labelValue(CountDownLbl) <= 0) {
        QuizState.ChosenAnswer.clear();
        Counter->setEnabled(false);
        NextQuestionBtn();
        return;
    }
    setCountDown(QuizState.SecondsLeft - 1);
    if (labelValue(CountDownLbl) <= kRedFrom) {
        setColour(CountDownLbl, kRed);
    }
}

void TStudentsForm::PauseTimerTimer() {
    QuizState.OutputForm->show();
    hide();
    PauseTimer->setEnabled(false);
}

void TStudentsForm::FormClose() {
    PaperFile.reset();
    QCoreApplication::exit(0);
}
