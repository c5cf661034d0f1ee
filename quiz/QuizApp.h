#pragma once

#include <QStringList>

#include <functional>

// The start-up of the quiz program, shared by main and the tests, so that tests build the
// windows exactly as the program does.

// Sets the application title "Vezu Reader", creates the four windows into QuizState in this
// order: setup window (which loads the settings and takes the paper from the command line),
// quiz window, result window, About box; then shows the setup window, the only one visible.
// arguments is the command line with the program first, as QCoreApplication::arguments()
// gives it; arguments[1], if present, is the paper to preselect.
// The program ends only when one of its windows tells it (QCoreApplication::exit).
void CreateQuizWindows(const QStringList& arguments);

// The program's start: the same windows in the same order, but only the setup window before
// the first frame. It is created (settings read, command-line paper taken) and shown; the
// quiz window, result window and About box follow, in that order, right after its first
// frame, and then afterFirstFrame runs. Should any input or close request reach the program
// before then, the three are created first, so no user ever meets a window that is missing.
void StartQuizWindows(const QStringList& arguments, std::function<void()> afterFirstFrame);

// The folder the setup window lists first: that of the paper on the command line (arguments
// as above) when it names a file, otherwise the current folder. main reads it ahead
// (FolderEntries::ReadAhead) while the application starts.
QString FirstFolderShown(const QStringList& arguments);

// Creates the quiz window, result window and About box (in that order, hidden) unless they
// already exist.
void CreateHiddenQuizWindows();

// Destroys the four windows, the last created first, and empties their QuizState fields.
// The setup window's FormDestroy runs here, so call it before HtmlHelpUnload().
void DestroyQuizWindows();

class QWidget;

// Runs work once, right after the window has drawn its first frame (or, should it never be
// drawn, a quarter of a second after this call), so that start-up work that the first
// frame does not need comes after it. The window must outlive the call.
void AfterFirstFrame(QWidget* window, std::function<void()> work);
