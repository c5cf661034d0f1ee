#pragma once

#include "results/AttemptRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// Figures of one paper over a class's attempts. A question whose text has changed since an
// attempt was made is left out of that question's figures for that attempt.
namespace Results {

struct QuestionStats {
    int32_t number = 0;
    std::string question;  // the paper's current text
    int attempts = 0;      // answers to the question as it stands
    int changed = 0;       // answers given when the question read otherwise
    int right = 0;
    double facility = 0;        // right / attempts; NaN without attempts
    double discrimination = 0;  // item to rest correlation; NaN where it is not defined
    int timeOuts = 0;
    double meanSeconds = 0;   // NaN without attempts
    std::string commonWrong;  // the wrong answer chosen most often; empty when none
    int commonWrongCount = 0;
};

// The question texts of the paper as it stands, question 1 first.
std::vector<QuestionStats> questionStats(const std::vector<AttemptRecord>& attempts,
                                         const std::vector<std::string>& questions);

// Whether an attempt was answered to a question that read otherwise than it does now.
bool attemptChanged(const AttemptRecord& attempt, const std::vector<std::string>& questions);

// Pearson's correlation of two series of equal length; NaN when either has no spread.
double correlation(const std::vector<double>& x, const std::vector<double>& y);

// Records belong to a paper when they name a paper of the same file name and topic.
bool recordOfPaper(const AttemptRecord& record, const std::string& paperPath,
                   const std::string& topic);

}  // namespace Results
