#pragma once

#include "results/AttemptRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A record as one line of a log: tab-separated escaped fields ending in a checksum, so
// that a torn or altered line is never taken for a record.
namespace Results {

inline constexpr char kLineTag[] = "VZR1";
// Longer lines are never records (149 + 59 characters a question, a few thousand questions).
inline constexpr std::size_t kMaxLineBytes = 4u << 20;

// The record as a line, its '\n' included.
std::string formatRecord(const AttemptRecord& record);
// The record of a line (without its '\n'), or none when the line is not a whole record.
std::optional<AttemptRecord> parseRecord(std::string_view line);

uint32_t crc32(std::string_view bytes);

}  // namespace Results
