#pragma once

#include "common/QuestionPaper.h"

#include <QString>

#include <cstdint>
#include <string>

// The editor's process-wide state: one instance for the whole run, not tied to a paper.
// Texts from papers are Windows-1252 bytes.
struct EditorStateRecord {
    QString PaperPath;
    int32_t QuestionNumber = 1;
    std::string SectionName = "Q1";
    int32_t ExistingQuestions = 0;
    bool EditingExisting = false;
    bool SaveFailed = true;
    // The texts last read from a paper: the defaults of the next reads.
    TopicText PaperTopic;
    QuestionRecord CurrentQuestion;
};

extern EditorStateRecord EditorState;
