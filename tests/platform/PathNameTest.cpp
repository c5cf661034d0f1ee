#include "app/PathName.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct NameCase {
    const char* what;
    std::string bytes;
    QString shown;  // what the lists show
};

// Every byte string comes back as it went in; only bytes that are not UTF-8 show as U+FFFD.
TEST(PathName, EveryNameKeepsItsBytesAndShowsReplacementsOnlyForStrayBytes) {
    const QString r(QChar(0xFFFD));
    const NameCase cases[] = {
        {"ASCII", "/tmp/paper.qqq", u"/tmp/paper.qqq"_s},
        {"UTF-8 letters", "caf\xc3\xa9 \xe6\x97\xa5.qqq", QString::fromUtf8("café 日.qqq")},
        {"a character outside the BMP", "\xf0\x9f\x98\x80.qqq", QString::fromUtf8("😀.qqq")},
        {"Latin-1", "caf\xe9.qqq", u"caf"_s + r + u".qqq"_s},
        {"a lone continuation byte", "a\x80z", u"a"_s + r + u"z"_s},
        {"0xFF", "\xff", r},
        {"an overlong NUL", "\xc0\x80", r + r},
        {"an overlong slash", "\xe0\x80\xaf", r + r + r},
        {"an encoded surrogate", "\xed\xa0\x80", r + r + r},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
        {"a sequence cut at the end", "x\xe2\x82", u"x"_s + r + r},
        {"a sequence cut by ASCII", "\xe2\x82z", r + r + u"z"_s},
        {"the highest character", "\xf4\x8f\xbf\xbf", QString::fromUcs4(U"\U0010FFFF")},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString held = PathName::fromBytes(c.bytes);
        EXPECT_EQ(PathName::toBytes(held), c.bytes);
        EXPECT_EQ(PathName::display(held), c.shown);
        // The lossless text of a valid name is Qt's own text for it.
        if (c.shown.indexOf(r) < 0) {
            EXPECT_EQ(held, QFile::decodeName(QByteArray::fromStdString(c.bytes)));
        }
    }
}

// Qt's own decoding makes two different names one: the reason this codec exists.
TEST(PathName, NamesQtWouldMergeStayApart) {
    const std::string e = "caf\xe9.qqq";
    const std::string egrave = "caf\xe8.qqq";
    EXPECT_EQ(QFile::decodeName(e.c_str()), QFile::decodeName(egrave.c_str()));
    EXPECT_NE(PathName::fromBytes(e), PathName::fromBytes(egrave));
    EXPECT_NE(QFile::encodeName(QFile::decodeName(e.c_str())).toStdString(), e);
}

TEST(PathName, TextTypedByAUserBecomesItsUtf8) {
    EXPECT_EQ(PathName::toBytes(QString::fromUtf8("Ünïcode 日本.qqq")),
              "\xc3\x9cn\xc3\xaf"
              "code \xe6\x97\xa5\xe6\x9c\xac.qqq");
    // A lone surrogate that no name produced is not a byte: it is written as U+FFFD.
    EXPECT_EQ(PathName::toBytes(QString(QChar(0xD800))), "\xef\xbf\xbd");
    EXPECT_EQ(PathName::toBytes(QString(QChar(0xDC41))), "\xef\xbf\xbd");
}

TEST(PathName, ArgumentsKeepTheirBytes) {
    const char* argv[] = {"/opt/Vezu", "/tmp/caf\xe9.qqq", "", "plain"};
    const QStringList arguments = PathName::arguments(4, argv);
    ASSERT_EQ(arguments.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(PathName::toBytes(arguments[k]), argv[k]);
    }
}

}  // namespace
