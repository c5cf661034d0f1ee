// Papers in the three forms Windows reads: Windows-1252, UTF-16LE after FF FE, UTF-8 after
// EF BB BF. Expected bytes are built here from the compiler's own UTF-16 and UTF-8.
#include "IniTestFiles.h"
#include "TestFolder.h"
#include "ini/IniEncoding.h"
#include "ini/TIniFile.h"
#include "ini/VezuError.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using IniEncoding::Form;
using IniTestFiles::readBytes;
using IniTestFiles::writeBytes;
using namespace std::string_literals;

std::string utf16(const std::u16string& text) {
    std::string out = "\xFF\xFE";
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

std::string utf8(const std::string& text) {
    return "\xEF\xBB\xBF" + text;
}

// The texts of teachers of many languages; each is UTF-8 and UTF-16 of the same characters.
struct Script {
    const char* what;
    std::string text;
    std::u16string units;
};

const Script kScripts[] = {
    {"Polish", "Zażółć gęślą jaźń, Łódź", u"Zażółć gęślą jaźń, Łódź"},
    {"Greek", "Ποιο είναι το μεγαλύτερο;", u"Ποιο είναι το μεγαλύτερο;"},
    {"Cyrillic", "Какой город — столица?", u"Какой город — столица?"},
    {"Turkish dotless i", "Işık ılık, İstanbul", u"Işık ılık, İstanbul"},
    {"combining marks", "e\u0301 a\u0308 n\u0303", u"e\u0301 a\u0308 n\u0303"},
    {"beyond the BMP", "\U0001F600 \U0001D11E \U00020BB7", u"\U0001F600 \U0001D11E \U00020BB7"},
    {"Hebrew, right to left", "מהי עיר הבירה? (Paris)", u"מהי עיר הבירה? (Paris)"},
    {"Windows-1252 letters", "Café € “x” Œ ÿ", u"Café € “x” Œ ÿ"},
};

class Scripts : public ::testing::TestWithParam<Script> {};

// The same text reads the same from each form, and a write into each keeps the form.
TEST_P(Scripts, ReadAndWrittenInEveryUnicodeForm) {
    const Script& s = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const struct {
        Form form;
        std::string file;
        std::string written;
    } forms[] = {
        {Form::Utf16Le, utf16(u"[Main]\r\nTopic=" + s.units + u"\r\n"),
         utf16(u"[Main]\r\nTopic=" + s.units + u"\r\n[Q1]\r\nQuestion=" + s.units + u"!\r\n")},
        {Form::Utf8, utf8("[Main]\r\nTopic=" + s.text + "\r\n"),
         utf8("[Main]\r\nTopic=" + s.text + "\r\n[Q1]\r\nQuestion=" + s.text + "!\r\n")},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(static_cast<int>(f.form));
        writeBytes(path, f.file);
        TIniFile paper(path);
        EXPECT_EQ(paper.Form(), f.form);
        EXPECT_EQ(paper.ReadString("main", "TOPIC", "-"), s.text);
        for (int round = 0; round < 2; ++round) {
            paper.WriteString("Q1", "Question", s.text + "!");
            EXPECT_EQ(readBytes(path), f.written);
        }
        EXPECT_EQ(paper.ReadString("Q1", "Question", "-"), s.text + "!");
    }
}

// The editor's object: an ANSI paper becomes UTF-16LE when a text needs it, and only then.
TEST_P(Scripts, AnAnsiPaperBecomesUtf16OnlyWhenATextNeedsIt) {
    const Script& s = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    const std::string ansi = "[Main]\r\nTopic=Caf\xE9\r\n";
    writeBytes(path, ansi);
    TIniFile paper(path);
    paper.SetUnicodeWhenNeeded();
    paper.WriteString("Main", "Topic", "Caf\u00e9");
    EXPECT_EQ(readBytes(path), ansi);
    paper.WriteString("Q1", "Question", s.text);
    if (IniEncoding::fits(s.text, Form::Ansi)) {
        EXPECT_EQ(paper.Form(), Form::Ansi);
        EXPECT_EQ(readBytes(path),
                  ansi + "[Q1]\r\nQuestion=" + IniEncoding::utf8ToAnsi(s.text) + "\r\n");
    } else {
        EXPECT_EQ(readBytes(path),
                  utf16(u"[Main]\r\nTopic=Café\r\n[Q1]\r\nQuestion=" + s.units + u"\r\n"));
    }
    EXPECT_EQ(paper.ReadString("Q1", "Question", "-"), s.text);
    EXPECT_EQ(paper.ReadString("Main", "Topic", "-"), "Caf\u00e9");
}

// Without that, an ANSI file stays ANSI and a character it cannot hold becomes "?", as a
// Windows program's write through its code page does.
TEST_P(Scripts, AnAnsiFileKeepsItsForm) {
    const Script& s = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    TIniFile paper(path);
    paper.WriteString("Main", "Topic", s.text);
    EXPECT_EQ(paper.Form(), Form::Ansi);
    EXPECT_EQ(readBytes(path), "[Main]\r\nTopic=" + IniEncoding::utf8ToAnsi(s.text) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, Scripts, ::testing::ValuesIn(kScripts),
                         [](const auto& row) { return IniTestFiles::caseName(row.param.what); });

TEST(IniEncoding, ANewFileIsAnsiAndAFileOfOnlyAMarkKeepsIt) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    for (const std::string& start : {std::string("\xFF\xFE"), std::string("\xEF\xBB\xBF")}) {
        writeBytes(path, start);
        TIniFile paper(path);
        paper.WriteString("Main", "Topic", "\u0141");
        EXPECT_EQ(readBytes(path), start == "\xFF\xFE" ? utf16(u"[Main]\r\nTopic=Ł\r\n")
                                                       : utf8("[Main]\r\nTopic=Ł\r\n"));
    }
    TIniFile missing(folder.bytesPath(u"new.qqq"_s));
    EXPECT_EQ(missing.Form(), Form::Ansi);
}

// Names match without regard to case in every form, the letters of Windows-1252 included.
TEST(IniEncoding, NamesMatchWithoutRegardToCase) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, utf16(u"[ÉTÉ]\r\nŠKEY=1\r\n[Ж]\r\nk=2\r\n"));
    TIniFile paper(path);
    EXPECT_EQ(paper.ReadString("été", "škey", "-"), "1");
    EXPECT_EQ(paper.ReadString("Ж", "K", "-"), "2");
    EXPECT_EQ(paper.ReadString("ж", "k", "-"), "-");  // Windows-1252 has no Cyrillic letters
    EXPECT_TRUE(IniEncoding::equalsIgnoreCase("\u011a", "\u011a"));
    EXPECT_FALSE(IniEncoding::equalsIgnoreCase("\u011a", "\u010a"));  // Ě and Ċ share a byte
}

// A value's 2047 characters, and each limit, count characters, not bytes or units.
TEST(IniEncoding, LimitsCountCharacters) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    std::u16string units;
    std::string text;
    for (int i = 0; i < 2100; ++i) {
        units += u"\U0001F600";
        text += "\U0001F600";
    }
    writeBytes(path, utf16(u"[Main]\r\nTopic=" + units + u"\r\n"));
    const std::string read = TIniFile(path).ReadString("Main", "Topic", "-");
    EXPECT_EQ(IniEncoding::length(read), TIniFile::kMaxValueLength);
    EXPECT_EQ(read, text.substr(0, 4 * TIniFile::kMaxValueLength));
    EXPECT_EQ(IniEncoding::prefix("ał\U0001F600b", 3), "ał\U0001F600");
}

// A key after the first part that a read looks at, with pairs of surrogates and letters of
// two and three bytes across that part's end in every position.
TEST(IniEncoding, KeysAcrossTheFirstPartReadWhole) {
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    for (int shift = 0; shift < 8; ++shift) {
        SCOPED_TRACE(shift);
        std::u16string units =
            u"[Main]\r\n" + std::u16string(static_cast<std::size_t>(shift), u'x');
        std::string text = "[Main]\r\n" + std::string(static_cast<std::size_t>(shift), 'x');
        for (int n = 0; units.size() < 6000; ++n) {
            units += u"K" + std::u16string(1, char16_t(u'a' + n % 26)) + u"=\U0001F600ł€\r\n";
            text += "K" + std::string(1, char(u'a' + n % 26)) + "=\U0001F600ł€\r\n";
        }
        units += u"Last=\U0001F600\r\n";
        text += "Last=\U0001F600\r\n";
        for (const std::string& file : {utf16(units), utf8(text)}) {
            writeBytes(path, file);
            EXPECT_EQ(TIniFile(path).ReadString("Main", "Last", "-"), "\U0001F600");
        }
    }
}

// Files whose bytes break their form's rules: read as far as they are valid, never written.
struct HostileCase {
    const char* what;
    std::string file;
    std::string topic;     // what [Main] Topic reads
    std::string question;  // what [Q1] Question reads
};

const HostileCase kHostile[] = {
    {"odd length of UTF-16", utf16(u"[Main]\r\nTopic=a\r\n[Q1]\r\nQuestion=b\r\n") + "x", "a", "b"},
    {"a lone high surrogate",
     utf16(u"[Main]\r\nTopic=a\r\n") + "\x3D\xD8" + "x\0"s +
         utf16(u"[Q1]\r\nQuestion=b\r\n").substr(2),
     "a", "-"},
    {"a lone low surrogate",
     utf16(u"[Main]\r\nTopic=a\r\n") + "\x00\xDE"s + utf16(u"[Q1]\r\nQuestion=b\r\n").substr(2),
     "a", "-"},
    {"a high surrogate at the end", utf16(u"[Main]\r\nTopic=a\r\n") + "\x3D\xD8", "a", "-"},
    {"a value cut by a lone surrogate", utf16(u"[Main]\r\nTopic=ab") + "\x00\xDC"s + "c\0"s, "ab",
     "-"},
    {"a byte UTF-8 never has", utf8("[Main]\r\nTopic=a\r\n\xFF[Q1]\r\nQuestion=b\r\n"), "a", "-"},
    {"an overlong UTF-8 slash", utf8("[Main]\r\nTopic=a\xC0\xAF\r\n"), "a", "-"},
    {"a surrogate in UTF-8", utf8("[Main]\r\nTopic=a\r\nQ\xED\xA0\x80\r\n"), "a", "-"},
    {"past U+10FFFF in UTF-8", utf8("[Main]\r\nTopic=a\r\n\xF4\x90\x80\x80"), "a", "-"},
    {"a cut UTF-8 sequence at the end", utf8("[Main]\r\nTopic=a\xC5"), "a", "-"},
    {"a lone continuation byte", utf8("[Main]\r\nTopic=\x80"), "", "-"},
};

class Hostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, ReadsAsFarAsValidAndIsNeverWrittenInto) {
    const HostileCase& c = GetParam();
    TestFolder folder;
    const std::string path = folder.bytesPath(u"p.qqq"_s);
    writeBytes(path, c.file);
    TIniFile paper(path);
    paper.SetUnicodeWhenNeeded();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(paper.ReadString("Main", "Topic", "-"), c.topic);
        EXPECT_EQ(paper.ReadString("Q1", "Question", "-"), c.question);
        EXPECT_THROW(paper.WriteString("Main", "Topic", "x"), EIniFileException);
        EXPECT_THROW(paper.WriteString("Q9", "Question", "\u0141"), EIniFileException);
        EXPECT_EQ(readBytes(path), c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Hostile, ::testing::ValuesIn(kHostile),
                         [](const auto& row) { return IniTestFiles::caseName(row.param.what); });

// Every valid file comes back byte for byte through decoding and encoding.
TEST(IniEncoding, DecodingAndEncodingKeepEveryByte) {
    std::string ansi;
    for (int b = 0; b < 256; ++b) {
        ansi.push_back(static_cast<char>(b));
    }
    std::u16string units;
    for (char32_t c = 1; c < 0x11000; c += 7) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    IniEncoding::Text text;
    for (const std::string& file : {ansi.substr(1), utf16(units)}) {
        ASSERT_TRUE(IniEncoding::decode(file, text));
        EXPECT_EQ(IniEncoding::encode(text), file);
        const IniEncoding::Text again{Form::Utf8, text.body};
        IniEncoding::Text back;
        ASSERT_TRUE(IniEncoding::decode(IniEncoding::encode(again), back));
        EXPECT_EQ(back.body, text.body);
    }
}

}  // namespace
