// The school's file server stops in the middle of an editor's saves and starts again: each
// save failed with the error or went through, the paper read back afterwards is the old one
// or a new one, never damaged, and the next save goes through.
#include "SharedFolder.h"
#include "SharedPaperTexts.h"

#include "common/QuestionPaper.h"
#include "ini/TIniFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace Qt::StringLiterals;

std::string startPaper() {
    return SharedPaperTexts::startPaper(20);
}

using SharedPaperTexts::markOf;

bool control(const char* command) {
    const char* ctl = std::getenv("VEZU_SHARE_CTL");
    return QProcess::execute(QString::fromUtf8(ctl), {QString::fromUtf8(command)}) == 0;
}

// Waits until the paper is seen through the client again.
bool seenAgain(const std::string& path) {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(QString::fromStdString(path)) && !markOf(path, 20).empty()) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

TEST(VanishingShare, SavesFailOrGoThroughAndThePaperStaysWhole) {
    SharedFolder folder(true);
    SKIP_UNLESS_USABLE(folder);
    ASSERT_NE(std::getenv("VEZU_SHARE_CTL"), nullptr);
    const std::string path = folder.a() + "/p.qqq";
    std::ofstream(path, std::ios::binary) << startPaper();

    for (int round = 1; round <= 3; ++round) {
        const QString prefix = u"r"_s + QString::number(round);
        QProcess editor;
        editor.start(QString::fromUtf8(SHARE_WRITER),
                     {u"loop"_s, QString::fromStdString(path), u"1"_s, prefix});
        ASSERT_TRUE(editor.waitForReadyRead(30000)) << editor.readAllStandardError().toStdString();
        ASSERT_TRUE(control("stop"));
        // The editor's save fails with the error (exit 3) or it is still saving.
        const bool ended = editor.waitForFinished(20000);
        ASSERT_TRUE(control("start"));
        std::cout << "round " << round << ": the editor "
                  << (ended ? "failed with the error" : "went on saving") << "\n";
        if (!ended) {
            editor.kill();
            editor.waitForFinished(30000);
        } else {
            EXPECT_EQ(editor.exitCode(), 3);
            EXPECT_TRUE(editor.readAllStandardOutput().contains("Unable to write to "));
        }
        ASSERT_TRUE(seenAgain(path));
        const std::string first = markOf(path, 1);
        EXPECT_TRUE(first == "start1" || first.starts_with("r")) << first;
        for (int k = 2; k <= 20; ++k) {
            EXPECT_EQ(markOf(path, k), "start" + std::to_string(k));
        }
        TIniFile paper(path);
        ASSERT_NO_THROW(WriteQuestion(paper, 2, SharedPaperTexts::save("after")));
        EXPECT_EQ(markOf(path, 2), "after");
        ASSERT_NO_THROW(WriteQuestion(paper, 2, SharedPaperTexts::save("start2")));
    }
}

}  // namespace
