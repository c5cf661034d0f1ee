#pragma once

#include <QString>

// The help commands of the setup window. They work on QuizState's HelpFilePath and
// HelpOpened.

// Each time the setup window is shown: the help path is set and HelpOpened cleared.
void HelpSetupShown();
// Help, Contents and Help, Index. Without a help viewer they say so in a message.
void HelpDisplayContents();
void HelpDisplayIndex();
// When the setup window is destroyed: closes the help windows if help was opened.
void HelpSetupDestroyed();

// The message shown when the help viewer could not be loaded at start-up.
QString HelpUnavailableText();
