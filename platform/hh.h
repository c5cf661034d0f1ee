#pragma once

#include <cstdint>

class QWidget;

// The entry point of the help viewer, found and loaded when the program starts and
// released when it ends.

inline constexpr unsigned HH_DISPLAY_TOC = 1;
inline constexpr unsigned HH_DISPLAY_INDEX = 2;
inline constexpr unsigned HH_CLOSE_ALL = 18;

// (caller window or null for the desktop, file path or null, command, data)
using THtmlHelpA = QWidget* (*)(QWidget* caller, const char* file, unsigned command,
                                uintptr_t data);

// Null while no viewer is loaded.
extern THtmlHelpA HtmlHelpA;

// At start, before any window exists.
void HtmlHelpLoad();
// At the end, after the windows are destroyed.
void HtmlHelpUnload();
