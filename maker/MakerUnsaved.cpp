// Edits not yet saved: the question asked before they would be lost, and where typing goes.
#include "maker/Maker.h"

#include "maker/EditorState.h"
#include "app/MessageBox.h"
#include "app/TApplication.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

QStringList TMakerForm::fieldTexts() const {
    QStringList texts;
    for (const QLineEdit* edit : paperEdits()) {
        texts << edit->text();
    }
    return texts;
}

void TMakerForm::markSaved() {
    m_savedTexts = fieldTexts();
}

bool TMakerForm::hasUnsavedEdits() const {
    return PaperFile && fieldTexts() != m_savedTexts;
}

// Yes saves as Save does and ends only when the save succeeded; No drops the edits.
bool TMakerForm::mayEnd() {
    if (!hasUnsavedEdits()) {
        return true;
    }
    const QString text = tr("Save the changes to question %1?").arg(EditorState.QuestionNumber);
    switch (MessageBox::ask(this, text, kCaption)) {
        case MessageBox::Answer::Yes:
            // A write that fails is reported here and keeps the window.
            TApplication::guard([this] { SaveQuestion(); });
            return !EditorState.SaveFailed;
        case MessageBox::Answer::No:
            return true;
        case MessageBox::Answer::Cancel:
            break;
    }
    return false;
}

// The first keystroke after New, Open, Next and Back goes into the question.
void TMakerForm::focusFirstEdit() {
    QuestionEd->setFocus(Qt::OtherFocusReason);
}
