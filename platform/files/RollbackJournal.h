#pragma once

#include <string>
#include <string_view>

// The rollback journal of a write in place: before the first byte of the file changes, the
// old length and the old bytes from the first changed offset on are written beside it
// (".NAME.vezu-journal") and flushed; the journal is removed once the new content is
// flushed. A journal found later is stale (only the holder of the file's lock writes one)
// and is rolled back, so a kill, a power cut or a full disk leaves the old file or the new.
//
// The journal: "VEZU-JOURNAL 1\n", then four 64-bit little-endian numbers (old length,
// offset, count of old bytes, FNV-1a hash of the three numbers and the bytes), then the
// bytes. One that does not check out was cut short before the file was changed, and is
// only removed.
namespace RollbackJournal {

// Writes the content into the open file in place, crash-safe as above. The space the new
// content needs is reserved before a byte changes. False when anything failed; the file is
// then as it was.
bool writeInPlace(int fd, const std::string& target, std::string_view content);

// Whether the file has a journal beside it.
bool present(const std::string& target);

// Rolls a stale journal back (the caller holds the file's lock). False when a journal is
// there and could not be rolled back.
bool recover(const std::string& target);

}  // namespace RollbackJournal
