// Register File Types (Ctrl+R) in the windows of both programs.
#include "common/FileTypes.h"
#include "maker/Maker.h"
#include "maker/MakerApp.h"
#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "app/MessageBox.h"
#include "app/ProgramDirectory.h"
#include "app/TApplication.h"
#include "desktop/TRegistry.h"
#include "TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A folder even root may not write into, for as long as the object lives.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& path) : m_path(path) {
        m_made = QDir().mkpath(path) && QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0;
    }
    ~ImmutableFolder() {
        if (m_made) {
            QProcess::execute(u"chattr"_s, {u"-i"_s, m_path});
        }
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool made() const { return m_made; }

private:
    QString m_path;
    bool m_made = false;
};

std::string defaultValue(const std::string& key) {
    TRegistry registry;
    return registry.OpenKey(key, false) ? registry.ReadString("").value_or("") : "(no key)";
}

void pressCtrlR(QWidget* window) {
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
}

void expectRegistered() {
    const QFileInfo self(RunningProgramPath());
    const std::string folder = QFile::encodeName(self.absolutePath()).toStdString();
    EXPECT_EQ(defaultValue(".QQQ"), "QQQfile");
    EXPECT_EQ(defaultValue("QQQfile\\shell\\edit\\command"),
              "\"" + QFile::encodeName(self.absoluteFilePath()).toStdString() + "\" \"%1\"");
    EXPECT_EQ(defaultValue("QQQfile\\shell\\open\\command"), "\"" + folder + "/Vezu\" \"%1\"");
    EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") +
                                  u"/applications/vezu-qqq-open.desktop"_s));
}

// The store's folder may not be written: the error report, and nothing else.
void expectRefused(const TestFolder& folder) {
    ASSERT_EQ(MessageBox::recorded().size(), 1u);
    EXPECT_EQ(MessageBox::recorded()[0].text, u"Failed to set data for ''"_s);
    EXPECT_EQ(MessageBox::recorded()[0].caption, TApplication::title());
    EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
    EXPECT_TRUE(QDir(folder.file(u"data"_s)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"config"_s)));
}

// Runs one Ctrl+R in a program's window, with the data folder writable or not.
template <typename Press>
void registerIn(bool refused, Press press, const char* confirmation) {
    SCOPED_TRACE(refused ? "refused" : "allowed");
    TestFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(u"bin"_s)));
    SetProgramDirectoryForTesting(folder.file(u"bin"_s));
    MessageBox::startRecording();
    {
        std::optional<ImmutableFolder> data;
        if (refused) {
            data.emplace(folder.file(u"data"_s));
        }
        if (refused && !data->made()) {
            MessageBox::stopRecording();
            GTEST_SKIP() << "chattr +i needs root and a file system that has it";
        }
        press();
        if (refused) {
            expectRefused(folder);
        }
    }
    if (!refused) {
        expectRegistered();
        ASSERT_EQ(MessageBox::recorded().size(), confirmation != nullptr ? 1u : 0u);
        if (confirmation != nullptr) {
            EXPECT_EQ(MessageBox::recorded()[0].text, QString::fromUtf8(confirmation));
            EXPECT_EQ(MessageBox::recorded()[0].caption, u"Register File Types"_s);
            EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::None);
        }
    }
    MessageBox::stopRecording();
    SetProgramDirectoryForTesting({});
}

TEST(RegisterMenu, QuizToolsMenuRegistersWithoutASign) {
    for (const bool refused : {false, true}) {
        registerIn(
            refused,
            [] {
                QuizState = QuizStateRecord{};
                CreateQuizWindows({u"Vezu"_s});
                pressCtrlR(QuizState.TeachersForm);
                DestroyQuizWindows();
            },
            nullptr);
    }
}

TEST(RegisterMenu, EditorFileMenuConfirmsAfterRegistering) {
    for (const bool refused : {false, true}) {
        registerIn(
            refused,
            [] {
                std::unique_ptr<TMakerForm> form = StartEditor({u"Tallowick"_s});
                form->show();
                pressCtrlR(form.get());
            },
            "Files Registered");
    }
}

}  // namespace
