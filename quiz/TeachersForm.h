#pragma once

#include "ini/TIniFile.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TSpinEdit;

// The setup window: a teacher picks a paper and the time per question, and starts the quiz.
// It holds the program's main menu and ends the program. Controls are public so that the
// other windows reach them.
class TTeachersForm : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line, the program first (as QCoreApplication::arguments()).
    explicit TTeachersForm(const QStringList& arguments);
    ~TTeachersForm() override;

    TDirectoryListBox* DirectoryList;
    TFileListBox* FileList;
    TDriveComboBox* DriveList;
    TSpinEdit* TimeSelect;
    QGroupBox* FileSelectionGbox;
    QGroupBox* TimerSelectGbox;
    QLabel* TimeLbl;
    QLabel* TopicName;
    QPushButton* StartBtn;

    QMenuBar* MainMenu;
    QMenu* FileMenu;
    QAction* StartQuiz;
    QAction* EndQuiz;
    QMenu* Tools1;
    QAction* RegisterFileTypes;
    QAction* UseCustomText;
    QAction* UseCustomSounds;
    QAction* ShuffleQuestions;
    QMenu* HelpMenu;
    QAction* DisplayHelpContents;
    QAction* DisplayHelpIndex;
    QAction* N1;
    QAction* AboutBtn;
    std::vector<QIcon> ImageList1;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void SelectQuestionsLbox();
    void StartQuestionsBtn();
    void StartQuizClick();
    void EndQuizMenu();
    void RegisterFileTypesClick();
    void UseCustomTextClick();
    void UseCustomSoundsClick();
    void ShuffleQuestionsClick();
    void DisplayHelpContentsClick();
    void DisplayHelpIndexClick();
    void AboutBtnClick();

    // Operations.
    void ReadPaperHeader();
    void BeginQuiz();
    void ExitProgram();
    void LoadSettings();
    void SaveSettings();
    bool SettingsWritable();
    // The user's own choices beside settings.dat (Shuffle questions and answers).
    void LoadUserChoices();
    void SaveUserChoices();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void createMenu();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, void (TTeachersForm::*handler)());
    void takeCommandLine();

    QStringList m_arguments;
    std::unique_ptr<TIniFile> PaperFile;
};
