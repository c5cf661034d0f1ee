#pragma once

#include <QString>

// The help commands of a program's setup window, on the path of its help file and its record
// of whether help was opened (the quiz program keeps both in QuizState).

// Each time the setup window is shown: the path is set and helpOpened cleared.
void HelpSetupShown(QString& helpFilePath, bool& helpOpened);
// Help, Contents and Help, Index. Without a help viewer they say so in a message.
void HelpDisplayContents(const QString& helpFilePath, bool& helpOpened);
void HelpDisplayIndex(const QString& helpFilePath, bool& helpOpened);
// When the setup window is destroyed: closes the help windows if help was opened.
void HelpSetupDestroyed(bool helpOpened);

// The message shown when the help viewer could not be loaded at start-up.
QString HelpUnavailableText();
