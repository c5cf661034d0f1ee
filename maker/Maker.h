#pragma once

#include "dialogs/FileDialog.h"
#include "ini/TIniFile.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <string>

class QAction;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class PaperTextValidator;
class TResultsForm;

// The editor's one window: a paper's topic and one question at a time, saved key by key
// into the paper file at EditorState.PaperPath.
class TMakerForm : public QMainWindow {
    Q_OBJECT

public:
    // The caption until a paper is created or opened; then the path follows it.
    static constexpr QLatin1StringView kCaption{"Tallowick"};
    static constexpr QLatin1StringView kAikenFilter{
        QT_TRANSLATE_NOOP("FileDialog", "Aiken Files (*.txt)")};
    static constexpr QLatin1StringView kAikenSuffix{"txt"};

    // arguments: the command line, the program first; a paper path after it opens at once.
    explicit TMakerForm(const QStringList& arguments, QWidget* parent = nullptr);
    ~TMakerForm() override;

    QMenuBar* MainMenu;
    QMenu* FileMenu;
    QAction* NewFileMM;
    QAction* OpenFileMM;
    // The last papers opened or created, "&1" to "&5" (RecentPaper1 to RecentPaper5).
    QMenu* OpenRecentMM;
    QAction* SaveFileMM;
    QAction* RegisterFileTypesMM;
    QAction* ImportAikenMM;
    QAction* ExportAikenMM;
    QAction* PrintMM;
    QAction* ResultsMM;
    QAction* ExitMM;

    QFrame* PanelTop;
    QLabel* TopicLbl;
    QLineEdit* TopicNameEd;
    QLabel* NumberLbl;
    QLineEdit* NoQuestionsEd;

    QFrame* PanelBottom;
    QLabel* QuestionLbl;
    QLineEdit* QuestionEd;
    QLabel* Answer1Lbl;
    QLineEdit* Answer1Ed;
    QLabel* Answer2Lbl;
    QLineEdit* Answer2Ed;
    QLabel* Answer3Lbl;
    QLineEdit* Answer3Ed;
    QLabel* Answer4Lbl;
    QLineEdit* Answer4Ed;
    QLabel* CorrectAnswerLbl;
    QLineEdit* CorrectAnswerEd;
    QPushButton* ExitBtn;
    QPushButton* BackBtn;
    QPushButton* SaveBtn;
    QPushButton* NextBtn;
    QStatusBar* StatusBar1;

    FileDialog SaveTo;
    FileDialog OpenFile;
    // Aiken files to import from and export to.
    FileDialog ImportFrom;
    FileDialog ExportTo;
    // The PDF file of a printed paper.
    FileDialog SavePdfTo;

    // The paper-file object for EditorState.PaperPath, none before the first New or Open.
    std::unique_ptr<TIniFile> PaperFile;

    // Handlers.
    void FormCreate();
    void FormClose();
    void NewFileMMClick();
    void OpenFileMMClick();
    void SaveFileMMClick();
    void RegisterFileTypesMMClick();
    void ImportAikenMMClick();
    void ExportAikenMMClick();
    void OpenRecentClick(const QString& path);
    void PrintMMClick();
    void ResultsMMClick();
    void ExitMMClick();
    void ExitBtnClick();
    void NextBtnClick();
    void BackBtnClick();
    void SaveBtnClick();

    // Operations on the window, EditorState and PaperFile.
    void NewPaper();
    void OpenPaper();
    void OpenPaperAtPath();
    void LoadQuestion();
    void ClearQuestionFields();
    void ShowEditControls();
    void ExitProgram();
    void SaveQuestion();
    void NextQuestion();
    void PreviousQuestion();
    void ClearStatus();
    std::string NextSection();
    std::string PreviousSection();
    void ImportAiken();
    void ExportAiken();
    void PrintPaper();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenu();
    void createTopStrip(QWidget* client);
    void createBottomPanel(QWidget* client);
    QLineEdit* createEdit(QWidget* parent, const char* name, int maxLength, int top);
    QLabel* createLabel(QWidget* parent, const char* name, const char* caption, int top);
    QPushButton* createButton(const char* name, const char* caption, int left);
    void wireHandlers();
    void placeOnScreen();
    void fitControls();
    void fitButtons();
    void setClientWidth(int width);
    void updateRecentMenu();

    QLineEdit* answerEd(int k) const;
    QList<QWidget*> editControls() const;
    // The seven edits whose texts a save writes, topic first.
    QList<QLineEdit*> paperEdits() const;
    void keepStorable(QLineEdit* edit);
    void reportUnstorable(const QString& characters);
    void showQuestionNumber();
    void usePaperAtPath();
    void setStatus(const QString& text);
    void showSaveNote();
    bool allFieldsFilled() const;
    QString unstorableInFields() const;
    bool correctAnswerMatches() const;
    // The texts of the seven edits as last loaded, emptied or saved.
    QStringList fieldTexts() const;
    void markSaved();
    bool hasUnsavedEdits() const;
    // Asks before edits not yet saved are lost: true when the program may end.
    bool mayEnd();
    void focusFirstEdit();

    QStringList m_arguments;
    PaperTextValidator* m_validator;
    bool m_savedAsUnicode = false;  // the last save turned an ANSI paper into UTF-16LE
    QStringList m_savedTexts;
    bool m_ending = false;
    bool m_built = false;
    // The results of the open paper, made at the first File, Results.
    TResultsForm* m_results = nullptr;
};
