#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Checking that a file's text is valid in its form, a block of bytes at a time, and noting on
// the way where its "[" characters are: a section's header is then looked for at those places
// without reading the text a second time. The widest vector steps the processor has are
// used (AVX-512 for UTF-16LE and AVX2 where it has them, else SSE2); every width gives the
// same answers.
namespace ValidScan {

// Avx512: AVX-512 steps for UTF-16LE, AVX2 steps for UTF-8.
enum class Width { Plain, Sse2, Avx2, Avx512 };

// The widest this processor runs.
Width widest();
// Every width this processor runs, plainest first.
std::vector<Width> widths();

// Offsets of "[" characters (in UTF-16LE: of "[" units), ascending.
using Brackets = std::vector<std::size_t>;

// UTF-8 from from, a sequence boundary, on: the end of the longest valid start of the bytes;
// cut tells whether the bytes end there inside a sequence that may still be well formed,
// rather than at one UTF-8 does not allow. The "[" bytes before that end are appended to
// brackets unless it is null.
std::size_t utf8(std::string_view bytes, std::size_t from, bool& cut, Brackets* brackets,
                 Width width = widest());

// UTF-16LE from from (even) on: the end of the longest valid start; invalid tells whether
// the bytes stop being valid there whatever follows (a lone surrogate), rather than in a
// pair or unit they leave unfinished. The "[" units before that end go to brackets.
std::size_t utf16(std::string_view bytes, std::size_t from, bool& invalid, Brackets* brackets,
                  Width width = widest());

}  // namespace ValidScan
