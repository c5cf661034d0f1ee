#include "QuizFixture.h"

#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "widgets/TSpinEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

#include <memory>
#include <vector>
using namespace Qt::StringLiterals;

namespace {

using Settings = QuizFixture;

struct LoadCase {
    const char* what;
    QByteArray content;
    bool text;
    bool sounds;
    int limit;
};

TEST_F(Settings, LoadingFollowsTheLineRules) {
    const LoadCase cases[] = {
        {"y n 20", "y\r\nn\r\n20\r\n", true, false, 20},
        {"Y Y 15", "Y\r\nY\r\n15\r\n", true, true, 15},
        {"Yes", "Yes\r\nN\r\n30\r\n", false, false, 30},
        {"blank before Y", " Y\r\n Y\r\n25\r\n", false, false, 25},
        {"14", "Y\r\nN\r\n14\r\n", true, false, 30},
        {"31", "N\r\nY\r\n31\r\n", false, true, 30},
        {"abc", "N\r\nN\r\nabc\r\n", false, false, 30},
        {"empty third line", "Y\r\nY\r\n\r\n", true, true, 30},
        {"30", "N\r\nN\r\n30\r\n", false, false, 30},
        {"0x14", "N\r\nN\r\n0x14\r\n", false, false, 20},
        {"$11", "N\r\nN\r\n$11\r\n", false, false, 17},
        {"20 sec", "N\r\nN\r\n20 sec\r\n", false, false, 30},
        {"blank after the number", "N\r\nN\r\n20 \r\n", false, false, 30},
        {"leading zero", "N\r\nN\r\n021\r\n", false, false, 21},
        {"long line cut to five", "Y\r\nN\r\n00000000019\r\n", true, false, 30},
        {"no line end at the end", "Y\r\nY\r\n18", true, true, 18},
        {"two lines", "Y\r\nY\r\n", true, true, 30},
        {"one line", "Y", true, false, 30},
        {"empty file", "", false, false, 30},
        {"LF alone does not end a line", "Y\nY\n20\n", false, false, 30},
        {"CR alone ends a line", "Y\rY\r20\r", true, true, 20},
        {"Ctrl+Z ends the text", "Y\r\n\x1aY\r\n20\r\n", true, false, 30},
        {"binary", QByteArray("\x00\xff\x1b\r\n\x80\x81\r\n\x00\x00", 10), false, false, 30},
        {"huge", "Y\r\nY\r\n19\r\n" + QByteArray(8 << 20, 'x'), true, true, 19},
        // Beyond the reader's limit nothing is read: the lines after it keep their defaults.
        {"huge first line", QByteArray(8 << 20, 'Y') + "\r\nY\r\n19\r\n", false, false, 30},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        write(u"settings.dat"_s, c.content);
        // Switches left on from before must be set by the file, not kept.
        QuizSettings.CustomTextOn = !c.text;
        QuizSettings.CustomSoundsOn = !c.sounds;
        start();
        EXPECT_EQ(setup()->UseCustomText->isChecked(), c.text);
        EXPECT_EQ(QuizSettings.CustomTextOn, c.text);
        EXPECT_EQ(setup()->UseCustomSounds->isChecked(), c.sounds);
        EXPECT_EQ(QuizSettings.CustomSoundsOn, c.sounds);
        EXPECT_EQ(setup()->TimeSelect->value(), c.limit);
        EXPECT_TRUE(MessageBox::recorded().empty());
        stop();
    }
}

TEST_F(Settings, NoFileGivesTheDefaultsAndExitWritesThem) {
    QuizSettings.CustomTextOn = true;
    start();
    EXPECT_FALSE(setup()->UseCustomText->isChecked());
    EXPECT_FALSE(QuizSettings.CustomTextOn);
    EXPECT_FALSE(setup()->UseCustomSounds->isChecked());
    EXPECT_EQ(setup()->TimeSelect->value(), 30);
    setup()->ExitProgram();
    EXPECT_EQ(settingsFile(), "N\r\nN\r\n30\r\n");
}

TEST_F(Settings, SavedValuesAreReadAtTheNextStart) {
    start();
    setup()->UseCustomText->trigger();
    setup()->TimeSelect->setValue(17);
    setup()->SaveSettings();
    EXPECT_EQ(settingsFile(), "Y\r\nN\r\n17\r\n");
    stop();
    QuizSettings = QuizSettingsRecord{};
    start();
    EXPECT_TRUE(setup()->UseCustomText->isChecked());
    EXPECT_TRUE(QuizSettings.CustomTextOn);
    EXPECT_FALSE(QuizSettings.CustomSoundsOn);
    EXPECT_EQ(setup()->TimeSelect->value(), 17);
}

TEST_F(Settings, ProgramFolderCountsWhateverTheCurrentFolderIs) {
    write(u"settings.dat"_s, "N\r\nY\r\n16\r\n");
    write(u"elsewhere/settings.dat"_s, "Y\r\nN\r\n29\r\n");
    QDir::setCurrent(folder.file(u"bin/elsewhere"_s));
    start();
    EXPECT_TRUE(setup()->UseCustomSounds->isChecked());
    EXPECT_EQ(setup()->TimeSelect->value(), 16);
    setup()->TimeSelect->setValue(28);
    setup()->ExitProgram();
    EXPECT_EQ(settingsFile(), "N\r\nY\r\n28\r\n");
    EXPECT_EQ(folder.read(u"bin/elsewhere/settings.dat"_s), "Y\r\nN\r\n29\r\n");
}

TEST_F(Settings, WritabilityTestLeavesTheOldFileAsItWas) {
    write(u"settings.dat"_s, "Y\r\nY\r\n21\r\n");
    start();
    EXPECT_TRUE(setup()->SettingsWritable());
    EXPECT_EQ(settingsFile(), "Y\r\nY\r\n21\r\n");
}

TEST_F(Settings, FolderNamedLikeTheFileGivesDefaultsAndIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(folder.file(u"bin/settings.dat"_s)));
    start();
    EXPECT_EQ(setup()->TimeSelect->value(), 30);
    EXPECT_FALSE(setup()->SettingsWritable());
    setup()->ExitProgram();
    EXPECT_TRUE(QFileInfo(folder.file(u"bin/settings.dat"_s)).isDir());
    EXPECT_TRUE(MessageBox::recorded().empty());
}

// Makes a file or folder refuse writes for as long as it lives, also to root.
class WriteRefusal {
public:
    explicit WriteRefusal(const QString& path) : m_path(path) {
        if (::geteuid() == 0) {
            m_ok = QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0;
        } else {
            m_ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~WriteRefusal() {
        if (::geteuid() == 0) {
            QProcess::execute(u"chattr"_s, {u"-i"_s, m_path});
        } else {
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

struct RefusalCase {
    std::vector<const char*> refused;
    const char* saved;     // in the program folder afterwards
    const char* userCopy;  // in the user's configuration folder ("" for none)
    bool writable;
    int nextLimit;  // at the next start, with the folder writable again
};

// A read-only file keeps its content; a writable file in a read-only folder is written in
// place; with both read-only the user's own copy is written instead. Nothing is reported.
TEST_F(Settings, ReadOnlyFolderOrFileKeepsTheFileAndSaysNothing) {
    const RefusalCase cases[] = {
        {{"bin/settings.dat"}, "Y\r\nN\r\n19\r\n", "", false, 19},
        {{"bin"}, "Y\r\nY\r\n25\r\n", "", true, 25},
        {{"bin/settings.dat", "bin"}, "Y\r\nN\r\n19\r\n", "Y\r\nY\r\n25\r\n", true, 19},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.refused.size());
        write(u"settings.dat"_s, "Y\r\nN\r\n19\r\n");
        start();
        setup()->UseCustomSounds->trigger();
        setup()->TimeSelect->setValue(25);
        {
            std::vector<std::unique_ptr<WriteRefusal>> refusals;
            for (const char* refused : c.refused) {
                refusals.push_back(
                    std::make_unique<WriteRefusal>(folder.file(QString::fromUtf8(refused))));
                ASSERT_TRUE(refusals.back()->ok());
            }
            EXPECT_EQ(setup()->SettingsWritable(), c.writable);
            setup()->ExitProgram();
            setup()->close();
        }
        EXPECT_EQ(settingsFile(), c.saved);
        EXPECT_EQ(folder.read(u"config/vezu/settings.dat"_s), c.userCopy);
        EXPECT_TRUE(MessageBox::recorded().empty());
        EXPECT_EQ(QDir(binPath()).entryList(QDir::Hidden | QDir::Files).size(), 1);
        stop();
        start();
        EXPECT_EQ(setup()->TimeSelect->value(), c.nextLimit);
        stop();
        QFile::remove(folder.file(u"config/vezu/settings.dat"_s));
    }
}

// A settings file without any write bit is read-only to root as well. Run as ourselves
// (root in CI) and as nobody.
TEST_F(Settings, FileWithoutAWriteBitIsLeftAsItWas) {
    for (const QFile::Permissions mode :
         {QFile::Permissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther),
          QFile::Permissions(QFile::ReadOwner)}) {
        SCOPED_TRACE(mode.toInt());
        write(u"settings.dat"_s, "Y\r\nN\r\n19\r\n");
        ASSERT_TRUE(QFile::setPermissions(folder.file(u"bin/settings.dat"_s), mode));
        start();
        setup()->UseCustomSounds->trigger();
        setup()->TimeSelect->setValue(25);
        EXPECT_FALSE(setup()->SettingsWritable());
        setup()->ExitProgram();
        setup()->close();
        EXPECT_EQ(settingsFile(), "Y\r\nN\r\n19\r\n");
        const QFile::Permissions forTheUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        EXPECT_EQ(QFile::permissions(folder.file(u"bin/settings.dat"_s)) & ~forTheUser, mode);
        EXPECT_TRUE(MessageBox::recorded().empty());
        EXPECT_EQ(QDir(binPath()).entryList(QDir::Hidden | QDir::Files).size(), 1);
        stop();
        ASSERT_TRUE(QFile::setPermissions(folder.file(u"bin/settings.dat"_s),
                                          QFile::ReadOwner | QFile::WriteOwner));
    }
    rerunUnprivileged();
}

TEST_F(Settings, UnreadableFileGivesTheDefaults) {
    if (rerunUnprivileged()) {
        return;
    }
    write(u"settings.dat"_s, "Y\r\nY\r\n20\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.file(u"bin/settings.dat"_s), QFile::WriteOwner));
    start();
    EXPECT_FALSE(setup()->UseCustomText->isChecked());
    EXPECT_FALSE(QuizSettings.CustomTextOn);
    EXPECT_FALSE(setup()->UseCustomSounds->isChecked());
    EXPECT_EQ(setup()->TimeSelect->value(), 30);
    EXPECT_TRUE(MessageBox::recorded().empty());
}

}  // namespace

namespace {

// Shuffle is the user's own: kept in the configuration folder as soon as it changes, read
// at the next start, and never a fourth line of settings.dat.
TEST_F(Settings, ShuffleIsRememberedForTheUserOutsideTheSettingsFile) {
    start();
    EXPECT_FALSE(setup()->ShuffleQuestions->isChecked());
    EXPECT_FALSE(QuizSettings.ShuffleOn);
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        setup()->ShuffleQuestions->trigger();
        EXPECT_EQ(setup()->ShuffleQuestions->isChecked(), on);
        EXPECT_EQ(QuizSettings.ShuffleOn, on);
        EXPECT_EQ(folder.read(u"config/vezu/vezu.conf"_s).contains("Shuffle=true"), on);
    }
    setup()->EndQuiz->trigger();
    EXPECT_EQ(settingsFile(), "N\r\nN\r\n30\r\n");
    stop();
    QuizSettings = QuizSettingsRecord{};
    start();
    EXPECT_TRUE(setup()->ShuffleQuestions->isChecked());
    EXPECT_TRUE(QuizSettings.ShuffleOn);
}

TEST_F(Settings, ShuffleWithoutAConfigurationFolderSaysNothing) {
    folder.write(u"config"_s, "a file where the folder should be");
    start();
    setup()->ShuffleQuestions->trigger();
    EXPECT_TRUE(QuizSettings.ShuffleOn);
    EXPECT_TRUE(MessageBox::recorded().empty());
    EXPECT_EQ(folder.read(u"config"_s), "a file where the folder should be");
}

}  // namespace
