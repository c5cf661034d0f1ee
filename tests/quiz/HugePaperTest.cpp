// A file far larger than any paper, selected in the setup window: refused with a clear
// message at once, the window never held, the topic of the paper before still shown.
#include "QuizFixture.h"

#include "QuizState.h"
#include "TeachersForm.h"

#include "QuestionPaper.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <chrono>

namespace {

using HugePaper = QuizFixture;

TEST_F(HugePaper, APaperLargerThanTheLimitIsRefusedAtOnceWhenSelected) {
    const QString dir = binPath() + "/papers";
    ASSERT_TRUE(QDir().mkpath(dir));
    const QByteArray paper =
        PaperText("Rivers", 1, {{"Which river?", {"Nile", "Po", "Rhine", "Seine"}, "Nile"}});
    for (const char* name : {"a.qqq", "b.qqq"}) {
        QFile file(dir + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(paper);
    }
    ASSERT_TRUE(QFile::resize(dir + "/b.qqq", qint64{1} << 36));  // 64 GB, sparse
    start({dir + "/a.qqq"});
    ASSERT_EQ(setup()->TopicName->text(), "Rivers");
    TFileListBox* list = setup()->FileList;
    ASSERT_EQ(list->count(), 2);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MessageBox::clearRecorded();
        const auto begin = std::chrono::steady_clock::now();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        ASSERT_EQ(MessageBox::recorded().size(), 1u);
        EXPECT_EQ(MessageBox::recorded()[0].text,
                  QString(Paper::kTooLarge) + "\n" + PathName::display(dir + "/b.qqq"));
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(setup()->TopicName->text(), "Rivers");
        // The paper before is chosen again and reads as ever.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        EXPECT_EQ(setup()->TopicName->text(), "Rivers");
    }
}

}  // namespace
