#pragma once

#include "files/SafeFile.h"

#include <cstddef>
#include <string>

// Reading a file in one state: one open, one pass, never a mix of two writes. A file
// replaced by a rename is one state by itself; for a file written in place the reader
// shares the local lock the writer holds alone, and reads again when a rollback journal was
// there before or after its read or the file changed while it read. A stale journal (its
// writer gone) is rolled back first. Files larger than SafeFile::kMaxFileBytes fail.
namespace StableRead {

SafeFile::ReadResult read(const std::string& path, std::string& text);

// Takes a file's bytes a part at a time (see scan).
class Consumer {
public:
    virtual ~Consumer() = default;
    // Room for at least n more bytes.
    virtual char* room(std::size_t n) = 0;
    // n more bytes were put in the room; end: the file has no more. True once no more bytes
    // are needed.
    virtual bool take(std::size_t n, bool end) = 0;
    // What was taken is forgotten: the file is read again from its first byte.
    virtual void restart() = 0;
};

// The most read at once: small enough to stay in the processor's cache while it is searched.
inline constexpr std::size_t kChunkBytes = 128u << 10;

// Reads the file as read does, but a part at a time (a page first, then chunkBytes at a
// time), handed to the consumer, and stops reading when the consumer needs no more. Ok only
// when what the consumer took was read from one state of the file (it is restarted
// otherwise); then it has taken the whole file or said that it needs no more.
SafeFile::ReadResult scan(const std::string& path, Consumer& consumer,
                          std::size_t chunkBytes = kChunkBytes);

}  // namespace StableRead
