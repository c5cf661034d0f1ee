#pragma once

#include "help/hh/hh.h"

#include "app/ProgramDirectory.h"

#include <QApplication>
#include <QFile>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The help viewer module loaded from the build's program folder for each test, and every
// window it opened gone by the end.
class HelpViewerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramDirectoryForTesting(qEnvironmentVariable("VEZU_BIN_DIR"));
        HtmlHelpLoad();
        ASSERT_NE(HtmlHelpA, nullptr);
    }

    void TearDown() override {
        HtmlHelpUnload();
        SetProgramDirectoryForTesting({});
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    // Asks the module to show the file, as the programs do; the window it gives, if any.
    static QWidget* openNoWait(const QString& path, unsigned command) {
        return HtmlHelpA(GetDesktopWindow(), QFile::encodeName(path).constData(), command, 0);
    }
};
