#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them: CR LF line ends, a field quoted when it
// holds a comma, a quote, a CR or an LF, its quotes doubled.
namespace Results {

// UTF-8's byte order mark, by which spreadsheets know the file's encoding.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

std::string csvField(std::string_view text);
std::string csvRow(const std::vector<std::string>& fields);

}  // namespace Results
