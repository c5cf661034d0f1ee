// Which sound and which message the program picks, built in or the teacher's own, through
// a recording sound backend.
#include "quiz/FeedbackMedia.h"
#include "MediaFixture.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "ByteNames.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Played = std::vector<QString>;

const char* const kAnswerFiles[] = {"Correct.wav", "Wrong.wav"};
const char* const kBandFiles[] = {"Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav",
                                  "TryAgain.wav"};
const ScoreBand kAllBands[] = {ScoreBand::Brilliant, ScoreBand::Good, ScoreBand::Fair,
                               ScoreBand::NotBad, ScoreBand::TryAgain};
const char* const kBuiltInMessages[] = {"Brilliant!", "Good!", "Fair!", "Not too bad!",
                                        "Read the book again"};

class FeedbackMedia : public MediaFixture {
protected:
    void writeAll() const {
        for (const char* name : kAnswerFiles) {
            write(QLatin1StringView(name), "RIFF");
        }
        for (const char* name : kBandFiles) {
            write(QLatin1StringView(name), "RIFF");
        }
    }
    void makeFolder(const char* name) const {
        ASSERT_TRUE(QDir(binPath()).mkpath(QString::fromUtf8(name)));
    }
};

TEST_F(FeedbackMedia, BuiltInSoundsAreMadeReadyOnceAtStart) {
    Sound::setBackend(nullptr);
    recorder = &RecordingSoundBackend::install();
    LoadBuiltInSounds();
    std::vector<QString> prepared;
    for (const auto& event : recorder->events()) {
        EXPECT_EQ(event.kind, RecordingSoundBackend::Kind::Prepare);
        prepared.push_back(event.what);
    }
    EXPECT_EQ(prepared, (std::vector<QString>{u":/sounds/CLAP.wav"_s, u":/sounds/CORRECT.wav"_s,
                                              u":/sounds/READ.wav"_s, u":/sounds/WRONG.wav"_s}));
    recorder->clear();
    PlayAnswerSound(u"correct"_s);
    PlayResultSound(ScoreBand::Brilliant);
    EXPECT_EQ(recorder->played(), (Played{u"built-in CORRECT"_s, u"built-in CLAP"_s}));
    EXPECT_EQ(recorder->events().size(), 2u) << "nothing more is loaded to play them";
}

TEST_F(FeedbackMedia, ResourceNamesMatchWithoutRegardToCase) {
    for (const char* name : {"clap", "CLAP", "Read", "wRoNg", "correct"}) {
        PlayResourceSound(QString::fromUtf8(name));
    }
    PlayResourceSound(u"bell"_s);
    PlayResourceSound(u""_s);
    EXPECT_EQ(recorder->played(),
              (Played{u"built-in CLAP"_s, u"built-in CLAP"_s, u"built-in READ"_s,
                      u"built-in WRONG"_s, u"built-in CORRECT"_s}));
}

TEST_F(FeedbackMedia, PlaySoundFileNamesAFileOfTheProgramsFolder) {
    QDir::setCurrent(folder.path());
    PlaySoundFile(u"Good.wav"_s);
    EXPECT_EQ(recorder->played(), Played{soundFile("Good.wav")});
}

struct AnswerCase {
    const char* name;
    bool customSounds;
    std::vector<const char*> files;
    std::vector<const char*> folders;
    const char* outcome;
    const char* expected;  // a built-in name, or a file beside the program
    bool builtIn;
};

TEST_F(FeedbackMedia, AnswerSoundForEveryCombination) {
    const AnswerCase cases[] = {
        {"off, no files, right", false, {}, {}, "correct", "CORRECT", true},
        {"off, no files, wrong", false, {}, {}, "wrong", "WRONG", true},
        {"outcome in capitals", false, {}, {}, "CORRECT", "CORRECT", true},
        {"outcome mixed case", false, {}, {}, "Correct", "CORRECT", true},
        {"any other word is wrong", false, {}, {}, "right", "WRONG", true},
        {"empty outcome is wrong", false, {}, {}, "", "WRONG", true},
        {"off with both files",
         false,
         {"Correct.wav", "Wrong.wav"},
         {},
         "correct",
         "CORRECT",
         true},
        {"on, no files", true, {}, {}, "correct", "CORRECT", true},
        {"on, only Correct.wav", true, {"Correct.wav"}, {}, "correct", "CORRECT", true},
        {"on, only Wrong.wav", true, {"Wrong.wav"}, {}, "wrong", "WRONG", true},
        {"on, both, right",
         true,
         {"Correct.wav", "Wrong.wav"},
         {},
         "correct",
         "Correct.wav",
         false},
        {"on, both, wrong", true, {"Correct.wav", "Wrong.wav"}, {}, "wrong", "Wrong.wav", false},
        {"on, Correct.wav a folder", true, {"Wrong.wav"}, {"Correct.wav"}, "wrong", "WRONG", true},
        {"on, names in another case",
         true,
         {"correct.wav", "WRONG.WAV"},
         {},
         "correct",
         "CORRECT",
         true},
        {"on, band files only",
         true,
         {"Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav", "TryAgain.wav"},
         {},
         "correct",
         "CORRECT",
         true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(binPath()).removeRecursively();
        QDir().mkpath(binPath());
        for (const char* name : c.files) {
            write(QLatin1StringView(name), "RIFF");
        }
        for (const char* name : c.folders) {
            makeFolder(name);
        }
        QuizSettings.CustomSoundsOn = c.customSounds;
        recorder->clear();
        PlayAnswerSound(QString::fromUtf8(c.outcome));
        const QString expected =
            c.builtIn ? u"built-in "_s + QLatin1StringView(c.expected) : soundFile(c.expected);
        EXPECT_EQ(recorder->played(), Played{expected});
    }
}

struct BandCase {
    const char* name;
    bool customSounds;
    std::vector<const char*> files;
    // Per band, best first: a built-in name, a file name, or empty for no sound.
    std::vector<const char*> expected;
};

TEST_F(FeedbackMedia, BandSoundForEveryCombination) {
    const std::vector<const char*> allBand = {"Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav",
                                              "TryAgain.wav"};
    const std::vector<const char*> builtIn = {"CLAP", "", "", "", "READ"};
    const BandCase cases[] = {
        {"off, no files", false, {}, builtIn},
        {"off, all seven files",
         false,
         {"Correct.wav", "Wrong.wav", "Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav",
          "TryAgain.wav"},
         builtIn},
        {"on, all five band files", true, allBand, allBand},
        {"on, NotBad.wav missing",
         true,
         {"Brilliant.wav", "Good.wav", "Fair.wav", "TryAgain.wav"},
         builtIn},
        {"on, only Brilliant.wav", true, {"Brilliant.wav"}, builtIn},
        {"on, TryAgain.wav missing",
         true,
         {"Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav"},
         builtIn},
        {"on, answer files only", true, {"Correct.wav", "Wrong.wav"}, builtIn},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(binPath()).removeRecursively();
        QDir().mkpath(binPath());
        for (const char* name : c.files) {
            write(QLatin1StringView(name), "RIFF");
        }
        QuizSettings.CustomSoundsOn = c.customSounds;
        for (int band = 0; band < 5; ++band) {
            SCOPED_TRACE(band);
            recorder->clear();
            PlayResultSound(kAllBands[band]);
            const QString expected = QString::fromUtf8(c.expected[band]);
            if (expected.isEmpty()) {
                EXPECT_EQ(recorder->played(), Played{});
            } else if (expected.endsWith(u".wav"_s)) {
                EXPECT_EQ(recorder->played(), Played{soundFile(c.expected[band])});
            } else {
                EXPECT_EQ(recorder->played(), Played{u"built-in "_s + expected});
            }
        }
    }
}

TEST_F(FeedbackMedia, ABandFileThatIsAFolderMakesTheSetIncomplete) {
    writeSounds({"Brilliant.wav", "Good.wav", "NotBad.wav", "TryAgain.wav"});
    makeFolder("Fair.wav");
    QuizSettings.CustomSoundsOn = true;
    PlayResultSound(ScoreBand::Fair);
    PlayResultSound(ScoreBand::Brilliant);
    EXPECT_EQ(recorder->played(), Played{u"built-in CLAP"_s});
}

TEST_F(FeedbackMedia, EachSetFallsBackOnItsOwn) {
    // Wrong.wav missing: built-in answers, while the complete band set still plays.
    writeSounds(
        {"Correct.wav", "Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav", "TryAgain.wav"});
    QuizSettings.CustomSoundsOn = true;
    PlayAnswerSound(u"correct"_s);
    PlayResultSound(ScoreBand::Good);
    EXPECT_EQ(recorder->played(), (Played{u"built-in CORRECT"_s, soundFile("Good.wav")}));

    // A band file missing: built-in band sounds, while the complete answer set still plays.
    ASSERT_TRUE(QFile::remove(binPath() + u"/Good.wav"_s));
    writeSounds({"Wrong.wav"});
    recorder->clear();
    PlayAnswerSound(u"wrong"_s);
    PlayResultSound(ScoreBand::TryAgain);
    EXPECT_EQ(recorder->played(), (Played{soundFile("Wrong.wav"), u"built-in READ"_s}));
}

TEST_F(FeedbackMedia, SwitchesAndFilesAreLookedAtOnEveryCall) {
    PlayAnswerSound(u"correct"_s);
    writeSounds({"Correct.wav", "Wrong.wav"});
    PlayAnswerSound(u"correct"_s);
    QuizSettings.CustomSoundsOn = true;
    PlayAnswerSound(u"correct"_s);
    ASSERT_TRUE(QFile::remove(binPath() + u"/Wrong.wav"_s));
    PlayAnswerSound(u"correct"_s);
    EXPECT_EQ(recorder->played(), (Played{u"built-in CORRECT"_s, u"built-in CORRECT"_s,
                                          soundFile("Correct.wav"), u"built-in CORRECT"_s}));
}

const QByteArray kFiveLines =
    "Top marks!\r\nWell done\r\nNot bad at all\r\nKeep going\r\nRead it again\r\n";

struct MessageCase {
    const char* name;
    QByteArray content;
    bool valid;
    // Per band, best first; empty for the built-in message.
    std::vector<QString> shown;
};

TEST_F(FeedbackMedia, MessagesFileForEveryCase) {
    const std::vector<QString> builtIn(5);
    const MessageCase cases[] = {
        {"five lines",
         kFiveLines,
         true,
         {u"Top marks!"_s, u"Well done"_s, u"Not bad at all"_s, u"Keep going"_s,
          u"Read it again"_s}},
        {"no line end after the fifth",
         "a\r\nb\r\nc\r\nd\r\ne",
         true,
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {"lines after the fifth",
         kFiveLines + "sixth\r\n\r\n",
         true,
         {u"Top marks!"_s, u"Well done"_s, u"Not bad at all"_s, u"Keep going"_s,
          u"Read it again"_s}},
        {"CR alone ends a line", "a\rb\rc\rd\re\r", true, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {"lines of blanks",
         " \r\n  \r\n\t\r\n   \r\n \r\n",
         true,
         {u" "_s, u"  "_s, u"\t"_s, u"   "_s, u" "_s}},
        {"a first line of 30 characters",
         "abcdefghijklmnopqrstuvwxyz1234\r\nb\r\nc\r\nd\r\ne\r\n",
         true,
         {u"abcdefghijklmnopqrstuvw"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {"Windows-1252 letters",
         "\x93"
         "Caf\xe9\x94\r\nb\r\nc\r\nd\r\n\x80 5\r\n",
         true,
         {QString::fromUtf8("\u201c"
                            "Caf\u00e9\u201d"),
          u"b"_s, u"c"_s, u"d"_s, QString::fromUtf8("\u20ac 5")}},
        {"markup is text",
         "<b>bold</b>\r\nb\r\nc\r\nd\r\ne\r\n",
         true,
         {u"<b>bold</b>"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        {"Ctrl+Z after the fifth line",
         kFiveLines + "\x1a"
                      "junk",
         true,
         {u"Top marks!"_s, u"Well done"_s, u"Not bad at all"_s, u"Keep going"_s,
          u"Read it again"_s}},
        {"four lines", "a\r\nb\r\nc\r\nd\r\n", false, builtIn},
        {"third line empty", "a\r\nb\r\n\r\nd\r\ne\r\n", false, builtIn},
        {"fifth line empty at the end", "a\r\nb\r\nc\r\nd\r\n\r\n", false, builtIn},
        {"LF alone", "a\nb\nc\nd\ne\n", false, builtIn},
        {"Ctrl+Z in line 3",
         "a\r\nb\r\nc\x1a"
         "c\r\nd\r\ne\r\n",
         false, builtIn},
        {"Ctrl+Z at the start", "\x1a" + kFiveLines, false, builtIn},
        {"empty", "", false, builtIn},
        {"binary", QByteArray("\x00\x01\xff\xfe\x7f\x80", 6).repeated(1000), false, builtIn},
        {"one huge line", QByteArray(8 * 1024 * 1024, 'x'), false, builtIn},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        write(u"Messages.dat"_s, c.content);
        EXPECT_EQ(MessagesFileValid(), c.valid);
        for (int band = 0; band < 5; ++band) {
            SCOPED_TRACE(band);
            QuizSettings.CustomTextOn = true;
            const QString expected =
                c.shown[band].isEmpty() ? QString::fromUtf8(kBuiltInMessages[band]) : c.shown[band];
            EXPECT_EQ(ResultMessage(kAllBands[band]), expected);
            QuizSettings.CustomTextOn = false;
            EXPECT_EQ(ResultMessage(kAllBands[band]), QString::fromUtf8(kBuiltInMessages[band]));
        }
    }
}

TEST_F(FeedbackMedia, NoMessagesFileOrAFolderOfThatName) {
    QuizSettings.CustomTextOn = true;
    EXPECT_FALSE(MessagesFileValid());
    EXPECT_EQ(ResultMessage(ScoreBand::Good), u"Good!"_s);
    makeFolder("Messages.dat");
    EXPECT_FALSE(MessagesFileValid());
    EXPECT_EQ(ResultMessage(ScoreBand::NotBad), u"Not too bad!"_s);
}

TEST_F(FeedbackMedia, APipeIsNoCustomFileAndIsNeverOpened) {
    for (const char* name : {"Messages.dat", "Correct.wav", "Wrong.wav", "Brilliant.wav"}) {
        ASSERT_EQ(mkfifo(folder.bytesPath(u"bin/"_s + QLatin1StringView(name)).c_str(), 0600), 0);
    }
    writeSounds({"Good.wav", "Fair.wav", "NotBad.wav", "TryAgain.wav"});
    QuizSettings.CustomTextOn = true;
    QuizSettings.CustomSoundsOn = true;
    EXPECT_EQ(ResultMessage(ScoreBand::Brilliant), u"Brilliant!"_s);
    PlayAnswerSound(u"correct"_s);
    PlayResultSound(ScoreBand::Brilliant);
    EXPECT_EQ(recorder->played(), (Played{u"built-in CORRECT"_s, u"built-in CLAP"_s}));
}

// Takes the rights of an ordinary user for a while, so that a file's mode refuses, also
// when the tests run as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_switched(geteuid() == 0) {
        if (m_switched) {
            EXPECT_EQ(setegid(65534), 0);
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~AsOrdinaryUser() {
        if (m_switched) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }

private:
    bool m_switched;
};

TEST_F(FeedbackMedia, AMessagesFileThatCannotBeReadGivesTheBuiltInMessage) {
    const QString path = write(u"Messages.dat"_s, kFiveLines);
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), open));
    ASSERT_TRUE(QFile::setPermissions(binPath(), open));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions()));
    QuizSettings.CustomTextOn = true;
    bool valid = true;
    QString shown;
    {
        AsOrdinaryUser user;
        valid = MessagesFileValid();
        shown = ResultMessage(ScoreBand::Brilliant);
    }
    EXPECT_FALSE(valid);
    EXPECT_EQ(shown, u"Brilliant!"_s);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
}

TEST_F(FeedbackMedia, ShowResultMessageWritesTheResultWindowsLabel) {
    start();
    QLabel* message = QuizState.OutputForm->findChild<QLabel*>(u"MessageLbl"_s);
    ASSERT_NE(message, nullptr);
    write(u"Messages.dat"_s, kFiveLines);
    ShowResultMessage(ScoreBand::Fair);
    EXPECT_EQ(message->text(), u"Fair!"_s);
    QuizSettings.CustomTextOn = true;
    ShowResultMessage(ScoreBand::Fair);
    EXPECT_EQ(message->text(), u"Not bad at all"_s);
}

// A program folder named in Latin-1 bytes: its custom sounds and messages are found, and the
// sound played is named by the folder's own bytes.
TEST_F(FeedbackMedia, AProgramFolderWhoseNameIsNotUtf8FindsItsOwnFiles) {
    const std::string program = folder.bytesPath(u""_s) + "/caf\xe9";
    makeBytesFolder(program);
    for (const char* name : kAnswerFiles) {
        writeBytesFile(program + "/" + name, "RIFF");
    }
    for (const char* name : kBandFiles) {
        writeBytesFile(program + "/" + name, "RIFF");
    }
    writeBytesFile(program + "/Messages.dat", "One\r\nTwo\r\nThree\r\nFour\r\nFive\r\n");
    SetProgramDirectoryForTesting(PathName::fromBytes(program));
    QuizSettings.CustomSoundsOn = true;
    QuizSettings.CustomTextOn = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        recorder->clear();
        PlayAnswerSound(u"correct"_s);
        PlayResultSound(ScoreBand::Fair);
        const Played played = recorder->played();
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(PathName::toBytes(played[0]), "file " + program + "/Correct.wav");
        EXPECT_EQ(PathName::toBytes(played[1]), "file " + program + "/Fair.wav");
        EXPECT_EQ(ResultMessage(ScoreBand::Fair), u"Three"_s);
    }
}

}  // namespace
