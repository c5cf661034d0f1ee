#pragma once

#include "help/hh/HtmlHelpCommands.h"

#include <cstdint>

class QWidget;

// The entry point of the help viewer, found and loaded when the program starts and
// released when it ends. The viewer is a library beside the program; when it is missing
// or broken the entry point stays null.

// (caller window or null for the desktop, file path or null, command, data). The file path
// is in the file system's encoding. The display commands give the help window.
using THtmlHelpA = QWidget* (*)(QWidget* caller, const char* file, unsigned command,
                                uintptr_t data);

// Null while no viewer is loaded.
extern THtmlHelpA HtmlHelpA;

// The caller that gives a help window no owner among the program's windows.
inline QWidget* GetDesktopWindow() {
    return nullptr;
}

// The file name of the viewer library, looked up in the program's folder.
inline constexpr const char* HelpViewerFileName = "libVezuHelp.so";

// At start, before any window exists.
void HtmlHelpLoad();
// At the end, after the windows are destroyed.
void HtmlHelpUnload();
