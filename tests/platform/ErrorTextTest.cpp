// The errors raised below the windows, in each language: every form of the table translated
// with its path or value put back whole, any other text as it stands, and under "C" and
// English every text exactly as raised.
#include "app/ErrorText.h"

#include "LanguageWalk.h"

using namespace Qt::StringLiterals;

namespace {

class ErrorTextTranslated : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { useLanguage(GetParam(), "platform"); }
    void TearDown() override { leaveLanguage(); }
};

TEST_P(ErrorTextTranslated, EachFormKeepsItsValueWhole) {
    const struct {
        const char* form;
        QString value;
    } cases[] = {
        {"Unable to write to %1", u"/tmp/class 4/paper.qqq"_s},
        // A value that holds what looks like a form's place, or a form's own words.
        {"Unable to write to %1", u"/tmp/100%2 Unable to read x"_s},
        {"Unable to read %1", u"/tmp/a.txt"_s},
        {"Failed to set data for '%1'", u"HKEY_CLASSES_ROOT\\.qqq"_s},
        {"'%1' is not a valid integer value", u"12x"_s},
        {"Cannot select %1: no such file", u"/tmp/gone.qqq"_s},
        {"Cannot select %1: not a file", u"/tmp/folder"_s},
        {"Cannot select %1: not listed", u"/tmp/other.txt"_s},
        {"Unable to write to %1", QString()},
    };
    for (const auto& c : cases) {
        const QString raised = QString::fromLatin1(c.form).replace(u"%1"_s, c.value);
        SCOPED_TRACE(raised.toStdString());
        const QString shown = ErrorText::translated(raised);
        EXPECT_EQ(shown, expectedText(GetParam(), "Error", c.form).arg(c.value));
        EXPECT_EQ(shown == raised, isEnglish(GetParam()));
    }
}

TEST_P(ErrorTextTranslated, OtherTextsStayAsTheyAre) {
    for (const QString& text : {u"Disk full"_s, u"Unable to write"_s, u""_s,
                                u"unable to write to /tmp/x"_s, u"x Unable to read /tmp/y"_s}) {
        EXPECT_EQ(ErrorText::translated(text), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ErrorTextTranslated, ::testing::ValuesIn(kWalkedLanguages),
                         walkedLanguageName);

}  // namespace
