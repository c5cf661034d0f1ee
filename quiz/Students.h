#pragma once

#include "quiz/QuestionOrder.h"
#include "quiz/Review.h"

#include "ini/TIniFile.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class FullScreenScaler;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TTimer;

// The quiz window: puts the questions of the selected paper one at a time against the
// countdown, checks and scores each answer, and hands over to the result window. Controls
// are public so that the other windows reach them.
class TStudentsForm : public QWidget {
    Q_OBJECT

public:
    explicit TStudentsForm(QWidget* parent = nullptr);

    QLabel* TextLbl;
    QRadioButton* Answer1RBtn;
    QRadioButton* Answer2RBtn;
    QRadioButton* Answer3RBtn;
    QRadioButton* Answer4RBtn;
    QLabel* TimelefttextLbl;
    QLabel* CountDownLbl;
    QLabel* ScoretextLbl;
    QLabel* ScoreLbl;
    QPushButton* NextBtn;
    QGroupBox* PreviousAnswerGbox;
    QLabel* PreviousAnswerLbl;
    TTimer* Counter;
    TTimer* PauseTimer;
    FullScreenScaler* FullScreen;

    QRadioButton* answerButton(int k) const;  // k from 1 to 4
    // The questions of the current or last run as answered so far, in the order put.
    const std::vector<AnsweredQuestion>& answered() const { return m_answered; }

    // Handlers.
    void FormShow();
    void NextQuestionBtn();
    void CounterTimer();
    void PauseTimerTimer();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void createAnswers();
    void createAnswerKeys();
    void chooseAnswer(int k);
    void createTimers();
    void OpenQuizPaper();
    void ResetQuiz();
    void LoadNextQuestion();
    void TakeChosenAnswer();
    void CheckAnswer();
    void ClearAnswer();
    std::string NextSection();
    void setCountDown(int32_t seconds);

    std::unique_ptr<TIniFile> PaperFile;
    QuestionOrder m_order;
    std::vector<AnsweredQuestion> m_answered;
};
