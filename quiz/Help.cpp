#include "Help.h"

#include "QuizState.h"

#include "ProgramDirectory.h"

void HelpSetupShown() {
    QuizState.HelpFilePath = ProgramDirectory() + "help.chm";
    QuizState.HelpOpened = false;
}

void HelpDisplayContents() { QuizState.HelpOpened = true; }

void HelpDisplayIndex() { QuizState.HelpOpened = true; }

void HelpSetupDestroyed() {}
