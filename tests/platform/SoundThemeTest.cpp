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

using namespace Qt::StringLiterals;

namespace {

class ThemeSounds : public ::testing::Test {
protected:
    // Both data folders of the test's own: XDG_DATA_HOME (TestFolder's) and one in
    // XDG_DATA_DIRS, so that the machine's own themes play no part.
    QString home() const { return qEnvironmentVariable("XDG_DATA_HOME") + u"/sounds"_s; }
    QString system() const { return folder.path() + u"/system/sounds"_s; }

    void theme(const QString& base, const QString& name, const QByteArray& index) {
        ASSERT_TRUE(QDir().mkpath(base + u"/"_s + name));
        folder.write(QDir(folder.path()).relativeFilePath(base + u"/"_s + name + u"/index.theme"_s),
                     index);
    }
    void sound(const QString& path, double seconds = 0.2) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        folder.write(QDir(folder.path()).relativeFilePath(path), TestWave::tone(seconds, 440));
    }
    QString found(const QString& themeName, const QStringList& events) const {
        const std::optional<QString> file = SoundTheme::find(themeName, events);
        return !file ? u"none"_s : file->isEmpty() ? u"disabled"_s : *file;
    }

    TestFolder folder;
    ScopedVariable dataDirs{"XDG_DATA_DIRS", (folder.path() + u"/system"_s).toUtf8()};
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", (folder.path() + u"/etc"_s).toUtf8()};
    ScopedVariable lang{"LANG", "de_AT.UTF-8"};
    ScopedVariable lcAll{"LC_ALL", ""};
    ScopedVariable lcMessages{"LC_MESSAGES", ""};
};

constexpr char kStereoTheme[] =
    "[Sound Theme]\nName=Test\nDirectories=stereo\n\n[stereo]\n"
    "OutputProfile=stereo\n";

TEST_F(ThemeSounds, AnEventIsFoundInTheThemeThenUnderItsShorterNames) {
    theme(system(), u"freedesktop"_s, kStereoTheme);
    sound(system() + u"/freedesktop/stereo/bell.wav"_s);
    sound(system() + u"/freedesktop/stereo/dialog-warning.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell-window-system"_s, u"dialog-warning"_s}),
              system() + u"/freedesktop/stereo/bell.wav"_s);
    sound(system() + u"/freedesktop/stereo/bell-window.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell-window-system"_s}),
              system() + u"/freedesktop/stereo/bell-window.wav"_s);
    // The next event only when no name of the first is found.
    EXPECT_EQ(found(u"freedesktop"_s, {u"camera-shutter"_s, u"dialog-warning"_s}),
              system() + u"/freedesktop/stereo/dialog-warning.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"camera-shutter"_s}), u"none"_s);
}

TEST_F(ThemeSounds, TheThemeComesBeforeWhatItInheritsAndFreedesktopLast) {
    theme(home(), u"school"_s, "[Sound Theme]\nInherits=parent\nDirectories=stereo\n");
    theme(system(), u"parent"_s, kStereoTheme);
    theme(system(), u"freedesktop"_s, kStereoTheme);
    sound(system() + u"/freedesktop/stereo/bell.wav"_s);
    EXPECT_EQ(found(u"school"_s, {u"bell"_s}), system() + u"/freedesktop/stereo/bell.wav"_s);
    sound(system() + u"/parent/stereo/bell.oga"_s);
    EXPECT_EQ(found(u"school"_s, {u"bell"_s}), system() + u"/parent/stereo/bell.oga"_s);
    // Without OutputProfile a folder is stereo.
    sound(home() + u"/school/stereo/bell.wav"_s);
    EXPECT_EQ(found(u"school"_s, {u"bell"_s}), home() + u"/school/stereo/bell.wav"_s);
}

TEST_F(ThemeSounds, FoldersOfOtherProfilesAreNotUsed) {
    theme(system(), u"surround"_s,
          "[Sound Theme]\nDirectories=5.1,stereo\n[5.1]\nOutputProfile=5.1\n[stereo]\n");
    sound(system() + u"/surround/5.1/bell.wav"_s);
    EXPECT_EQ(found(u"surround"_s, {u"bell"_s}), u"none"_s);
    sound(system() + u"/surround/stereo/bell.wav"_s);
    EXPECT_EQ(found(u"surround"_s, {u"bell"_s}), system() + u"/surround/stereo/bell.wav"_s);
}

TEST_F(ThemeSounds, TheUsersDataFolderComesBeforeTheSystemsAndALocaleBeforeNone) {
    theme(system(), u"freedesktop"_s, kStereoTheme);
    theme(home(), u"freedesktop"_s, kStereoTheme);
    sound(system() + u"/freedesktop/stereo/bell.wav"_s);
    sound(home() + u"/freedesktop/stereo/bell.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}), home() + u"/freedesktop/stereo/bell.wav"_s);
    sound(home() + u"/freedesktop/stereo/de/bell.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}), home() + u"/freedesktop/stereo/de/bell.wav"_s);
    sound(home() + u"/freedesktop/stereo/de_AT/bell.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}),
              home() + u"/freedesktop/stereo/de_AT/bell.wav"_s);
}

TEST_F(ThemeSounds, ExtensionsGoInOrderAndDisabledSwitchesTheEventOff) {
    theme(system(), u"freedesktop"_s, kStereoTheme);
    const QString stereo = system() + u"/freedesktop/stereo/"_s;
    sound(stereo + u"bell.wav"_s);
    sound(stereo + u"bell.ogg"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}), stereo + u"bell.ogg"_s);
    sound(stereo + u"bell.oga"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}), stereo + u"bell.oga"_s);
    sound(stereo + u"bell.disabled"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s, u"dialog-warning"_s}), u"disabled"_s);
    // A folder of that name is no sound.
    ASSERT_TRUE(QDir().mkpath(stereo + u"dialog-warning.oga"_s));
    EXPECT_EQ(found(u"freedesktop"_s, {u"dialog-warning"_s}), u"none"_s);
}

TEST_F(ThemeSounds, UnthemedSoundsComeLast) {
    sound(system() + u"/bell.wav"_s);
    EXPECT_EQ(found(u"freedesktop"_s, {u"bell"_s}), system() + u"/bell.wav"_s);
}

TEST_F(ThemeSounds, HostileThemeNamesAndLoopsFindNothing) {
    theme(system(), u"a"_s, "[Sound Theme]\nInherits=b\nDirectories=../../x\n");
    theme(system(), u"b"_s, "[Sound Theme]\nInherits=a\n");
    sound(system() + u"/x/bell.wav"_s);
    EXPECT_EQ(found(u"a"_s, {u"bell"_s}), u"none"_s);
    EXPECT_EQ(found(u"../sounds/a"_s, {u"bell"_s}), u"none"_s);
    EXPECT_EQ(found(u""_s, {u"bell"_s}), u"none"_s);
}

TEST_F(ThemeSounds, TheThemeNameComesFromGtkSettings) {
    EXPECT_EQ(SoundTheme::currentName(), u"freedesktop"_s);
    ASSERT_TRUE(QDir().mkpath(folder.path() + u"/etc/gtk-3.0"_s));
    folder.write(u"etc/gtk-3.0/settings.ini"_s, "[Settings]\ngtk-sound-theme-name = school\n");
    EXPECT_EQ(SoundTheme::currentName(), u"school"_s);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir().mkpath(config + u"/gtk-3.0"_s));
    QFile user(config + u"/gtk-3.0/settings.ini"_s);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("# mine\n[Settings]\ngtk-sound-theme-name=mine\n");
    user.close();
    EXPECT_EQ(SoundTheme::currentName(), u"mine"_s);
}

TEST_F(ThemeSounds, TheDefaultSoundIsTheThemesAlertDecoded) {
    theme(system(), u"freedesktop"_s, kStereoTheme);
    const QString bell = system() + u"/freedesktop/stereo/bell.oga"_s;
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
    theme(system(), u"freedesktop"_s, kStereoTheme);
    ASSERT_TRUE(QDir().mkpath(system() + u"/freedesktop/stereo"_s));
    folder.write(u"system/sounds/freedesktop/stereo/bell.oga"_s, "OggS but not really");
    const std::shared_ptr<const WavePcm> broken = DefaultSound::load();
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->samples, own->samples);
}

TEST_F(ThemeSounds, ASwitchedOffAlertGivesNoSound) {
    theme(system(), u"freedesktop"_s, kStereoTheme);
    sound(system() + u"/freedesktop/stereo/bell.disabled"_s);
    EXPECT_FALSE(DefaultSound::load());
}

TEST_F(ThemeSounds, TheDecoderTakesWaveAndVorbisAndRefusesTheRest) {
    folder.write(u"Tone.wav"_s, TestWave::toneOf(0.25, 440, 22050, 16, 1));
    const std::shared_ptr<const WavePcm> wave =
        DefaultSound::decodeFile(folder.file(u"Tone.wav"_s));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate, 22050);
    EXPECT_NEAR(wave->seconds(), 0.25, 0.001);
    ASSERT_TRUE(TestWave::writeOgg(folder.file(u"Mono.oga"_s), 0.5, 8000, 1));
    const std::shared_ptr<const WavePcm> mono =
        DefaultSound::decodeFile(folder.file(u"Mono.oga"_s));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    folder.write(u"Text.oga"_s, "not a sound\n");
    folder.write(u"Empty.oga"_s, "");
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Folder.oga"_s));
    for (const QString& name : {u"Text.oga"_s, u"Empty.oga"_s, u"Folder.oga"_s, u"Missing.oga"_s}) {
        EXPECT_FALSE(DefaultSound::decodeFile(folder.file(name))) << name.toStdString();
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
