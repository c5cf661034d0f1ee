#pragma once

#include "maker/Maker.h"

#include <QStringList>

#include <memory>

inline constexpr QLatin1StringView kEditorTitle{"Vezu - Tallowick"};

// Program start: the application title, then the one window, which opens the paper named
// by the first argument after the program (the command line with the program first, each
// argument byte for byte as PathName::arguments gives it).
std::unique_ptr<TMakerForm> StartEditor(const QStringList& arguments);
