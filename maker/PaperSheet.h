#pragma once

#include "common/QuestionPaper.h"

#include <QString>

#include <memory>

class QTextDocument;

// A paper as it goes on paper: a test sheet (the topic, then each question numbered from 1
// with its answers lettered A to D) and, on a page of its own, the answer key (each number
// with the letter and text of its correct answer: the first answer equal to it).
namespace PaperSheet {

// The letter of the question's correct answer, or 0 when it equals none of the answers.
char correctLetter(const QuestionRecord& question);

QString html(const QuestionPaper& paper);
std::unique_ptr<QTextDocument> document(const QuestionPaper& paper);

}  // namespace PaperSheet
