// Any bytes as an Aiken file: what is imported is a paper question the editor could have
// saved, and exporting it and importing that again gives the same questions, unreported.
#include "common/Aiken.h"
#include "common/AikenText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkQuestion(const QuestionRecord& q) {
    check(AikenText::fitsOneLine(q.Question.str()));
    check(AikenText::kindOf(q.Question.str()) == AikenText::Kind::Question);
    int matches = 0;
    for (int k = 1; k <= 4; ++k) {
        check(AikenText::fitsOneLine(q.answer(k).str()));
        check(!AikenText::quoted(q.answer(k).str()));
        matches += q.answer(k).str() == q.Correct.str();
    }
    check(matches == 1);
    check(!AikenText::quoted(q.Question.str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const Aiken::ImportResult imported = Aiken::FromAiken(file, "Topic");
    check(imported.paper.QuestionCount == static_cast<int32_t>(imported.paper.Questions.size()));
    std::size_t lastLine = 0;
    for (const Aiken::Problem& problem : imported.problems) {
        check(problem.line >= 1 && problem.line <= size && problem.line >= lastLine);
        lastLine = problem.line;
    }
    for (const QuestionRecord& q : imported.paper.Questions) {
        checkQuestion(q);
    }
    const Aiken::ExportResult exported = Aiken::ToAiken(imported.paper);
    check(exported.leftOut.empty());
    check(AikenText::isUtf8(exported.text));
    const Aiken::ImportResult again = Aiken::FromAiken(exported.text, "Topic");
    check(again.problems.empty());
    check(again.paper.Questions == imported.paper.Questions);
    return 0;
}
