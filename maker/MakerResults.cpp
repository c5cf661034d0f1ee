// File, Results: the results of the open paper.
#include "maker/Maker.h"

#include "maker/EditorState.h"
#include "maker/ResultsForm.h"

#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

constexpr char kNoPaper[] = QT_TRANSLATE_NOOP("TMakerForm", "Open a paper to see its results");

}  // namespace

void TMakerForm::ResultsMMClick() {
    if (EditorState.PaperPath.isEmpty()) {
        StatusBar1->showMessage(tr(kNoPaper));
        return;
    }
    if (m_results == nullptr) {
        m_results = new TResultsForm(this);
    }
    m_results->OpenPaper(EditorState.PaperPath);
    m_results->show();
    m_results->raise();
    m_results->activateWindow();
}
