#include "quiz/FeedbackMedia.h"

#include "common/AnsiText.h"
#include "quiz/Output.h"
#include "app/PathName.h"
#include "quiz/QuizState.h"
#include "quiz/FittedText.h"
#include "quiz/UserFiles.h"
#include "sound/Sound.h"
#include "sound/SoundPulse.h"
#include "files/TextFile.h"

#include <QCoreApplication>
#include <QLabel>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr char kMessagesFile[] = "Messages.dat";
constexpr char kBuiltInFolder[] = ":/sounds";
constexpr std::size_t kMessageLines = 5;
constexpr std::size_t kMessageShown = 23;

struct BandMedia {
    const char* message;
    const char* soundFile;
    const char* builtInSound;  // empty: the band has no built-in sound
};

// In band order: Brilliant, Good, Fair, NotBad, TryAgain.
// The messages are translated where they are shown (context "ResultMessage").
constexpr BandMedia kBands[] = {
    {QT_TRANSLATE_NOOP("ResultMessage", "Brilliant!"), "Brilliant.wav", "clap"},
    {QT_TRANSLATE_NOOP("ResultMessage", "Good!"), "Good.wav", ""},
    {QT_TRANSLATE_NOOP("ResultMessage", "Fair!"), "Fair.wav", ""},
    {QT_TRANSLATE_NOOP("ResultMessage", "Not too bad!"), "NotBad.wav", ""},
    {QT_TRANSLATE_NOOP("ResultMessage", "Read the book again"), "TryAgain.wav", "read"}};

const BandMedia& mediaOf(ScoreBand band) {
    return kBands[static_cast<int>(band)];
}

// A custom file counts only when it is a file, not a folder or a device. Looked up by the
// path's own bytes, so that a program folder whose name is not UTF-8 finds its files.
bool present(const char* fileName) {
    struct stat status {};
    return stat(PathName::toBytes(UserFiles::customFile(QString::fromLatin1(fileName))).c_str(),
                &status) == 0 &&
           S_ISREG(status.st_mode);
}

bool answerFilesPresent() {
    return present("Correct.wav") && present("Wrong.wav");
}

bool bandFilesPresent() {
    for (const BandMedia& media : kBands) {
        if (!present(media.soundFile)) {
            return false;
        }
    }
    return true;
}

// The five message lines, cut to what is shown; false unless all five are there and
// none is empty.
bool readMessages(std::vector<std::string>& lines) {
    if (!TextFile::readLines(
            AnsiText::pathBytes(UserFiles::customFile(QLatin1StringView(kMessagesFile))),
            kMessageLines, kMessageShown, lines) ||
        lines.size() < kMessageLines) {
        return false;
    }
    for (const std::string& line : lines) {
        if (line.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void InitSound() {
    Sound::setBackend(std::make_unique<PulseSoundBackend>());
    LoadBuiltInSounds();
    // The sounds go while the application still exists, not among the static objects.
    qAddPostRoutine([] { Sound::setBackend(nullptr); });
}

void LoadBuiltInSounds() {
    // The sounds live in this static library; naming the resource keeps them linked in.
    Q_INIT_RESOURCE(Sounds);
    Sound::loadBuiltIns(QLatin1StringView(kBuiltInFolder));
}

void PlayResourceSound(const QString& name) {
    Sound::playBuiltIn(name);
}

void PlaySoundFile(const QString& fileName) {
    Sound::playFile(UserFiles::customFile(fileName));
}

void PlayAnswerSound(const QString& outcome) {
    const bool right = outcome.toLower() == u"correct"_s;
    if (QuizSettings.CustomSoundsOn && answerFilesPresent()) {
        PlaySoundFile(right ? u"Correct.wav"_s : u"Wrong.wav"_s);
    } else {
        PlayResourceSound(right ? u"correct"_s : u"wrong"_s);
    }
}

bool MessagesFileValid() {
    std::vector<std::string> lines;
    return readMessages(lines);
}

QString ResultMessage(ScoreBand band) {
    if (QuizSettings.CustomTextOn && present(kMessagesFile) && MessagesFileValid()) {
        // Read again from the start: the file may have changed since it was tested, and a
        // file that no longer reads whole falls back like an invalid one.
        std::vector<std::string> lines;
        if (readMessages(lines)) {
            return AnsiText::toQString(lines[static_cast<int>(band)]);
        }
    }
    return QCoreApplication::translate("ResultMessage", mediaOf(band).message);
}

void ShowResultMessage(ScoreBand band) {
    if (QuizState.OutputForm) {
        FittedText::showLine(QuizState.OutputForm->MessageLbl, ResultMessage(band));
    }
}

void PlayResultSound(ScoreBand band) {
    const BandMedia& media = mediaOf(band);
    if (QuizSettings.CustomSoundsOn && bandFilesPresent()) {
        PlaySoundFile(QLatin1StringView(media.soundFile));
    } else if (media.builtInSound[0] != '\0') {
        PlayResourceSound(QLatin1StringView(media.builtInSound));
    }
}
