#pragma once

#include "common/QuestionPaper.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Aiken, the plain-text format of multiple-choice questions that learning platforms read and
// write: a question on one line, its options "A) text" (or "A. text") one a line, then
// "ANSWER: A"; blank lines between questions. A paper question has exactly four options and
// stores the right one's text, so every question that cannot become one is reported, never
// changed to fit.
namespace Aiken {

// A report's text as the windows translate it: its English form, marked for the translation
// tools in the context "Aiken", with "%1" and "%2" standing for its values (texts of the
// file, letters, numbers) in that order.
struct Wording {
    const char* form = "";
    std::vector<std::string> values;
    std::string english() const;  // the form with its values put in
};

// Why one line of an Aiken file gave no paper question; reason is plain English.
struct Problem {
    Problem(std::size_t atLine, std::string english, Wording toTranslate = {})
        : line(atLine), reason(std::move(english)), wording(std::move(toTranslate)) {}

    std::size_t line;  // from 1
    std::string reason;
    Wording wording;  // the reason, to translate
    bool operator==(const Problem& other) const {
        return line == other.line && reason == other.reason;
    }
};

struct ImportResult {
    QuestionPaper paper;            // the questions that can be taken, in their order
    std::vector<Problem> problems;  // in line order
    // Lines read otherwise than they stand, as Moodle reads them, in line order: a line of
    // one character skipped, what follows an ANSWER's letter ignored.
    std::vector<Problem> notes;
    // Not 0: the file was read as Windows-1252 because this line is not UTF-8, although the
    // file holds UTF-8 characters elsewhere, which then read as other characters.
    std::size_t damagedUtf8Line = 0;
};

// Reads a whole Aiken file as Moodle reads it: UTF-8 (a byte order mark is skipped) or, when the
// bytes are not UTF-8, Windows-1252. Lines end in LF, CR LF or CR.
ImportResult FromAiken(std::string_view file, const std::string& topic);

// A paper's topic from the name of the file it came from: the name without folder and
// extension, blanks at the ends dropped, cut to the topic's limit. The name's bytes are
// UTF-8 or, failing that, Windows-1252; characters the paper cannot hold become "?".
std::string TopicFromFileName(std::string_view path);

// Why a paper question was left out of an Aiken file.
struct LeftOut {
    LeftOut(int32_t number, std::string english, Wording toTranslate = {})
        : question(number), reason(std::move(english)), wording(std::move(toTranslate)) {}

    int32_t question;  // its number in the paper
    std::string reason;
    Wording wording;  // the reason, to translate
    bool operator==(const LeftOut& other) const {
        return question == other.question && reason == other.reason;
    }
};

struct ExportResult {
    std::string text;  // UTF-8, CR LF line ends
    int32_t written = 0;
    std::vector<LeftOut> leftOut;
};

// The paper's questions as Aiken, options lettered A to D, the ANSWER the letter of the first
// answer equal to Correct. A question that Moodle would read back otherwise is left out.
ExportResult ToAiken(const QuestionPaper& paper);

// A question left out for this reason.
LeftOut leftOutFor(int32_t question, Wording wording);

}  // namespace Aiken
