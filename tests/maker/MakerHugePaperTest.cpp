// A file far larger than any paper, opened in the editor: refused with a clear message at
// once, the window never held, the paper before it still the one in use.
#include "MakerFixture.h"

#include "maker/EditorState.h"
#include "maker/Maker.h"

#include "common/QuestionPaper.h"
#include "app/MessageBox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Qt::StringLiterals;

TEST_F(MakerTest, APaperLargerThanTheLimitIsRefusedAtOnceWhenOpened) {
    folder.write(u"small.qqq"_s, numberedPaper(2));
    folder.write(u"huge.qqq"_s, numberedPaper(1));
    ASSERT_TRUE(QFile::resize(folder.file(u"huge.qqq"_s), qint64{1} << 36));  // 64 GB, sparse
    start({folder.file(u"small.qqq"_s)});
    ASSERT_TRUE(MessageBox::recorded().empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        const auto begin = std::chrono::steady_clock::now();
        openPaper(u"huge.qqq"_s);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text,
                  QString::fromLatin1(Paper::kTooLarge) + u'\n' + folder.file(u"huge.qqq"_s));
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(form->windowTitle(), u"Tallowick - "_s + folder.file(u"small.qqq"_s));
    }
}

}  // namespace
