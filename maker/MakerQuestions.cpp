// Saving the question on screen and moving between questions.
#include "maker/Maker.h"

#include "common/PaperText.h"
#include "maker/EditorState.h"
#include "maker/PaperTextValidator.h"
#include "app/TApplication.h"
#include "ini/IniEncoding.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

constexpr char kFillInAllFields[] =
    QT_TRANSLATE_NOOP("TMakerForm", "You need to fill in all the fields before saving");
constexpr char kNoAnswerMatches[] =
    QT_TRANSLATE_NOOP("TMakerForm", "None of Your Possible Answer Match the Correct Answer");
constexpr char kCannotGoBack[] = QT_TRANSLATE_NOOP("TMakerForm", "You can not Go back any further");
constexpr char kNotTaken[] =
    QT_TRANSLATE_NOOP("TMakerForm", "Not taken: a question paper cannot store ");
constexpr char kNotSaved[] =
    QT_TRANSLATE_NOOP("TMakerForm", "Not saved: a question paper cannot store ");
constexpr char kSavedAsUnicode[] = QT_TRANSLATE_NOOP(
    "TMakerForm", "Saved as Unicode (UTF-16): the paper now holds letters outside Windows-1252");

// The window's texts are marked where they are written and translated where they are shown.
QString text(const char* source) {
    return QCoreApplication::translate("TMakerForm", source);
}

// Characters as a message shows them: a control character by its code.
QString shownCharacters(const QString& characters) {
    QStringList shown;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters[i].isHighSurrogate() && i + 1 < characters.size()) {
            shown << characters.mid(i, 2);
            ++i;
        } else if (!characters[i].isPrint()) {
            shown << u"U+%1"_s.arg(characters[i].unicode(), 4, 16, QChar(u'0')).toUpper();
        } else {
            shown << characters[i];
        }
    }
    return shown.join(u' ');
}

std::string paperText(const QLineEdit* edit) {
    return PaperText::fromQString(edit->text());
}

bool fitsAnsi(const QuestionSave& save) {
    bool fits = IniEncoding::fits(save.Topic, IniEncoding::Form::Ansi) &&
                IniEncoding::fits(save.Question, IniEncoding::Form::Ansi) &&
                IniEncoding::fits(save.Correct, IniEncoding::Form::Ansi);
    for (const std::string& answer : save.Answer) {
        fits = fits && IniEncoding::fits(answer, IniEncoding::Form::Ansi);
    }
    return fits;
}

}  // namespace

void TMakerForm::setStatus(const QString& text) {
    StatusBar1->showMessage(text);
}

// Text that reached an edit past its validator (set through the accessibility interface
// by a screen reader or a dictation tool, or committed by an input method) loses what a
// paper cannot hold, so that what the edit shows is what a save stores.
void TMakerForm::keepStorable(QLineEdit* edit) {
    const QString unstorable = PaperTextValidator::unstorable(edit->text());
    if (unstorable.isEmpty()) {
        return;
    }
    int cursor = edit->cursorPosition();
    const QString kept = PaperTextValidator::storable(edit->text(), cursor);
    edit->setText(kept);
    edit->setCursorPosition(cursor);
    reportUnstorable(unstorable);
}

void TMakerForm::reportUnstorable(const QString& characters) {
    setStatus(text(kNotTaken) + shownCharacters(characters));
}

// Whatever way text came in, a save never writes "?" in place of a character.
QString TMakerForm::unstorableInFields() const {
    QString found;
    for (const QLineEdit* edit : paperEdits()) {
        found += PaperTextValidator::unstorable(edit->text());
    }
    return PaperTextValidator::unstorable(found);
}

void TMakerForm::ClearStatus() {
    StatusBar1->clearMessage();
}

// Blanks count as text; nothing is trimmed.
bool TMakerForm::allFieldsFilled() const {
    for (const QLineEdit* edit : paperEdits()) {
        if (edit->text().isEmpty()) {
            return false;
        }
    }
    return true;
}

// Exact comparison: letter case and blanks count.
bool TMakerForm::correctAnswerMatches() const {
    for (int k = 1; k <= 4; ++k) {
        if (CorrectAnswerEd->text() == answerEd(k)->text()) {
            return true;
        }
    }
    return false;
}

void TMakerForm::SaveQuestion() {
    if (!allFieldsFilled() || !PaperFile) {
        setStatus(text(kFillInAllFields));
        EditorState.SaveFailed = true;
        return;
    }
    if (const QString unstorable = unstorableInFields(); !unstorable.isEmpty()) {
        setStatus(text(kNotSaved) + shownCharacters(unstorable));
        EditorState.SaveFailed = true;
        return;
    }
    QuestionSave save{
        paperText(TopicNameEd), paperText(QuestionEd), {}, paperText(CorrectAnswerEd)};
    for (int k = 1; k <= 4; ++k) {
        save.Answer[k - 1] = paperText(answerEd(k));
    }
    const bool widens = PaperFile->Form() == IniEncoding::Form::Ansi && !fitsAnsi(save);
    // A write that fails raises and leaves the attempt marked as failed.
    EditorState.SaveFailed = true;
    m_savedAsUnicode = false;
    WriteQuestion(*PaperFile, EditorState.QuestionNumber, save);
    EditorState.SaveFailed = false;
    m_savedAsUnicode = widens;
    markSaved();
    // A message left by an earlier attempt no longer holds.
    showSaveNote();
}

// Said once, by the save that changes the paper's form.
void TMakerForm::showSaveNote() {
    if (m_savedAsUnicode) {
        setStatus(text(kSavedAsUnicode));
    } else {
        ClearStatus();
    }
}

void TMakerForm::NextBtnClick() {
    TApplication::guard([this] {
        if (!correctAnswerMatches()) {
            setStatus(text(kNoAnswerMatches));
            return;
        }
        NextQuestion();
    });
}

void TMakerForm::NextQuestion() {
    SaveQuestion();
    if (EditorState.SaveFailed) {
        return;
    }
    EditorState.SectionName = NextSection();
    showQuestionNumber();
    if (EditorState.ExistingQuestions < EditorState.QuestionNumber) {
        EditorState.EditingExisting = false;
    }
    if (EditorState.EditingExisting) {
        LoadQuestion();
    } else {
        ClearQuestionFields();
    }
    showSaveNote();
    focusFirstEdit();
}

void TMakerForm::PreviousQuestion() {
    if (EditorState.QuestionNumber < 2) {
        setStatus(text(kCannotGoBack));
        return;
    }
    if (!EditorState.EditingExisting) {
        EditorState.ExistingQuestions = EditorState.QuestionNumber - 1;
        EditorState.EditingExisting = true;
    }
    EditorState.SectionName = PreviousSection();
    showQuestionNumber();
    LoadQuestion();
    ClearStatus();
    focusFirstEdit();
}

std::string TMakerForm::NextSection() {
    ++EditorState.QuestionNumber;
    return SectionNameOf(EditorState.QuestionNumber);
}

std::string TMakerForm::PreviousSection() {
    --EditorState.QuestionNumber;
    return SectionNameOf(EditorState.QuestionNumber);
}
