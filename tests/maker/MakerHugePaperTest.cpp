// A file far larger than any paper, opened in the editor: refused with a clear message at
// once, the window never held, the paper before it still the one in use.
#include "MakerFixture.h"

#include "EditorState.h"
#include "Maker.h"

#include "QuestionPaper.h"
#include "app/MessageBox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST_F(MakerTest, APaperLargerThanTheLimitIsRefusedAtOnceWhenOpened) {
    folder.write("small.qqq", numberedPaper(2));
    folder.write("huge.qqq", numberedPaper(1));
    ASSERT_TRUE(QFile::resize(folder.file("huge.qqq"), qint64{1} << 36));  // 64 GB, sparse
    start({folder.file("small.qqq")});
    ASSERT_TRUE(MessageBox::recorded().empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        const auto begin = std::chrono::steady_clock::now();
        openPaper("huge.qqq");
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text,
                  QString(Paper::kTooLarge) + "\n" + folder.file("huge.qqq"));
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(form->windowTitle(), "Tallowick - " + folder.file("small.qqq"));
    }
}

}  // namespace
