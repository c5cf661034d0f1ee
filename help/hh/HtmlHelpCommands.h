#pragma once

// The commands of the help viewer's entry point, shared by the program and the viewer.
inline constexpr unsigned HH_DISPLAY_TOC = 1;
inline constexpr unsigned HH_DISPLAY_INDEX = 2;
inline constexpr unsigned HH_CLOSE_ALL = 18;
// Destroys every help window; the library is released only after it.
inline constexpr unsigned HH_UNINITIALIZE = 29;
