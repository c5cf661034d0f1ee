#pragma once

#include <QString>
#include <QWidget>

class FullScreenScaler;
class QCloseEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class TReviewBox;

// The result window: score, count, percentage and the band's message and sound, with the
// ways on (Reset, New Vezu, Exit). Created hidden at start; the quiz window shows it.
class TOutputForm : public QWidget {
    Q_OBJECT

public:
    explicit TOutputForm(QWidget* parent = nullptr);

    QLabel* YouScoredtextLbl;
    QLabel* ScoreLbl;
    QLabel* OutOftextLbl;
    QLabel* NoOfQuestionsLbl;
    QLabel* YouGottextLbl;
    QLabel* PercentageLbl;
    QLabel* MessageLbl;
    QPushButton* ResetBtn;
    QPushButton* ExitBtn;
    QPushButton* NewBtn;
    // Lists the run's questions with the answers chosen and the right ones.
    QPushButton* ReviewBtn;
    TReviewBox* ReviewBox = nullptr;
    FullScreenScaler* FullScreen;

    void FormShow();
    void ResetButtonPress();
    void NewBtnClick();
    void ExitButtonPress();
    void ReviewBtnClick();
    void FormClose();

protected:
    // Qt's show and close events are this window's FormShow and FormClose.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void placeControls();

    void ComputePercentage();
    void ShowScore();
    void ClearScore();
    void ResetCountdown();
    void RestartQuiz();
    void NewQuiz();
    void ExitProgram();
};

// Score as a percentage of the question count. A count of 0 gives 0, never a division by
// zero; a negative count gives 0 or less.
double PercentageOf(int score, int questionCount);

// A percentage as shown: taken to 15 significant digits, then rounded to a whole number,
// halves away from zero, with "%" after it; never "-0%".
QString PercentageText(double percentage);
