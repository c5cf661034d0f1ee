// The desktop's default sound without a sound server: where the theme's alert is found, and
// how it is decoded.
#include "sound/DefaultSound.h"
#include "sound/SoundTheme.h"
#include "sound/WaveFile.h"
#include "TestFolder.h"
#include "TestWave.h"
#include "ScopedVariable.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ThemeSounds : public ::testing::Test {
protected:
    // Both data folders of the test's own: XDG_DATA_HOME (TestFolder's) and one in
    // XDG_DATA_DIRS, so that the machine's own themes play no part.
    QString home() const { return qEnvironmentVariable("XDG_DATA_HOME") + "/sounds"; }
    QString system() const { return folder.path() + "/system/sounds"; }

    void theme(const QString& base, const QString& name, const QString& index) {
        ASSERT_TRUE(QDir().mkpath(base + "/" + name));
        folder.write(QDir(folder.path()).relativeFilePath(base + "/" + name + "/index.theme"),
                     index.toUtf8());
    }
    void sound(const QString& path, double seconds = 0.2) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        folder.write(QDir(folder.path()).relativeFilePath(path), TestWave::tone(seconds, 440));
    }
    QString found(const QString& themeName, const QStringList& events) const {
        const std::optional<QString> file = SoundTheme::find(themeName, events);
        return !file ? "none" : file->isEmpty() ? "disabled" : *file;
    }

    TestFolder folder;
    ScopedVariable dataDirs{"XDG_DATA_DIRS", (folder.path() + "/system").toUtf8()};
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", (folder.path() + "/etc").toUtf8()};
    ScopedVariable lang{"LANG", "de_AT.UTF-8"};
    ScopedVariable lcAll{"LC_ALL", ""};
    ScopedVariable lcMessages{"LC_MESSAGES", ""};
};

constexpr char kStereoTheme[] =
    "[Sound Theme]\nName=Test\nDirectories=stereo\n\n[stereo]\n"
    "OutputProfile=stereo\n";

TEST_F(ThemeSounds, AnEventIsFoundInTheThemeThenUnderItsShorterNames) {
    theme(system(), "freedesktop", kStereoTheme);
    sound(system() + "/freedesktop/stereo/bell.wav");
    sound(system() + "/freedesktop/stereo/dialog-warning.wav");
    EXPECT_EQ(found("freedesktop", {"bell-window-system", "dialog-warning"}),
              system() + "/freedesktop/stereo/bell.wav");
    sound(system() + "/freedesktop/stereo/bell-window.wav");
    EXPECT_EQ(found("freedesktop", {"bell-window-system"}),
              system() + "/freedesktop/stereo/bell-window.wav");
    // The next event only when no name of the first is found.
    EXPECT_EQ(found("freedesktop", {"camera-shutter", "dialog-warning"}),
              system() + "/freedesktop/stereo/dialog-warning.wav");
    EXPECT_EQ(found("freedesktop", {"camera-shutter"}), "none");
}

TEST_F(ThemeSounds, TheThemeComesBeforeWhatItInheritsAndFreedesktopLast) {
    theme(home(), "school", "[Sound Theme]\nInherits=parent\nDirectories=stereo\n");
    theme(system(), "parent", kStereoTheme);
    theme(system(), "freedesktop", kStereoTheme);
    sound(system() + "/freedesktop/stereo/bell.wav");
    EXPECT_EQ(found("school", {"bell"}), system() + "/freedesktop/stereo/bell.wav");
    sound(system() + "/parent/stereo/bell.oga");
    EXPECT_EQ(found("school", {"bell"}), system() + "/parent/stereo/bell.oga");
    // Without OutputProfile a folder is stereo.
    sound(home() + "/school/stereo/bell.wav");
    EXPECT_EQ(found("school", {"bell"}), home() + "/school/stereo/bell.wav");
}

TEST_F(ThemeSounds, FoldersOfOtherProfilesAreNotUsed) {
    theme(system(), "surround",
          "[Sound Theme]\nDirectories=5.1,stereo\n[5.1]\nOutputProfile=5.1\n[stereo]\n");
    sound(system() + "/surround/5.1/bell.wav");
    EXPECT_EQ(found("surround", {"bell"}), "none");
    sound(system() + "/surround/stereo/bell.wav");
    EXPECT_EQ(found("surround", {"bell"}), system() + "/surround/stereo/bell.wav");
}

TEST_F(ThemeSounds, TheUsersDataFolderComesBeforeTheSystemsAndALocaleBeforeNone) {
    theme(system(), "freedesktop", kStereoTheme);
    theme(home(), "freedesktop", kStereoTheme);
    sound(system() + "/freedesktop/stereo/bell.wav");
    sound(home() + "/freedesktop/stereo/bell.wav");
    EXPECT_EQ(found("freedesktop", {"bell"}), home() + "/freedesktop/stereo/bell.wav");
    sound(home() + "/freedesktop/stereo/de/bell.wav");
    EXPECT_EQ(found("freedesktop", {"bell"}), home() + "/freedesktop/stereo/de/bell.wav");
    sound(home() + "/freedesktop/stereo/de_AT/bell.wav");
    EXPECT_EQ(found("freedesktop", {"bell"}), home() + "/freedesktop/stereo/de_AT/bell.wav");
}

TEST_F(ThemeSounds, ExtensionsGoInOrderAndDisabledSwitchesTheEventOff) {
    theme(system(), "freedesktop", kStereoTheme);
    const QString stereo = system() + "/freedesktop/stereo/";
    sound(stereo + "bell.wav");
    sound(stereo + "bell.ogg");
    EXPECT_EQ(found("freedesktop", {"bell"}), stereo + "bell.ogg");
    sound(stereo + "bell.oga");
    EXPECT_EQ(found("freedesktop", {"bell"}), stereo + "bell.oga");
    sound(stereo + "bell.disabled");
    EXPECT_EQ(found("freedesktop", {"bell", "dialog-warning"}), "disabled");
    // A folder of that name is no sound.
    ASSERT_TRUE(QDir().mkpath(stereo + "dialog-warning.oga"));
    EXPECT_EQ(found("freedesktop", {"dialog-warning"}), "none");
}

TEST_F(ThemeSounds, UnthemedSoundsComeLast) {
    sound(system() + "/bell.wav");
    EXPECT_EQ(found("freedesktop", {"bell"}), system() + "/bell.wav");
}

TEST_F(ThemeSounds, HostileThemeNamesAndLoopsFindNothing) {
    theme(system(), "a", "[Sound Theme]\nInherits=b\nDirectories=../../x\n");
    theme(system(), "b", "[Sound Theme]\nInherits=a\n");
    sound(system() + "/x/bell.wav");
    EXPECT_EQ(found("a", {"bell"}), "none");
    EXPECT_EQ(found("../sounds/a", {"bell"}), "none");
    EXPECT_EQ(found("", {"bell"}), "none");
}

TEST_F(ThemeSounds, TheThemeNameComesFromGtkSettings) {
    EXPECT_EQ(SoundTheme::currentName(), "freedesktop");
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/etc/gtk-3.0"));
    folder.write("etc/gtk-3.0/settings.ini", "[Settings]\ngtk-sound-theme-name = school\n");
    EXPECT_EQ(SoundTheme::currentName(), "school");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(config + "/gtk-3.0"));
    QFile user(config + "/gtk-3.0/settings.ini");
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("# mine\n[Settings]\ngtk-sound-theme-name=mine\n");
    user.close();
    EXPECT_EQ(SoundTheme::currentName(), "mine");
}

TEST_F(ThemeSounds, TheDefaultSoundIsTheThemesAlertDecoded) {
    theme(system(), "freedesktop", kStereoTheme);
    const QString bell = system() + "/freedesktop/stereo/bell.oga";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(bell).path()));
    ASSERT_TRUE(TestWave::writeOgg(bell, 0.3, 44100, 2));
    const std::shared_ptr<const WavePcm> pcm = DefaultSound::load();
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->bits, 16);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->rate, 44100);
    EXPECT_NEAR(pcm->seconds(), 0.3, 0.01);
}

TEST_F(ThemeSounds, WithoutAThemeSoundOurOwnAlertPlays) {
    const std::shared_ptr<const WavePcm> own = DefaultSound::ownAlert();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bits, 16);
    EXPECT_GT(own->seconds(), 0.1);
    EXPECT_LT(own->seconds(), 0.5);
    const std::shared_ptr<const WavePcm> none = DefaultSound::load();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->samples, own->samples);
    // Nor when the theme's file cannot be decoded.
    theme(system(), "freedesktop", kStereoTheme);
    ASSERT_TRUE(QDir().mkpath(system() + "/freedesktop/stereo"));
    folder.write("system/sounds/freedesktop/stereo/bell.oga", "OggS but not really");
    const std::shared_ptr<const WavePcm> broken = DefaultSound::load();
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->samples, own->samples);
}

TEST_F(ThemeSounds, ASwitchedOffAlertGivesNoSound) {
    theme(system(), "freedesktop", kStereoTheme);
    sound(system() + "/freedesktop/stereo/bell.disabled");
    EXPECT_FALSE(DefaultSound::load());
}

TEST_F(ThemeSounds, TheDecoderTakesWaveAndVorbisAndRefusesTheRest) {
    folder.write("Tone.wav", TestWave::toneOf(0.25, 440, 22050, 16, 1));
    const std::shared_ptr<const WavePcm> wave = DefaultSound::decodeFile(folder.file("Tone.wav"));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate, 22050);
    EXPECT_NEAR(wave->seconds(), 0.25, 0.001);
    ASSERT_TRUE(TestWave::writeOgg(folder.file("Mono.oga"), 0.5, 8000, 1));
    const std::shared_ptr<const WavePcm> mono = DefaultSound::decodeFile(folder.file("Mono.oga"));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    folder.write("Text.oga", "not a sound\n");
    folder.write("Empty.oga", "");
    ASSERT_TRUE(QDir(folder.path()).mkdir("Folder.oga"));
    for (const char* name : {"Text.oga", "Empty.oga", "Folder.oga", "Missing.oga"}) {
        EXPECT_FALSE(DefaultSound::decodeFile(folder.file(name))) << name;
    }
}

TEST(WidenTo16Bits, EachEightBitSampleBecomesItsExactSixteenBitValue) {
    auto narrow = std::make_shared<WavePcm>();
    narrow->channels = 1;
    narrow->rate = 8000;
    narrow->bits = 8;
    narrow->samples = {0x00, 0x7F, 0x80, 0x81, 0xFF};
    const std::shared_ptr<const WavePcm> wide = WidenTo16Bits(narrow);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->bits, 16);
    const std::vector<std::uint8_t> expected = {0x00, 0x80, 0x00, 0xFF, 0x00,
                                                0x00, 0x00, 0x01, 0x00, 0x7F};
    EXPECT_EQ(wide->samples, expected);  // -32768, -256, 0, 256, 32512
    EXPECT_DOUBLE_EQ(wide->seconds(), narrow->seconds());
    EXPECT_FALSE(WidenTo16Bits(nullptr));
}

}  // namespace
