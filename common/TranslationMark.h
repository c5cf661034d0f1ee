#pragma once

// Marks a text for the translation tools, which find the mark in the sources; the windows
// translate it where they show it. The Qt-free parts of the system mark their texts with it,
// defined as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
