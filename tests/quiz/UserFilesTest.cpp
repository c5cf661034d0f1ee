#include "MediaFixture.h"

#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"
#include "quiz/UserFiles.h"

#include "Unprivileged.h"
#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"
#include "widgets/TSpinEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Played = std::vector<QString>;

constexpr char kInstallVariable[] = "VEZU_TEST_SYSTEM_INSTALL";

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quiz program installed system-wide: its folder and files belong to root, and the
// test runs as a user who may read but not write them.
class SystemInstall : public MediaFixture {
protected:
    void TearDown() override {
        if (m_madeReadOnly) {
            QFile::setPermissions(binPath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        MediaFixture::TearDown();
    }

    // Call after writing the program folder's files with write(). Run as root, this runs the
    // test again as nobody against this root-owned folder and returns true. In that run it
    // points the program at root's folder; run as another user from the start, it makes the
    // folder read-only instead. Both then return false and the test goes on.
    bool runAsUserOfTheInstall() {
        if (::geteuid() == 0) {
            // The test's own folder is private; its users must reach the program in it.
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther);
            qputenv(kInstallVariable, QFile::encodeName(binPath()));
            // Once: a repeat would find the install as the first run left it.
            const bool repeated = qEnvironmentVariableIsSet("GTEST_REPEAT");
            const QByteArray repeat = qgetenv("GTEST_REPEAT");
            qputenv("GTEST_REPEAT", "1");
            rerunAsNobody();
            if (repeated) {
                qputenv("GTEST_REPEAT", repeat);
            } else {
                qunsetenv("GTEST_REPEAT");
            }
            qunsetenv(kInstallVariable);
            return true;
        }
        if (qEnvironmentVariableIsSet(kInstallVariable)) {
            m_install = qEnvironmentVariable(kInstallVariable);
            SetProgramDirectoryForTesting(m_install);
        } else {
            m_madeReadOnly = QFile::setPermissions(binPath(), QFile::ReadOwner | QFile::ExeOwner);
        }
        return false;
    }

    QString install(const QString& name) const { return m_install + u'/' + name; }
    QString userConfig(const QString& name) const { return folder.file(u"config/vezu/"_s + name); }
    void writeUserData(const QString& name, const QByteArray& content) const {
        QDir().mkpath(folder.file(u"data/vezu"_s));
        folder.write(u"data/vezu/"_s + name, content);
    }

    QString m_install = binPath();
    bool m_madeReadOnly = false;
};

TEST_F(SystemInstall, EachUserKeepsSettingsInTheConfigurationFolder) {
    write(u"settings.dat"_s, "Y\r\nN\r\n20\r\n");
    if (runAsUserOfTheInstall()) {
        EXPECT_EQ(readFile(binPath() + u"/settings.dat"_s), "Y\r\nN\r\n20\r\n");
        return;
    }
    ASSERT_FALSE(UserFiles::programFolderWritable());
    // The administrator's file is the start; each exit then keeps the user's own values.
    struct Run {
        bool sounds;
        int limit;
        const char* saved;
    };
    const Run runs[] = {{true, 17, "Y\r\nY\r\n17\r\n"}, {false, 25, "Y\r\nN\r\n25\r\n"}};
    bool soundsBefore = false;
    int limitBefore = 20;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.saved);
        start();
        EXPECT_TRUE(setup()->UseCustomText->isChecked());
        EXPECT_EQ(setup()->UseCustomSounds->isChecked(), soundsBefore);
        EXPECT_EQ(setup()->TimeSelect->value(), limitBefore);
        if (setup()->UseCustomSounds->isChecked() != run.sounds) {
            setup()->UseCustomSounds->trigger();
        }
        setup()->TimeSelect->setValue(run.limit);
        setup()->EndQuiz->trigger();
        EXPECT_EQ(readFile(userConfig(u"settings.dat"_s)), run.saved);
        EXPECT_EQ(readFile(install(u"settings.dat"_s)), "Y\r\nN\r\n20\r\n");
        EXPECT_TRUE(MessageBox::recorded().empty());
        stop();
        soundsBefore = run.sounds;
        limitBefore = run.limit;
    }
    // The configuration folder is the user's alone.
    EXPECT_EQ(QFileInfo(folder.file(u"config/vezu"_s)).permissions() & 0x0077, 0);
}

TEST_F(SystemInstall, WithoutAnyFileTheDefaultsAreSavedForTheUser) {
    if (runAsUserOfTheInstall()) {
        EXPECT_FALSE(QFileInfo::exists(binPath() + u"/settings.dat"_s));
        return;
    }
    start();
    EXPECT_EQ(setup()->TimeSelect->value(), 30);
    EXPECT_TRUE(setup()->SettingsWritable());
    setup()->EndQuiz->trigger();
    EXPECT_EQ(readFile(userConfig(u"settings.dat"_s)), "N\r\nN\r\n30\r\n");
    EXPECT_FALSE(QFileInfo::exists(install(u"settings.dat"_s)));
}

// A settings file that its user may write is saved where it is, even in a folder that user
// may not write.
TEST_F(SystemInstall, AWritableSettingsFileIsSavedInPlace) {
    write(u"settings.dat"_s, "N\r\nN\r\n20\r\n");
    QFile::setPermissions(binPath() + u"/settings.dat"_s, QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadGroup | QFile::WriteGroup |
                                                              QFile::ReadOther | QFile::WriteOther);
    if (runAsUserOfTheInstall()) {
        EXPECT_EQ(readFile(binPath() + u"/settings.dat"_s), "N\r\nY\r\n16\r\n");
        return;
    }
    start();
    EXPECT_EQ(setup()->TimeSelect->value(), 20);
    setup()->UseCustomSounds->trigger();
    setup()->TimeSelect->setValue(16);
    EXPECT_TRUE(setup()->SettingsWritable());
    setup()->EndQuiz->trigger();
    EXPECT_EQ(readFile(install(u"settings.dat"_s)), "N\r\nY\r\n16\r\n");
    EXPECT_FALSE(QFileInfo::exists(userConfig(u"settings.dat"_s)));
    stop();
    start();
    EXPECT_TRUE(setup()->UseCustomSounds->isChecked());
    EXPECT_EQ(setup()->TimeSelect->value(), 16);
}

TEST_F(SystemInstall, AConfigurationFolderThatCannotBeMadeSavesNothing) {
    write(u"settings.dat"_s, "Y\r\nY\r\n22\r\n");
    if (runAsUserOfTheInstall()) {
        return;
    }
    folder.write(u"config"_s, "a file where the folder should be");
    start();
    setup()->TimeSelect->setValue(18);
    EXPECT_FALSE(setup()->SettingsWritable());
    setup()->EndQuiz->trigger();
    EXPECT_EQ(readFile(install(u"settings.dat"_s)), "Y\r\nY\r\n22\r\n");
    EXPECT_EQ(folder.read(u"config"_s), "a file where the folder should be");
    EXPECT_TRUE(MessageBox::recorded().empty());
}

TEST_F(SystemInstall, TheUsersMessagesAndSoundsComeFirst) {
    write(u"Messages.dat"_s, "Admin 1\r\nAdmin 2\r\nAdmin 3\r\nAdmin 4\r\nAdmin 5\r\n");
    writeSounds({"Correct.wav", "Wrong.wav", "Brilliant.wav", "Good.wav", "Fair.wav", "NotBad.wav",
                 "TryAgain.wav"});
    if (runAsUserOfTheInstall()) {
        return;
    }
    QuizSettings.CustomTextOn = true;
    QuizSettings.CustomSoundsOn = true;
    // Nothing of the user's yet: the program folder's files.
    EXPECT_EQ(ResultMessage(ScoreBand::Good), u"Admin 2"_s);
    PlayAnswerSound(u"correct"_s);
    EXPECT_EQ(recorder->played(), Played{u"file "_s + install(u"Correct.wav"_s)});

    writeUserData(u"Messages.dat"_s, "Mine 1\r\nMine 2\r\nMine 3\r\nMine 4\r\nMine 5\r\n");
    writeUserData(u"Correct.wav"_s, "RIFF");
    recorder->clear();
    EXPECT_EQ(ResultMessage(ScoreBand::Good), u"Mine 2"_s);
    PlayAnswerSound(u"correct"_s);
    PlayAnswerSound(u"wrong"_s);
    PlayResultSound(ScoreBand::Fair);
    EXPECT_EQ(recorder->played(),
              (Played{u"file "_s + folder.file(u"data/vezu/Correct.wav"_s),
                      u"file "_s + install(u"Wrong.wav"_s), u"file "_s + install(u"Fair.wav"_s)}));

    // An invalid message file of the user's is used as such, not passed over.
    writeUserData(u"Messages.dat"_s, "Mine 1\r\n\r\n");
    EXPECT_EQ(ResultMessage(ScoreBand::Good), u"Good!"_s);
}

// A copy that its user may write (on a USB stick, in a home folder) keeps everything beside
// the program, whatever the user's folders hold.
TEST_F(SystemInstall, AWritableProgramFolderIgnoresTheUsersFolders) {
    write(u"Messages.dat"_s, "Here 1\r\nHere 2\r\nHere 3\r\nHere 4\r\nHere 5\r\n");
    writeUserData(u"Messages.dat"_s, "Mine 1\r\nMine 2\r\nMine 3\r\nMine 4\r\nMine 5\r\n");
    QDir().mkpath(folder.file(u"config/vezu"_s));
    folder.write(u"config/vezu/settings.dat"_s, "Y\r\nY\r\n15\r\n");
    ASSERT_TRUE(UserFiles::programFolderWritable());
    start();
    EXPECT_FALSE(setup()->UseCustomText->isChecked());
    EXPECT_EQ(setup()->TimeSelect->value(), 30);
    QuizSettings.CustomTextOn = true;
    EXPECT_EQ(ResultMessage(ScoreBand::Brilliant), u"Here 1"_s);
    setup()->TimeSelect->setValue(19);
    setup()->EndQuiz->trigger();
    EXPECT_EQ(settingsFile(), "N\r\nN\r\n19\r\n");
    EXPECT_EQ(folder.read(u"config/vezu/settings.dat"_s), "Y\r\nY\r\n15\r\n");
}

}  // namespace
