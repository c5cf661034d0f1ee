#pragma once

#include "common/QuestionPaper.h"

#include <QString>

#include <cstdint>
#include <string>

class TTeachersForm;
class TStudentsForm;
class TOutputForm;
class TAboutBox;

// The quiz program's process-wide state: one instance for the whole run, never reset whole.
// Texts from papers are Windows-1252 bytes.
struct QuizStateRecord {
    TTeachersForm* TeachersForm = nullptr;
    TStudentsForm* StudentsForm = nullptr;
    TOutputForm* OutputForm = nullptr;
    TAboutBox* AboutBox = nullptr;

    QString PaperPath;
    TopicText PaperTopic;
    int32_t QuestionCount = 0;
    int32_t SecondsLeft = 0;
    int32_t QuestionNumber = 0;
    std::string SectionName;
    QuestionRecord CurrentQuestion;
    std::string ChosenAnswer;
    int32_t Score = 0;
    double Percentage = 0;

    // Help: the path of "help.chm", and whether help was opened since the setup window
    // was last shown.
    QString HelpFilePath;
    bool HelpOpened = false;
};

extern QuizStateRecord QuizState;

// The two switches of the settings; the time limit is the setup window's TimeSelect.
struct QuizSettingsRecord {
    bool CustomTextOn = false;
    bool CustomSoundsOn = false;
    // Tools, Shuffle questions and answers: kept for each user apart from settings.dat,
    // whose three lines stay as they are.
    bool ShuffleOn = false;
};

extern QuizSettingsRecord QuizSettings;
