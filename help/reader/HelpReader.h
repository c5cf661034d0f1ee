#pragma once

#include "help/chm/ChmFile.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

// What the reader gave: the help file, or null and why.
using HelpReadingDone = std::function<void(std::unique_ptr<ChmFile>, ChmFile::Failure)>;

// Reads a help file through the help reader program `reader` without waiting for it: `done`
// is called once, from the event loop when the reader ends, or before this returns when the
// file or the reader is plainly missing. The reader is a child of `context` and ends with
// it. A reader that crashes, runs too long, runs out of its memory or writes a damaged
// output leaves the file damaged.
void StartHelpReading(const QString& path, const QString& reader, QObject* context,
                      HelpReadingDone done);

// Ends the readers started for `context` without calling their `done`: for a context's
// destructor, which must not be called back half destroyed.
void StopHelpReading(QObject* context);

// The same, waiting for the reader (for tools and tests; windows never wait).
std::unique_ptr<ChmFile> ReadHelpFile(const QString& path, const QString& reader,
                                      ChmFile::Failure& failure);

inline constexpr const char* HelpReaderFileName = "VezuHelpReader";

// The address space the reader gets: far beyond what reading a help file takes, so that
// only a reader gone wrong on a damaged file reaches it. Builds with AddressSanitizer, which
// maps terabytes of shadow memory, run the reader without it.
inline constexpr unsigned long long HelpReaderAddressSpace = 1ull << 30;
// Far beyond what any help file takes to read; only a reader caught in a loop reaches it.
inline constexpr int HelpReaderTimeoutMs = 15000;

// How the help reader program ends: the reading side tells a file that is no help file from
// a damaged one by it.
namespace ReaderExit {
enum Code { Done = 0, Usage = 2, NotHelp = 3, Damaged = 4 };
}
