#include "Help.h"

#include "QuizState.h"

#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "app/TApplication.h"
#include "hh/hh.h"

namespace {

void displayHelp(unsigned command) {
    if (HtmlHelpA == nullptr) {
        MessageBox::show(QApplication::activeWindow(), HelpUnavailableText(), TApplication::title(),
                         MessageBox::Icon::Warning);
        return;
    }
    // The desktop is the caller, so the help window stays open while the setup window hides.
    // The path's own bytes: a program folder whose name is not UTF-8 keeps its name.
    HtmlHelpA(GetDesktopWindow(), PathName::toBytes(QuizState.HelpFilePath).c_str(), command, 0);
    QuizState.HelpOpened = true;
}

}  // namespace

QString HelpUnavailableText() {
    return QString(
               "Help cannot be shown: the help viewer \"%1\" was not found beside the "
               "program, or it could not be loaded.")
        .arg(ProgramDirectory() + HelpViewerFileName);
}

void HelpSetupShown() {
    QuizState.HelpFilePath = ProgramDirectory() + "help.chm";
    QuizState.HelpOpened = false;
}

void HelpDisplayContents() {
    displayHelp(HH_DISPLAY_TOC);
}

void HelpDisplayIndex() {
    displayHelp(HH_DISPLAY_INDEX);
}

void HelpSetupDestroyed() {
    if (QuizState.HelpOpened && HtmlHelpA != nullptr) {
        HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
    }
}
