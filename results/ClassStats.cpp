#include "results/ClassStats.h"

#include <cmath>
#include <limits>
#include <map>

namespace Results {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const AnswerRecord* answerTo(const AttemptRecord& attempt, int32_t number) {
    for (const AnswerRecord& answer : attempt.answers) {
        if (answer.number == number) {
            return &answer;
        }
    }
    return nullptr;
}

int rightCount(const AttemptRecord& attempt) {
    int right = 0;
    for (const AnswerRecord& answer : attempt.answers) {
        right += answer.right ? 1 : 0;
    }
    return right;
}

std::string textOf(const std::vector<std::string>& questions, int32_t number) {
    return number >= 1 && static_cast<std::size_t>(number) <= questions.size()
               ? questions[static_cast<std::size_t>(number) - 1]
               : std::string();
}

void fillCommonWrong(const std::map<std::string, int>& wrong, QuestionStats& stats) {
    for (const auto& [text, count] : wrong) {
        if (count > stats.commonWrongCount) {
            stats.commonWrong = text;
            stats.commonWrongCount = count;
        }
    }
}

QuestionStats statsOf(const std::vector<AttemptRecord>& attempts, int32_t number,
                      const std::string& text) {
    QuestionStats stats;
    stats.number = number;
    stats.question = text;
    std::vector<double> item;
    std::vector<double> rest;
    std::map<std::string, int> wrong;
    double seconds = 0;
    for (const AttemptRecord& attempt : attempts) {
        const AnswerRecord* answer = answerTo(attempt, number);
        if (answer == nullptr) {
            continue;
        }
        if (answer->question != text) {
            ++stats.changed;
            continue;
        }
        ++stats.attempts;
        stats.right += answer->right ? 1 : 0;
        stats.timeOuts += answer->timedOut ? 1 : 0;
        seconds += static_cast<double>(answer->millis) / 1000.0;
        if (!answer->right && answer->chosenIndex != 0) {
            ++wrong[answer->chosen];
        }
        item.push_back(answer->right ? 1 : 0);
        rest.push_back(rightCount(attempt) - (answer->right ? 1 : 0));
    }
    stats.facility = stats.attempts ? static_cast<double>(stats.right) / stats.attempts : kNaN;
    stats.meanSeconds = stats.attempts ? seconds / stats.attempts : kNaN;
    stats.discrimination = correlation(item, rest);
    fillCommonWrong(wrong, stats);
    return stats;
}

}  // namespace

double correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    if (x.size() != y.size() || x.size() < 2) {
        return kNaN;
    }
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / n, my = sy / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    if (sxx <= 0 || syy <= 0) {
        return kNaN;
    }
    return sxy / std::sqrt(sxx * syy);
}

std::vector<QuestionStats> questionStats(const std::vector<AttemptRecord>& attempts,
                                         const std::vector<std::string>& questions) {
    std::vector<QuestionStats> all;
    for (std::size_t k = 0; k < questions.size(); ++k) {
        all.push_back(statsOf(attempts, static_cast<int32_t>(k + 1), questions[k]));
    }
    return all;
}

bool attemptChanged(const AttemptRecord& attempt, const std::vector<std::string>& questions) {
    for (const AnswerRecord& answer : attempt.answers) {
        if (answer.question != textOf(questions, answer.number)) {
            return true;
        }
    }
    return false;
}

bool recordOfPaper(const AttemptRecord& record, const std::string& paperPath,
                   const std::string& topic) {
    return paperFileName(record.paperPath) == paperFileName(paperPath) && record.topic == topic;
}

}  // namespace Results
