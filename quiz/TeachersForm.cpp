#include "quiz/TeachersForm.h"

#include "quiz/About.h"
#include "quiz/Desktop.h"
#include "help/hh/Help.h"
#include "quiz/QuizIcons.h"
#include "quiz/QuizState.h"
#include "quiz/Students.h"
#include "quiz/Contrast.h"
#include "quiz/FittedText.h"

#include "common/AnsiText.h"
#include "common/PaperText.h"
#include "common/FileTypes.h"
#include "app/MessageBox.h"
#include "common/QuestionPaper.h"
#include "app/TApplication.h"
#include "files/SafeFile.h"
#include "folders/FolderPath.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/TFileListBox.h"
#include "widgets/TSpinEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Vezu"_s;
const QString kPaperMask = u"*.qqq"_s;
constexpr char kMustSelect[] = QT_TRANSLATE_NOOP("TTeachersForm", "You Must Select A File");
constexpr char kFileNotFound[] = QT_TRANSLATE_NOOP("TTeachersForm", "File Not Found");

// The window's texts are marked where they are written and translated where they are shown.
QString text(const char* source) {
    return QCoreApplication::translate("TTeachersForm", source);
}

QFont tahoma8() {
    return QFont(u"Tahoma"_s, 8);
}

template <typename Widget>
Widget* named(Widget* widget, const char* name, const QRect& place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// The first argument without the quotation marks a shell may leave around it.
QString firstArgument(const QStringList& arguments) {
    if (arguments.size() < 2) {
        return {};
    }
    QString argument = arguments[1];
    if (argument.size() >= 2 && argument.startsWith(u'"') && argument.endsWith(u'"')) {
        argument = argument.mid(1, argument.size() - 2);
    }
    return argument;
}

}  // namespace

TTeachersForm::TTeachersForm(const QStringList& arguments) : m_arguments(arguments) {
    setObjectName("TeachersForm");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setProperty("HelpContext", 1);
    setFont(tahoma8());
    // The menu bar comes last: making it waits for the session bus, which connects while the
    // controls are made (TApplication).
    createControls();
    createMenu();
    placeControls();
    // The program's icon, drawn meanwhile (StartDrawingVezuIcon), is this window's and every
    // box's before the first of them can show: FormCreate may report a paper.
    QApplication::setWindowIcon(VezuIcon());
    setWindowIcon(VezuIcon());
    TApplication::guard([this] { FormCreate(); });
}

TTeachersForm::~TTeachersForm() {
    TApplication::guard([this] { FormDestroy(); });
}

void TTeachersForm::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    FileSelectionGbox =
        named(new QGroupBox(text(QT_TRANSLATE_NOOP("TTeachersForm", "Select Topic")), client),
              "FileSelectionGbox", QRect(8, 6, 393, 206));
    TimerSelectGbox =
        named(new QGroupBox(text(QT_TRANSLATE_NOOP("TTeachersForm", "Timer")), client),
              "TimerSelectGbox", QRect(8, 218, 200, 58));
    TimeLbl = named(
        new QLabel(text(QT_TRANSLATE_NOOP("TTeachersForm", "Set Time Limit")), TimerSelectGbox),
        "TimeLbl", QRect(12, 24, 110, 22));
    // The lists and the spin edit lie on the window over the group boxes.
    DirectoryList = named(new TDirectoryListBox(client), "DirectoryList", QRect(18, 26, 180, 146));
    FileList = named(new TFileListBox(client, kPaperMask), "FileList", QRect(208, 26, 183, 176));
    DriveList = named(new TDriveComboBox(client), "DriveList", QRect(18, 178, 180, 24));
    TimeSelect = named(new TSpinEdit(client), "TimeSelect", QRect(132, 240, 64, 24));
    TopicName = named(new QLabel(text(QT_TRANSLATE_NOOP("TTeachersForm", "Topic Name")), client),
                      "TopicName", QRect(12, 284, 286, 24));
    StartBtn = named(new QPushButton(text(QT_TRANSLATE_NOOP("TTeachersForm", "Start")), client),
                     "StartBtn", QRect(316, 240, 85, 30));
    TopicName->setTextFormat(Qt::PlainText);
    QFont topicFont = tahoma8();
    topicFont.setBold(true);
    TopicName->setFont(topicFont);

    FileList->setIconSize(QSize(16, 16));
    Contrast::mendSelection(DirectoryList);
    Contrast::mendSelection(FileList);
    TimeSelect->setMinValue(15);
    TimeSelect->setMaxValue(30);
    TimeSelect->setValue(30);
    TimeSelect->setEditorEnabled(false);
    TimeLbl->setBuddy(TimeSelect);
    DirectoryList->setAccessibleName(text(QT_TRANSLATE_NOOP("TTeachersForm", "Folders")));
    // The hidden header still reaches screen readers, which would say "1".
    DirectoryList->setHeaderLabels({DirectoryList->accessibleName()});
    FileList->setAccessibleName(text(QT_TRANSLATE_NOOP("TTeachersForm", "Question papers")));
    DriveList->setAccessibleName(text(QT_TRANSLATE_NOOP("TTeachersForm", "Drives")));
    // On Linux a combo box's name is its current text (a label relation names it), so the
    // description says what the list is.
    DriveList->setAccessibleDescription(DriveList->accessibleName());
    DriveList->view()->setAccessibleName(DriveList->accessibleName());
    TimeSelect->setAccessibleName(TimeLbl->text());

    connect(FileList, &TFileListBox::changed, this,
            [this] { TApplication::guard([this] { SelectQuestionsLbox(); }); });
    connect(StartBtn, &QPushButton::clicked, this,
            [this] { TApplication::guard([this] { StartQuestionsBtn(); }); });
    DriveList->setDirList(DirectoryList);
    DirectoryList->setFileList(FileList);

    setTabOrder(DirectoryList, FileList);
    setTabOrder(FileList, DriveList);
    setTabOrder(DriveList, TimeSelect);
    setTabOrder(TimeSelect, StartBtn);
    DirectoryList->setFocus();
}

void TTeachersForm::placeControls() {
    // The client area of a window 417 x 367 pixels from edge to edge with its title bar.
    setFixedSize(409, 340);
    CentreOnDesktop(this);
}

QAction* TTeachersForm::addItem(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (TTeachersForm::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, [this, item, handler] {
        // Qt ticks a checkable item itself before it reports the choice; here the handler
        // owns the tick.
        if (item->isCheckable()) {
            item->setChecked(!item->isChecked());
        }
        TApplication::guard([this, handler] { (this->*handler)(); });
    });
    return item;
}

void TTeachersForm::createMenu() {
    ImageList1 = {HelpBookIcon()};
    MainMenu = menuBar();
    MainMenu->setObjectName("MainMenu");
    MainMenu->setFont(tahoma8());
    auto newMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = MainMenu->addMenu(caption);
        menu->setObjectName(name);
        menu->setFont(tahoma8());
        return menu;
    };
    FileMenu = newMenu("FileMenu", text(QT_TRANSLATE_NOOP("TTeachersForm", "&File")));
    StartQuiz = addItem(FileMenu, "StartQuiz", text(QT_TRANSLATE_NOOP("TTeachersForm", "&Start")),
                        QKeySequence(u"Ctrl+S"_s), &TTeachersForm::StartQuizClick);
    EndQuiz = addItem(FileMenu, "EndQuiz", text(QT_TRANSLATE_NOOP("TTeachersForm", "E&xit")),
                      QKeySequence(u"Ctrl+X"_s), &TTeachersForm::EndQuizMenu);
    Tools1 = newMenu("Tools1", text(QT_TRANSLATE_NOOP("TTeachersForm", "Tools")));
    RegisterFileTypes = addItem(Tools1, "RegisterFileTypes",
                                text(QT_TRANSLATE_NOOP("TTeachersForm", "Register File Types")),
                                QKeySequence(u"Ctrl+R"_s), &TTeachersForm::RegisterFileTypesClick);
    UseCustomText = addItem(Tools1, "UseCustomText",
                            text(QT_TRANSLATE_NOOP("TTeachersForm", "Use Custom Text")),
                            QKeySequence(), &TTeachersForm::UseCustomTextClick);
    UseCustomSounds = addItem(Tools1, "UseCustomSounds",
                              text(QT_TRANSLATE_NOOP("TTeachersForm", "Use Custom Sounds")),
                              QKeySequence(), &TTeachersForm::UseCustomSoundsClick);
    ShuffleQuestions =
        addItem(Tools1, "ShuffleQuestions",
                text(QT_TRANSLATE_NOOP("TTeachersForm", "Shuffle questions and answers")),
                QKeySequence(), &TTeachersForm::ShuffleQuestionsClick);
    UseCustomText->setCheckable(true);
    UseCustomSounds->setCheckable(true);
    ShuffleQuestions->setCheckable(true);
    HelpMenu = newMenu("HelpMenu", text(QT_TRANSLATE_NOOP("TTeachersForm", "&Help")));
    DisplayHelpContents = addItem(HelpMenu, "DisplayHelpContents",
                                  text(QT_TRANSLATE_NOOP("TTeachersForm", "&Contents")),
                                  QKeySequence(u"F1"_s), &TTeachersForm::DisplayHelpContentsClick);
    DisplayHelpContents->setIcon(ImageList1[0]);
    DisplayHelpIndex =
        addItem(HelpMenu, "DisplayHelpIndex", text(QT_TRANSLATE_NOOP("TTeachersForm", "&Index")),
                QKeySequence(), &TTeachersForm::DisplayHelpIndexClick);
    N1 = HelpMenu->addSeparator();
    N1->setObjectName("N1");
    AboutBtn = addItem(HelpMenu, "AboutBtn", text(QT_TRANSLATE_NOOP("TTeachersForm", "&About...")),
                       QKeySequence(), &TTeachersForm::AboutBtnClick);
}

void TTeachersForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        TApplication::guard([this] { FormShow(); });
    }
}

void TTeachersForm::closeEvent(QCloseEvent* event) {
    TApplication::guard([this] { FormClose(); });
    event->accept();
}

void TTeachersForm::FormCreate() {
    LoadSettings();
    LoadUserChoices();
    takeCommandLine();
}

void TTeachersForm::takeCommandLine() {
    const QString paper = firstArgument(m_arguments);
    if (paper.isEmpty()) {
        return;
    }
    QuizState.PaperPath = paper;
    // A paper that cannot be selected is reported, and the window opens without one. A
    // paper the mask leaves out is listed alone: its name becomes the mask as it stands, so
    // that ";", "*", "?" or "[" in it are no mask characters.
    TApplication::guard([this, &paper] {
        struct stat status {};
        const QString name = FolderPath::name(FolderPath::clean(paper));
        if (stat(AnsiText::pathBytes(paper).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            !FileList->matchesMask(name)) {
            FileList->setMaskToName(name);
        }
        FileList->setFileName(paper);
    });
}

void TTeachersForm::FormShow() {
    HelpSetupShown(QuizState.HelpFilePath, QuizState.HelpOpened);
}

void TTeachersForm::FormClose() {
    ExitProgram();
}

void TTeachersForm::FormDestroy() {
    HelpSetupDestroyed(QuizState.HelpOpened);
}

void TTeachersForm::SelectQuestionsLbox() {
    ReadPaperHeader();
}

void TTeachersForm::StartQuestionsBtn() {
    BeginQuiz();
}

void TTeachersForm::StartQuizClick() {
    BeginQuiz();
}

void TTeachersForm::EndQuizMenu() {
    ExitProgram();
}

void TTeachersForm::RegisterFileTypesClick() {
    RegisterPaperFileTypes();
}

void TTeachersForm::DisplayHelpContentsClick() {
    HelpDisplayContents(QuizState.HelpFilePath, QuizState.HelpOpened);
}

void TTeachersForm::DisplayHelpIndexClick() {
    HelpDisplayIndex(QuizState.HelpFilePath, QuizState.HelpOpened);
}

void TTeachersForm::AboutBtnClick() {
    QuizState.AboutBox->exec();
}

void TTeachersForm::ReadPaperHeader() {
    // A file too large to be a paper is not read; the paper before stays the one chosen.
    if (SafeFile::tooLarge(AnsiText::pathBytes(FileList->FileName()))) {
        MessageBox::show(
            this,
            QCoreApplication::translate("Paper", Paper::kTooLarge) + u'\n' + FileList->FileName(),
            kCaption, MessageBox::Icon::Error);
        return;
    }
    QuizState.PaperPath = FileList->FileName();
    PaperFile = std::make_unique<TIniFile>(AnsiText::pathBytes(QuizState.PaperPath));
    ReadTopic(*PaperFile, QuizState.PaperTopic);
    FittedText::showLine(TopicName, PaperText::toQString(QuizState.PaperTopic));
    QuizState.QuestionCount = ReadQuestionCount(*PaperFile, QuizState.QuestionCount);
    PaperFile.reset();
}

void TTeachersForm::BeginQuiz() {
    if (FileList->FileName().isEmpty()) {
        MessageBox::show(this, text(kMustSelect), text(kFileNotFound), MessageBox::Icon::None);
        return;
    }
    QuizState.SecondsLeft = TimeSelect->value();
    QuizState.StudentsForm->CountDownLbl->setText(QString::number(QuizState.SecondsLeft));
    hide();
    QuizState.StudentsForm->show();
}

void TTeachersForm::ExitProgram() {
    SaveSettings();
    // Ends the message loop after this event; the windows are destroyed by the start-up.
    QCoreApplication::exit(0);
}
