#include "maker/Maker.h"

#include "maker/EditorState.h"
#include "common/FileTypes.h"
#include "maker/MakerIcons.h"
#include "maker/MakerLayout.h"
#include "app/MessageBox.h"
#include "maker/PaperTextValidator.h"
#include "app/TApplication.h"

#include <QCoreApplication>
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

TMakerForm::TMakerForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      SaveTo(FileDialog::Kind::Save, this),
      OpenFile(FileDialog::Kind::Open, this),
      ImportFrom(FileDialog::Kind::Open, this, kAikenFilter, kAikenSuffix),
      ExportTo(FileDialog::Kind::Save, this, kAikenFilter, kAikenSuffix),
      SavePdfTo(FileDialog::Kind::Save, this,
                QLatin1StringView(QT_TRANSLATE_NOOP("FileDialog", "PDF Files (*.pdf)")), u"pdf"_s),
      m_arguments(arguments),
      m_validator(new PaperTextValidator(this)) {
    setObjectName("MakerForm");
    setWindowTitle(kCaption);
    setWindowIcon(MakerIcons::window());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createMenu();
    auto* client = new QWidget(this);
    client->setFixedSize(MakerLayout::kClientWidth, MakerLayout::kClientHeight);
    setCentralWidget(client);
    createBottomPanel(client);
    createTopStrip(client);
    for (QWidget* control : editControls()) {
        control->hide();
    }
    wireHandlers();
    updateRecentMenu();
    m_built = true;
    fitControls();
    placeOnScreen();
    TApplication::guard([this] { FormCreate(); });
}

TMakerForm::~TMakerForm() = default;

void TMakerForm::wireHandlers() {
    connect(NewFileMM, &QAction::triggered, this, &TMakerForm::NewFileMMClick);
    connect(OpenFileMM, &QAction::triggered, this, &TMakerForm::OpenFileMMClick);
    connect(SaveFileMM, &QAction::triggered, this, &TMakerForm::SaveFileMMClick);
    connect(RegisterFileTypesMM, &QAction::triggered, this, &TMakerForm::RegisterFileTypesMMClick);
    connect(ImportAikenMM, &QAction::triggered, this, &TMakerForm::ImportAikenMMClick);
    connect(ExportAikenMM, &QAction::triggered, this, &TMakerForm::ExportAikenMMClick);
    connect(PrintMM, &QAction::triggered, this, &TMakerForm::PrintMMClick);
    connect(FileMenu, &QMenu::aboutToShow, this, &TMakerForm::updateRecentMenu);
    connect(ResultsMM, &QAction::triggered, this, &TMakerForm::ResultsMMClick);
    connect(ExitMM, &QAction::triggered, this, &TMakerForm::ExitMMClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMakerForm::ExitBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &TMakerForm::BackBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TMakerForm::SaveBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TMakerForm::NextBtnClick);
    // A main window has no default button: Enter in any edit presses "Next >" here.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::returnPressed, NextBtn, &QPushButton::click);
    }
    m_validator->setOnRefused([this](const QString& characters) { reportUnstorable(characters); });
    for (QLineEdit* edit : paperEdits()) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { keepStorable(edit); });
    }
    // Read-only to the keyboard, but a screen reader's text calls set it all the same.
    connect(NoQuestionsEd, &QLineEdit::textChanged, this, &TMakerForm::showQuestionNumber);
}

QLineEdit* TMakerForm::answerEd(int k) const {
    QLineEdit* const answers[] = {Answer1Ed, Answer2Ed, Answer3Ed, Answer4Ed};
    return answers[k - 1];
}

QList<QLineEdit*> TMakerForm::paperEdits() const {
    return {TopicNameEd, QuestionEd, Answer1Ed, Answer2Ed, Answer3Ed, Answer4Ed, CorrectAnswerEd};
}

// Everything that ShowEditControls shows: both panels and the twenty controls on them.
QList<QWidget*> TMakerForm::editControls() const {
    return {PanelTop,    TopicLbl,   TopicNameEd, NumberLbl, NoQuestionsEd,    PanelBottom,
            QuestionLbl, QuestionEd, Answer1Lbl,  Answer1Ed, Answer2Lbl,       Answer2Ed,
            Answer3Lbl,  Answer3Ed,  Answer4Lbl,  Answer4Ed, CorrectAnswerLbl, CorrectAnswerEd,
            ExitBtn,     BackBtn,    SaveBtn,     NextBtn,   StatusBar1};
}

void TMakerForm::closeEvent(QCloseEvent* event) {
    if (!m_ending && !mayEnd()) {
        event->ignore();
        return;
    }
    m_ending = true;
    FormClose();
    event->accept();
}

void TMakerForm::FormCreate() {
    const QString path = m_arguments.value(1);
    if (!path.isEmpty()) {
        EditorState.PaperPath = path;
        OpenPaperAtPath();
    }
}

void TMakerForm::FormClose() {
    ExitProgram();
}

void TMakerForm::NewFileMMClick() {
    TApplication::guard([this] { NewPaper(); });
}

void TMakerForm::OpenFileMMClick() {
    TApplication::guard([this] { OpenPaper(); });
}

void TMakerForm::SaveFileMMClick() {
    TApplication::guard([this] { SaveQuestion(); });
}

void TMakerForm::RegisterFileTypesMMClick() {
    TApplication::guard([this] {
        RegisterPaperFileTypes();
        MessageBox::show(this, tr("Files Registered"), tr("Register File Types"),
                         MessageBox::Icon::None);
    });
}

void TMakerForm::ExitMMClick() {
    TApplication::guard([this] { ExitProgram(); });
}

void TMakerForm::ExitBtnClick() {
    TApplication::guard([this] { ExitProgram(); });
}

void TMakerForm::BackBtnClick() {
    TApplication::guard([this] { PreviousQuestion(); });
}

void TMakerForm::SaveBtnClick() {
    TApplication::guard([this] { SaveQuestion(); });
}
