// The settings file of the quiz program: three lines (custom text Y or N, custom sounds Y or
// N, seconds per question) beside the program, or in the user's configuration folder where
// the program folder is read-only (UserFiles), read when the setup window is created and
// written when the program ends through the setup or result window.
#include "quiz/TeachersForm.h"

#include "quiz/QuizState.h"

#include "common/AnsiText.h"
#include "ini/IntegerText.h"
#include "files/SafeFile.h"
#include "quiz/UserFiles.h"
#include "app/PathName.h"
#include "widgets/TSpinEdit.h"
#include "files/TextFile.h"

#include <QAction>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::size_t kTakenPerLine = 5;
constexpr int32_t kShortestLimit = 15;
constexpr int32_t kLongestLimit = 30;
constexpr int32_t kDefaultLimit = 30;

using SettingsLines = std::array<std::string, 3>;

// A settings file that its user may write in a folder that user may not: no new file can be
// made beside it, so its content is written over the old.
bool writeInPlace(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(fd) == 0 && written;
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

constexpr char kChoicesName[] = "vezu.conf";
constexpr char kShuffleKey[] = "Quiz/Shuffle";

QString choicesPath() {
    return PathName::display(UserFiles::configFolder() + QLatin1StringView(kChoicesName));
}

const char* yesOrNo(const QAction* item) {
    return item->isChecked() ? "Y" : "N";
}

}  // namespace

void TTeachersForm::LoadSettings() {
    const QString path = UserFiles::settingsToRead();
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
    const QString path = UserFiles::settingsToWrite();
    const std::string bytes = AnsiText::pathBytes(path);
    if (!SafeFile::replace(bytes, content) && UserFiles::writtenInPlace(path)) {
        writeInPlace(bytes, content);
    }
}

bool TTeachersForm::SettingsWritable() {
    const QString path = UserFiles::settingsToWrite();
    if (UserFiles::writtenInPlace(path)) {
        return true;  // settingsToWrite gives it only when the file may be written
    }
    // The user's own file comes with its folder on the first save.
    if (path.startsWith(UserFiles::configFolder()) && !UserFiles::makeConfigFolder()) {
        return false;
    }
    return SafeFile::mayWrite(AnsiText::pathBytes(path));
}

void TTeachersForm::UseCustomTextClick() {
    QuizSettings.CustomTextOn = !UseCustomText->isChecked();
    UseCustomText->setChecked(QuizSettings.CustomTextOn);
}

void TTeachersForm::UseCustomSoundsClick() {
    QuizSettings.CustomSoundsOn = !UseCustomSounds->isChecked();
    UseCustomSounds->setChecked(QuizSettings.CustomSoundsOn);
}

void TTeachersForm::ShuffleQuestionsClick() {
    QuizSettings.ShuffleOn = !ShuffleQuestions->isChecked();
    ShuffleQuestions->setChecked(QuizSettings.ShuffleOn);
    SaveUserChoices();
}

void TTeachersForm::LoadUserChoices() {
    const QSettings choices(choicesPath(), QSettings::IniFormat);
    QuizSettings.ShuffleOn = choices.value(kShuffleKey, false).toBool();
    ShuffleQuestions->setChecked(QuizSettings.ShuffleOn);
}

// Kept as soon as it changes, however the program then ends; a folder that cannot be made
// or written keeps nothing and says nothing.
void TTeachersForm::SaveUserChoices() {
    if (UserFiles::makeConfigFolder()) {
        QSettings choices(choicesPath(), QSettings::IniFormat);
        choices.setValue(kShuffleKey, QuizSettings.ShuffleOn);
    }
}
