// The settings file of the quiz program: three lines beside the program (custom text Y or N,
// custom sounds Y or N, seconds per question), read when the setup window is created and
// written when the program ends through the setup or result window.
#include "quiz/TeachersForm.h"

#include "quiz/QuizState.h"

#include "common/AnsiText.h"
#include "ini/IntegerText.h"
#include "app/ProgramDirectory.h"
#include "files/SafeFile.h"
#include "widgets/TSpinEdit.h"
#include "files/TextFile.h"

#include <QAction>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr char kSettingsName[] = "settings.dat";
constexpr std::size_t kTakenPerLine = 5;
constexpr int32_t kShortestLimit = 15;
constexpr int32_t kLongestLimit = 30;
constexpr int32_t kDefaultLimit = 30;

using SettingsLines = std::array<std::string, 3>;

QString settingsPath() {
    return ProgramDirectory() + QLatin1StringView(kSettingsName);
}

SettingsLines readLines(const QString& path) {
    SettingsLines lines;
    std::vector<std::string> read;
    TextFile::readLines(AnsiText::pathBytes(path), lines.size(), kTakenPerLine, read);
    std::copy(read.begin(), read.end(), lines.begin());
    return lines;
}

bool isYes(const std::string& line) {
    return line == "Y" || line == "y";
}

int32_t timeLimitOf(const std::string& line) {
    int32_t value = 0;
    if (TryTextToInt32(line, value) && value >= kShortestLimit && value <= kLongestLimit) {
        return value;
    }
    return kDefaultLimit;
}

const char* yesOrNo(const QAction* item) {
    return item->isChecked() ? "Y" : "N";
}

}  // namespace

void TTeachersForm::LoadSettings() {
    const QString path = settingsPath();
    SettingsLines lines;
    // Only a plain file is opened: a folder or a pipe of that name counts as missing. The
    // path goes to the system as bytes, so a program folder of any name is found.
    struct stat status {};
    if (stat(AnsiText::pathBytes(path).c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        lines = readLines(path);
    }
    QuizSettings.CustomTextOn = isYes(lines[0]);
    UseCustomText->setChecked(QuizSettings.CustomTextOn);
    QuizSettings.CustomSoundsOn = isYes(lines[1]);
    UseCustomSounds->setChecked(QuizSettings.CustomSoundsOn);
    TimeSelect->setValue(timeLimitOf(lines[2]));
}

void TTeachersForm::SaveSettings() {
    if (!SettingsWritable()) {
        return;
    }
    const std::string content = std::string(yesOrNo(UseCustomText)) + "\r\n" +
                                yesOrNo(UseCustomSounds) + "\r\n" +
                                std::to_string(TimeSelect->value()) + "\r\n";
    // Replaced crash-safely where a new file can keep the old one's owner, group and links
    // (else written in place); a failure is not reported.
    SafeFile::replace(AnsiText::pathBytes(settingsPath()), content);
}

bool TTeachersForm::SettingsWritable() {
    return SafeFile::mayWrite(AnsiText::pathBytes(settingsPath()));
}

void TTeachersForm::UseCustomTextClick() {
    QuizSettings.CustomTextOn = !UseCustomText->isChecked();
    UseCustomText->setChecked(QuizSettings.CustomTextOn);
}

void TTeachersForm::UseCustomSoundsClick() {
    QuizSettings.CustomSoundsOn = !UseCustomSounds->isChecked();
    UseCustomSounds->setChecked(QuizSettings.CustomSoundsOn);
}
