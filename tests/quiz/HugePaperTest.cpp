// A file far larger than any paper, selected in the setup window: refused with a clear
// message at once (in each language), the window never held, the topic of the paper before
// still shown.
#include "QuizFixture.h"

#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "common/QuestionPaper.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TFileListBox.h"

#include "LanguageWalk.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <chrono>

namespace {

using namespace Qt::StringLiterals;

class HugePaper : public QuizFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        useLanguage(GetParam(), "vezu");
        QuizFixture::SetUp();
    }
    void TearDown() override {
        QuizFixture::TearDown();
        leaveLanguage();
    }
};

TEST_P(HugePaper, APaperLargerThanTheLimitIsRefusedAtOnceWhenSelected) {
    const QString dir = binPath() + u"/papers"_s;
    ASSERT_TRUE(QDir().mkpath(dir));
    const QByteArray paper =
        PaperText("Rivers", 1, {{"Which river?", {"Nile", "Po", "Rhine", "Seine"}, "Nile"}});
    for (const QString& name : {u"a.qqq"_s, u"b.qqq"_s}) {
        QFile file(dir + u"/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(paper);
    }
    ASSERT_TRUE(QFile::resize(dir + u"/b.qqq"_s, qint64{1} << 36));  // 64 GB, sparse
    start({dir + u"/a.qqq"_s});
    ASSERT_EQ(setup()->TopicName->text(), u"Rivers"_s);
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
                  expectedText(GetParam(), "Paper", Paper::kTooLarge) + u'\n' +
                      PathName::display(dir + u"/b.qqq"_s));
        EXPECT_EQ(MessageBox::recorded()[0].icon, MessageBox::Icon::Error);
        EXPECT_EQ(setup()->TopicName->text(), u"Rivers"_s);
        // The paper before is chosen again and reads as ever.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        EXPECT_EQ(setup()->TopicName->text(), u"Rivers"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HugePaper, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
