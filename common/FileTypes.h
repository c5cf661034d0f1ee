#pragma once

#include <QString>

#include <string>

// Registration of the paper file type with the desktop, shared by both programs.

// Writes ".<fileType>" and the edit command naming programPath, then tells the desktop.
void RegisterEditVerb(const std::string& fileType, const std::string& programPath);
// Writes ".<fileType>" and the open command naming programPath, then tells the desktop.
void RegisterOpenVerb(const std::string& fileType, const std::string& programPath);

// The programs the commands name for a running program: the program itself for editing, and
// the quiz program in its folder for opening.
struct RegisteredPrograms {
    std::string edit;
    std::string open;
};
RegisteredPrograms ProgramsNamedFor(const QString& runningProgram);

// What both programs' Register File Types command does: the edit command names the running
// program, the open command the quiz program in the running program's folder.
void RegisterPaperFileTypes();

// The file name of the quiz program on this platform.
inline constexpr char kQuizProgramFileName[] = "Vezu";
