// The controls of the editor window, laid out on a fixed client area of 650 x 391 pixels.
#include "maker/Maker.h"

#include "maker/MakerIcons.h"
#include "maker/PaperTextValidator.h"
#include "common/QuestionPaper.h"
#include "maker/MakerLayout.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

using namespace MakerLayout;

constexpr QLatin1StringView kStatusName{"Status"};

QFrame* createPanel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

// A label's text as a screen reader says it: "&&" is an "&", a single "&" marks a key.
QString withoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

// A screen reader names a control by its label: the buddy gives the "labelled by"
// relation, the accessible name the name itself.
// The window's texts are marked where they are written and translated here.
QString text(const char* source) {
    return QCoreApplication::translate("TMakerForm", source);
}

void labelFor(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(withoutMnemonics(label->text()));
}

QAction* addItem(QMenu* menu, const char* name, const char* caption, const char* shortcut) {
    QAction* item = menu->addAction(text(caption));
    item->setObjectName(name);
    item->setShortcut(QKeySequence(QLatin1StringView(shortcut)));
    return item;
}

}  // namespace

void TMakerForm::createMenu() {
    MainMenu = menuBar();
    MainMenu->setObjectName("MainMenu");
    FileMenu = MainMenu->addMenu(text(QT_TRANSLATE_NOOP("TMakerForm", "&File")));
    FileMenu->setObjectName("FileMenu");
    NewFileMM = addItem(FileMenu, "NewFileMM", QT_TRANSLATE_NOOP("TMakerForm", "&New"), "Ctrl+N");
    NewFileMM->setIcon(MakerIcons::newPaper());
    OpenFileMM =
        addItem(FileMenu, "OpenFileMM", QT_TRANSLATE_NOOP("TMakerForm", "&Open"), "Ctrl+O");
    OpenFileMM->setIcon(MakerIcons::openPaper());
    OpenRecentMM = FileMenu->addMenu(text(QT_TRANSLATE_NOOP("TMakerForm", "Open Recent")));
    OpenRecentMM->setObjectName("OpenRecentMM");
    OpenRecentMM->menuAction()->setObjectName("OpenRecentItem");
    SaveFileMM =
        addItem(FileMenu, "SaveFileMM", QT_TRANSLATE_NOOP("TMakerForm", "&Save"), "Ctrl+S");
    SaveFileMM->setIcon(MakerIcons::savePaper());
    RegisterFileTypesMM = addItem(FileMenu, "RegisterFileTypesMM",
                                  QT_TRANSLATE_NOOP("TMakerForm", "Register File Types"), "Ctrl+R");
    FileMenu->addSeparator();
    ImportAikenMM =
        addItem(FileMenu, "ImportAikenMM", QT_TRANSLATE_NOOP("TMakerForm", "Import Aiken..."), "");
    ExportAikenMM =
        addItem(FileMenu, "ExportAikenMM", QT_TRANSLATE_NOOP("TMakerForm", "Export Aiken..."), "");
    ResultsMM = addItem(FileMenu, "ResultsMM", QT_TRANSLATE_NOOP("TMakerForm", "Results..."), "");
    FileMenu->addSeparator();
    PrintMM = addItem(FileMenu, "PrintMM", QT_TRANSLATE_NOOP("TMakerForm", "Print..."), "Ctrl+P");
    FileMenu->addSeparator();
    ExitMM = addItem(FileMenu, "ExitMM", QT_TRANSLATE_NOOP("TMakerForm", "E&xit"), "Ctrl+X");
}

QLineEdit* TMakerForm::createEdit(QWidget* parent, const char* name, int maxLength, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setValidator(m_validator);
    edit->setGeometry(kEditLeft, top, kEditWidth, kRowHeight);
    return edit;
}

QLabel* TMakerForm::createLabel(QWidget* parent, const char* name, const char* caption, int top) {
    auto* label = new QLabel(text(caption), parent);
    label->setObjectName(name);
    label->setGeometry(kLabelLeft, top, kLabelWidth, kRowHeight);
    return label;
}

QPushButton* TMakerForm::createButton(const char* name, const char* caption, int left) {
    auto* button = new QPushButton(text(caption), PanelBottom);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    return button;
}

// The strip's four controls lie on the window itself, over the panel.
void TMakerForm::createTopStrip(QWidget* client) {
    PanelTop = createPanel(client, "PanelTop", QRect(0, 0, kClientWidth, kTopHeight));
    TopicLbl = new QLabel(text(QT_TRANSLATE_NOOP("TMakerForm", "Topic Name:")), client);
    TopicLbl->setObjectName("TopicLbl");
    TopicLbl->setGeometry(kLabelLeft, kTopRow, kTopicLabelWidth, kRowHeight);
    TopicNameEd = createEdit(client, "TopicNameEd", Paper::kTopicLimit, 9);
    TopicNameEd->setGeometry(kTopicLeft, kTopRow, kTopicRight - kTopicLeft, kRowHeight);
    TopicNameEd->setFocusPolicy(Qt::ClickFocus);
    NumberLbl = new QLabel(text(QT_TRANSLATE_NOOP("TMakerForm", "Question Number:")), client);
    NumberLbl->setObjectName("NumberLbl");
    NumberLbl->setGeometry(kNumberLabelLeft, kTopRow, kNumberLabelWidth, kRowHeight);
    NoQuestionsEd = new QLineEdit(u"1"_s, client);
    NoQuestionsEd->setObjectName("NoQuestionsEd");
    NoQuestionsEd->setReadOnly(true);
    NoQuestionsEd->setFocusPolicy(Qt::ClickFocus);
    NoQuestionsEd->setGeometry(kNumberLeft, kTopRow, kNumberWidth, kRowHeight);
    labelFor(TopicLbl, TopicNameEd);
    labelFor(NumberLbl, NoQuestionsEd);
}

void TMakerForm::createBottomPanel(QWidget* client) {
    PanelBottom = createPanel(client, "PanelBottom",
                              QRect(0, kTopHeight, kClientWidth, kClientHeight - kTopHeight));
    QuestionLbl =
        createLabel(PanelBottom, "QuestionLbl", QT_TRANSLATE_NOOP("TMakerForm", "Question:"), 20);
    QuestionEd = createEdit(PanelBottom, "QuestionEd", Paper::kQuestionLimit, 20);
    Answer1Lbl =
        createLabel(PanelBottom, "Answer1Lbl", QT_TRANSLATE_NOOP("TMakerForm", "Answer 1:"), 62);
    Answer1Ed = createEdit(PanelBottom, "Answer1Ed", Paper::kAnswerLimit, 62);
    Answer2Lbl =
        createLabel(PanelBottom, "Answer2Lbl", QT_TRANSLATE_NOOP("TMakerForm", "Answer 2:"), 96);
    Answer2Ed = createEdit(PanelBottom, "Answer2Ed", Paper::kAnswerLimit, 96);
    Answer3Lbl =
        createLabel(PanelBottom, "Answer3Lbl", QT_TRANSLATE_NOOP("TMakerForm", "Answer 3:"), 130);
    Answer3Ed = createEdit(PanelBottom, "Answer3Ed", Paper::kAnswerLimit, 130);
    Answer4Lbl =
        createLabel(PanelBottom, "Answer4Lbl", QT_TRANSLATE_NOOP("TMakerForm", "Answer 4:"), 164);
    Answer4Ed = createEdit(PanelBottom, "Answer4Ed", Paper::kAnswerLimit, 164);
    CorrectAnswerLbl = createLabel(PanelBottom, "CorrectAnswerLbl",
                                   QT_TRANSLATE_NOOP("TMakerForm", "Correct Answer:"), 210);
    CorrectAnswerEd = createEdit(PanelBottom, "CorrectAnswerEd", Paper::kAnswerLimit, 210);
    const int right = kEditLeft + kEditWidth;
    ExitBtn = createButton("ExitBtn", QT_TRANSLATE_NOOP("TMakerForm", "Exit"), kLabelLeft);
    BackBtn = createButton("BackBtn", QT_TRANSLATE_NOOP("TMakerForm", "< Back"),
                           right - 3 * kButtonWidth - 16);
    SaveBtn = createButton("SaveBtn", QT_TRANSLATE_NOOP("TMakerForm", "Save"),
                           right - 2 * kButtonWidth - 8);
    NextBtn =
        createButton("NextBtn", QT_TRANSLATE_NOOP("TMakerForm", "Next >"), right - kButtonWidth);
    NextBtn->setDefault(true);
    StatusBar1 = new QStatusBar(PanelBottom);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, PanelBottom->height() - kStatusHeight, kClientWidth, kStatusHeight);
    // A status bar paints its message and exposes none: its name carries the message, so
    // that a screen reader can say it.
    StatusBar1->setAccessibleName(kStatusName);
    connect(StatusBar1, &QStatusBar::messageChanged, StatusBar1, [this](const QString& message) {
        StatusBar1->setAccessibleName(message.isEmpty() ? QString(kStatusName) : message);
    });
    labelFor(QuestionLbl, QuestionEd);
    labelFor(Answer1Lbl, Answer1Ed);
    labelFor(Answer2Lbl, Answer2Ed);
    labelFor(Answer3Lbl, Answer3Ed);
    labelFor(Answer4Lbl, Answer4Ed);
    labelFor(CorrectAnswerLbl, CorrectAnswerEd);
    // Said as words, not as "less than Back" and "Next greater than".
    BackBtn->setAccessibleName(text(QT_TRANSLATE_NOOP("TMakerForm", "Back")));
    NextBtn->setAccessibleName(text(QT_TRANSLATE_NOOP("TMakerForm", "Next")));
    QWidget::setTabOrder(QuestionEd, Answer1Ed);
    QWidget::setTabOrder(Answer1Ed, Answer2Ed);
    QWidget::setTabOrder(Answer2Ed, Answer3Ed);
    QWidget::setTabOrder(Answer3Ed, Answer4Ed);
    QWidget::setTabOrder(Answer4Ed, CorrectAnswerEd);
}
