#include "quiz/Students.h"

#include "quiz/Desktop.h"
#include "quiz/FeedbackMedia.h"
#include "quiz/Output.h"
#include "quiz/QuizRecord.h"
#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"
#include "quiz/Contrast.h"
#include "quiz/FittedText.h"
#include "quiz/FullScreen.h"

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
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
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

// The colour in the shade that reads on the window's ground, light or dark: the blue and
// the red themselves on a light ground where they reach the contrast of level AA.
void setColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     Contrast::readableOn(colour, palette.color(QPalette::Window)));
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
    FittedText::showCaption(button, answer);
    if (answer.trimmed().isEmpty()) {
        button->setAccessibleName(text(kAnswerNumber).arg(k));
    }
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
    placeControls();
    createAnswerKeys();
    createTimers();
    FullScreen = new FullScreenScaler(this);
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

// The question label holds four wrapped lines in its type, whatever the font and the scale,
// so that the longest question shows whole; what lies below it moves down, closer together,
// and the window grows only should the room still run out.
void TStudentsForm::placeControls() {
    constexpr int kLeft = 96;
    constexpr int kTop = 14;
    constexpr int kWidth = 441;
    constexpr int kDesignHeight = 73;
    const int fourLines =
        QFontMetrics(TextLbl->font())
            .boundingRect(QRect(0, 0, kWidth, 1 << 20), Qt::TextWordWrap, u"X\nX\nX\nX"_s)
            .height();
    const int questionHeight = std::max(kDesignHeight, fourLines);
    const bool taller = questionHeight > kDesignHeight;
    TextLbl->setGeometry(kLeft, kTop, kWidth, questionHeight);
    const int firstAnswer = kTop + questionHeight + 9;
    const int spacing = taller ? 34 : 36;
    for (int k = 1; k <= 4; ++k) {
        answerButton(k)->setGeometry(kLeft, firstAnswer + (k - 1) * spacing, 521, 32);
    }
    const int status = firstAnswer + 3 * spacing + 32 + (taller ? 4 : 8);
    for (QLabel* label : {TimelefttextLbl, CountDownLbl, ScoretextLbl, ScoreLbl}) {
        label->move(label->x(), status);
    }
    NextBtn->move(NextBtn->x(), status + 38);
    const int feedbackHeight = PreviousAnswerGbox->height();
    setFixedSize(width(), std::max(height(), NextBtn->geometry().bottom() + 5 + feedbackHeight));
    PreviousAnswerGbox->setGeometry(0, height() - feedbackHeight, width(), feedbackHeight);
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

void TStudentsForm::createAnswerKeys() {
    // 1 to 4 (on either row of keys) and A to D choose an answer as a click on it does; Next
    // stays the only way to answer, so no key answers by accident.
    for (int k = 1; k <= 4; ++k) {
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_0 + k), QKeySequence(Qt::Key_A + k - 1)}) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, k] { chooseAnswer(k); });
        }
    }
}

void TStudentsForm::chooseAnswer(int k) {
    QRadioButton* button = answerButton(k);
    if (button->isEnabled()) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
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
    QuizRecord::begin();
}

void TStudentsForm::OpenQuizPaper() {
    PaperFile.reset();
    PaperFile = std::make_unique<TIniFile>(AnsiText::pathBytes(QuizState.PaperPath));
    setWindowTitle(WindowCaption(kCaptionPrefix + PaperText::toQString(QuizState.PaperTopic)));
}

void TStudentsForm::ResetQuiz() {
    QuizState.QuestionNumber = 0;
    QuizState.Score = 0;
    m_order.reset(QuizState.QuestionCount, QuizSettings.ShuffleOn);
    m_answered.clear();
    for (int k = 1; k <= 4; ++k) {
        answerButton(k)->setEnabled(true);
    }
}

std::string TStudentsForm::NextSection() {
    ++QuizState.QuestionNumber;
    QuizState.SectionName = SectionNameOf(m_order.questionFor(QuizState.QuestionNumber));
    return QuizState.SectionName;
}

void TStudentsForm::LoadNextQuestion() {
    QuestionRecord& question = QuizState.CurrentQuestion;
    ReadQuestion(*PaperFile, NextSection(), question);
    FittedText::showWrapped(TextLbl, PaperText::toQString(question.Question));
    for (int k = 1; k <= 4; ++k) {
        showAnswer(answerButton(k), k,
                   PaperText::toQString(question.answer(m_order.answers()[k - 1])));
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
    QuizRecord::answered();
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
            QuizState.ChosenAnswer =
                QuizState.CurrentQuestion.answer(m_order.answers()[k - 1]).str();
            return;
        }
    }
}

void TStudentsForm::CheckAnswer() {
    const std::string& correct = QuizState.CurrentQuestion.Correct.str();
    const bool right = correct == QuizState.ChosenAnswer;
    m_answered.push_back({PaperText::toQString(QuizState.CurrentQuestion.Question),
                          PaperText::toQString(QuizState.ChosenAnswer),
                          PaperText::toQString(correct), right});
    if (right) {
        PreviousAnswerLbl->setText(text(kWellDone));
        ++QuizState.Score;
        ScoreLbl->setText(QString::number(QuizState.Score));
        PlayAnswerSound(u"correct"_s);
    } else {
        FittedText::showWrapped(PreviousAnswerLbl,
                                text(kCorrectWas) + PaperText::toQString(correct));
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
        QuizRecord::timedOut();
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
