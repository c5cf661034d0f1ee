// Every way text comes into the editor's edits keeps out what a paper cannot store, says
// why in the status bar, and a save writes exactly what the edit shows.
#include "MakerFixture.h"

#include "Accessibility.h"
#include "common/PaperText.h"
#include "maker/PaperTextValidator.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

#include <functional>
#include <iterator>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface* accessible(QLineEdit* edit) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QAccessibleEditableTextInterface* editable(QLineEdit* edit) {
    QAccessibleInterface* iface = accessible(edit);
    QAccessibleEditableTextInterface* text = iface ? iface->editableTextInterface() : nullptr;
    EXPECT_NE(text, nullptr);
    return text;
}

void commitThroughInputMethod(QLineEdit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// An input method first shows the text as it is being composed, then commits it.
void composeThroughInputMethod(QLineEdit* edit, const QString& text) {
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(edit, &composing);
    commitThroughInputMethod(edit, text);
}

// Each row: a way in, used on an edit that holds "ab" with the cursor at its end.
struct WayIn {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> enter;
    QString input;
    QString expected;
    QString refused;  // as the status bar names them
};

void PrintTo(const WayIn& way, std::ostream* out) {
    *out << way.name;
}

// NUL is the one character a paper cannot store: a stored value would end there.
const QString kNul = u"c"_s + QChar(u'\0') + u"d"_s;
const QString kNulShown = u"U+0000"_s;

const WayIn kWaysIn[] = {
    // Keys cannot type a NUL or a surrogate without its pair: typing is tested with the edits.
    {"Paste",
     [](QLineEdit* edit, const QString& text) {
         QApplication::clipboard()->setText(text);
         edit->paste();
     },
     kNul, u"ab"_s, kNulShown},
    {"InputMethodCommit", commitThroughInputMethod, kNul, u"ab"_s, kNulShown},
    {"InputMethodComposeThenCommit", composeThroughInputMethod,
     QString::fromUtf8("日") + QChar(u'\0') + QString::fromUtf8("本"), u"ab"_s, kNulShown},
    {"AccessibleInsertText",
     [](QLineEdit* edit, const QString& text) {
         if (auto* e = editable(edit)) {
             e->insertText(2, text);
         }
     },
     kNul, u"abcd"_s, kNulShown},
    // How the AT-SPI bridge carries out SetTextContents, which dictation tools use.
    {"AccessibleSetTextContents",
     [](QLineEdit* edit, const QString& text) {
         if (auto* e = editable(edit)) {
             e->replaceText(0, edit->text().size(), text);
         }
     },
     QString::fromUtf8("Ω") + QChar(u'\0') + QString::fromUtf8("mega 😀 ok"),
     QString::fromUtf8("Ωmega 😀 ok"), kNulShown},
    {"AccessibleReplacePart",
     [](QLineEdit* edit, const QString& text) {
         if (auto* e = editable(edit)) {
             e->replaceText(1, 2, text);
         }
     },
     QString(QChar(u'\0')) + u"x"_s, u"ax"_s, kNulShown},
    {"AccessibleSetValue",
     [](QLineEdit* edit, const QString& text) {
         if (QAccessibleInterface* iface = accessible(edit)) {
             iface->setText(QAccessible::Value, text);
         }
     },
     kNul, u"ab"_s, kNulShown},
    // A NUL would end the value where the paper stores it.
    {"AccessibleInsertNul",
     [](QLineEdit* edit, const QString& text) {
         if (auto* e = editable(edit)) {
             e->insertText(2, text);
         }
     },
     u"c"_s + QChar(u'\0') + u"d"_s, u"abcd"_s, u"U+0000"_s},
};

class TextEntry : public MakerTest, public ::testing::WithParamInterface<WayIn> {};

TEST_P(TextEntry, KeepsOutWhatAPaperCannotStoreAndSaysWhy) {
    const WayIn& way = GetParam();
    start();
    newPaper(u"p.qqq"_s);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        fill({u"Topic"_s, u"Question"_s, u"ab"_s, u"B"_s, u"C"_s, u"D"_s, u"B"_s});
        QLineEdit* ed = edit("Answer1Ed");
        ed->setFocus();
        ed->setCursorPosition(2);
        way.enter(ed, way.input);
        EXPECT_EQ(ed->text(), way.expected);
        EXPECT_EQ(status(), u"Not taken: a question paper cannot store "_s + way.refused);

        click("SaveBtn");
        EXPECT_FALSE(EditorState.SaveFailed);
        EXPECT_EQ(stored(u"p.qqq"_s, "Q1", "Answer1"), PaperText::fromQString(way.expected));
        EXPECT_EQ(PaperText::toQString(stored(u"p.qqq"_s, "Q1", "Answer1")), ed->text());
    }
}

INSTANTIATE_TEST_SUITE_P(Maker, TextEntry, ::testing::ValuesIn(kWaysIn),
                         [](const auto& row) { return std::string(row.param.name); });

// Storable text ends as it ends in a plain edit that checks nothing.
TEST_F(MakerTest, StorableTextComesInUnchangedEveryWay) {
    start();
    newPaper(u"p.qqq"_s);
    const QString text = QString::fromUtf8("café € “x” … Œuvre łódź Ωμέγα 😀");
    for (const WayIn& way : kWaysIn) {
        SCOPED_TRACE(way.name);
        QLineEdit* ed = edit("QuestionEd");
        QLineEdit plain;
        plain.setMaxLength(ed->maxLength());
        for (QLineEdit* e : {ed, &plain}) {
            e->setText(u"ab"_s);
            e->setCursorPosition(2);
            way.enter(e, text);
        }
        EXPECT_TRUE(plain.text().contains(text.mid(1)));
        EXPECT_EQ(ed->text(), plain.text());
        EXPECT_EQ(status(), u""_s);
    }
}

// The edits offer text and editable-text interfaces only: no value interface sets them.
TEST_F(MakerTest, NoAccessibleValueInterfaceReachesTheEdits) {
    start();
    newPaper(u"p.qqq"_s);
    for (QLineEdit* ed : form->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(ed->objectName().toStdString());
        QAccessibleInterface* iface = accessible(ed);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->valueInterface(), nullptr);
        EXPECT_NE(iface->textInterface(), nullptr);
    }
}

TEST_F(MakerTest, TheQuestionNumberStaysWhatItIsThroughTheAccessibilityInterface) {
    start();
    newPaper(u"p.qqq"_s);
    QLineEdit* number = edit("NoQuestionsEd");
    if (auto* e = editable(number)) {
        e->insertText(0, u"7"_s);
        EXPECT_EQ(number->text(), u"1"_s);
        e->replaceText(0, 1, u"x"_s);
        EXPECT_EQ(number->text(), u"1"_s);
    }
    accessible(number)->setText(QAccessible::Value, u"9"_s);
    EXPECT_EQ(number->text(), u"1"_s);
}

// The last guard: text that got past every check is not saved with "?" in its place.
TEST_F(MakerTest, SaveRefusesTextAPaperCannotStore) {
    start();
    newPaper(u"p.qqq"_s);
    fill({u"Topic"_s, u"Question"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"B"_s});
    QLineEdit* ed = edit("Answer3Ed");
    ed->setValidator(nullptr);
    QObject::disconnect(ed, &QLineEdit::textChanged, form.get(), nullptr);
    ed->setText(u"C"_s + QChar(u'\0'));
    click("SaveBtn");
    EXPECT_TRUE(EditorState.SaveFailed);
    EXPECT_EQ(status(), QString::fromUtf8("Not saved: a question paper cannot store U+0000"));
    EXPECT_EQ(stored(u"p.qqq"_s, "Main", "Topic"), "<none>");
    click("NextBtn");
    EXPECT_EQ(number(), u"1"_s);
    EXPECT_EQ(stored(u"p.qqq"_s, "Q1", "Answer3"), "<none>");
}

}  // namespace

namespace {

// Random UTF-16 of every kind: storable and unstorable characters, pairs of surrogates,
// surrogates alone, NUL, line breaks.
QString randomText(std::mt19937& random) {
    static const char16_t kinds[] = {u'a', u'é', u'€', u'\0', u'\n', u'日', u'Ω', 0xD83D, 0xDE00};
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> kind(0, std::size(kinds));
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    QString text;
    for (int n = length(random); n > 0; --n) {
        const int k = kind(random);
        text += QChar(k == int(std::size(kinds)) ? char16_t(unit(random)) : kinds[k]);
    }
    return text;
}

TEST(PaperTextValidatorProperties, StorableTextKeepsWhatAPaperHoldsAndTheCursorInside) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(random);
        SCOPED_TRACE(text.toStdString());
        int pos = std::uniform_int_distribution<int>(0, int(text.size()))(random);
        const QString kept = PaperTextValidator::storable(text, pos);
        EXPECT_TRUE(PaperTextValidator::unstorable(kept).isEmpty());
        EXPECT_EQ(PaperText::toQString(PaperText::fromQString(kept)), kept);
        EXPECT_FALSE(kept.contains(QChar(u'\0')));
        EXPECT_GE(pos, 0);
        EXPECT_LE(pos, kept.size());
        EXPECT_EQ(PaperTextValidator::unstorable(text).isEmpty(), kept == text);
        // What is kept is the text's own characters, in their order.
        qsizetype from = 0;
        for (QChar c : kept) {
            from = text.indexOf(c, from);
            ASSERT_GE(from, 0);
            ++from;
        }
        int ignored = 0;
        QString input = text;
        PaperTextValidator validator;
        const bool acceptable = validator.validate(input, ignored) == QValidator::Acceptable;
        EXPECT_EQ(acceptable, PaperTextValidator::unstorable(input).isEmpty());
    }
}

}  // namespace
