// Creating and opening papers, and filling the fields from the paper.
#include "maker/Maker.h"

#include "app/MessageBox.h"
#include "common/AnsiText.h"
#include "common/PaperText.h"
#include "maker/EditorState.h"
#include "maker/RecentPapers.h"
#include "app/PathName.h"
#include "app/WindowCaption.h"
#include "files/SafeFile.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void TMakerForm::NewPaper() {
    if (SaveTo.Execute()) {
        EditorState.PaperPath = SaveTo.FileName();
    }
    if (EditorState.PaperPath.isEmpty()) {
        return;
    }
    usePaperAtPath();
    TopicNameEd->clear();
    ClearQuestionFields();
    // A new paper starts at its question 1 with no questions stored, whatever paper was
    // edited before; an existing file chosen here is overwritten key by key from question 1.
    EditorState.QuestionNumber = 1;
    EditorState.SectionName = SectionNameOf(1);
    EditorState.ExistingQuestions = 0;
    EditorState.EditingExisting = false;
    showQuestionNumber();
    focusFirstEdit();
}

void TMakerForm::OpenPaper() {
    if (OpenFile.Execute()) {
        EditorState.PaperPath = OpenFile.FileName();
    }
    OpenPaperAtPath();
}

void TMakerForm::OpenPaperAtPath() {
    if (EditorState.PaperPath.isEmpty()) {
        return;
    }
    if (SafeFile::tooLarge(AnsiText::pathBytes(EditorState.PaperPath))) {
        MessageBox::show(
            this,
            QCoreApplication::translate("Paper", Paper::kTooLarge) + u'\n' + EditorState.PaperPath,
            kCaption, MessageBox::Icon::Error);
        // The paper in use stays the one before.
        EditorState.PaperPath = PaperFile ? PathName::fromBytes(PaperFile->FileName()) : QString();
        return;
    }
    EditorState.QuestionNumber = 1;
    EditorState.SectionName = SectionNameOf(1);
    showQuestionNumber();
    usePaperAtPath();
    LoadQuestion();
    EditorState.ExistingQuestions = ReadQuestionCount(*PaperFile, EditorState.ExistingQuestions);
    EditorState.EditingExisting = true;
    focusFirstEdit();
}

// A fresh paper-file object for the path, the path in the caption, the controls shown.
void TMakerForm::usePaperAtPath() {
    PaperFile = std::make_unique<TIniFile>(AnsiText::pathBytes(EditorState.PaperPath));
    PaperFile->SetUnicodeWhenNeeded();
    setWindowTitle(
        WindowCaption(QString(kCaption) + u" - "_s + PathName::display(EditorState.PaperPath)));
    ShowEditControls();
    RecentPapers::add(EditorState.PaperPath);
    updateRecentMenu();
}

void TMakerForm::LoadQuestion() {
    ReadTopic(*PaperFile, EditorState.PaperTopic);
    TopicNameEd->setText(PaperText::toQString(EditorState.PaperTopic));
    QuestionRecord& question = EditorState.CurrentQuestion;
    ReadQuestion(*PaperFile, EditorState.SectionName, question);
    QuestionEd->setText(PaperText::toQString(question.Question));
    for (int k = 1; k <= 4; ++k) {
        answerEd(k)->setText(PaperText::toQString(question.answer(k)));
    }
    CorrectAnswerEd->setText(PaperText::toQString(question.Correct));
    markSaved();
}

void TMakerForm::ClearQuestionFields() {
    QuestionEd->clear();
    for (int k = 1; k <= 4; ++k) {
        answerEd(k)->clear();
    }
    CorrectAnswerEd->clear();
    markSaved();
}

void TMakerForm::ShowEditControls() {
    for (QWidget* control : editControls()) {
        control->show();
    }
}

void TMakerForm::showQuestionNumber() {
    NoQuestionsEd->setText(QString::number(EditorState.QuestionNumber));
}

// Edits not yet saved are saved or dropped as the user answers; Cancel, or a save that
// fails, keeps the window.
void TMakerForm::ExitProgram() {
    if (!m_ending && !mayEnd()) {
        return;
    }
    m_ending = true;
    PaperFile.reset();
    close();
    QCoreApplication::quit();
}
