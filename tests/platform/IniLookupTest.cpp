// Looking keys up in a file read a part at a time (IniLookup, StableRead::scan) against the
// lookup in the whole file's bytes (IniRead::findAll): the same answers for every input, in
// every form, whatever the size of the parts, so that sections, keys, line ends, marks and
// invalid bytes fall across the parts' edges.
#include "ini/IniLookup.h"
#include "ini/IniRead.h"
#include "ini/TIniFile.h"

#include "IniTestFiles.h"
#include "TestFolder.h"
#include "files/StableRead.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace std::string_literals;
using IniEncoding::Form;

const std::size_t kPartSizes[] = {1, 2, 3, 4, 5, 7, 8, 13, 16, 31, 64, 255, 4096, 1u << 20};

struct Probe {
    std::string section;
    std::vector<std::string> idents;
};

// The file's bytes handed over in parts of the size; the answers once no more were needed.
std::vector<IniRead::Found> lookUp(const std::string& bytes, const Probe& probe, std::size_t part) {
    IniLookup lookup(probe.section, probe.idents);
    lookup.restart();
    std::size_t at = 0;
    for (;;) {
        const std::size_t n = std::min(part, bytes.size() - at);
        std::memcpy(lookup.room(n), bytes.data() + at, n);
        at += n;
        if (lookup.take(n, at == bytes.size()) || at == bytes.size()) {
            break;
        }
    }
    EXPECT_TRUE(lookup.decided());
    return lookup.found();
}

std::string describe(const std::vector<IniRead::Found>& found) {
    std::string out;
    for (const IniRead::Found& f : found) {
        out += f.decided ? "" : "(undecided) ";
        out += f.keyFound ? "\"" + f.value + "\"; " : "missing; ";
    }
    return out;
}

void expectSameAnswers(const std::string& bytes, const Probe& probe, const std::string& what) {
    const std::string expected = describe(IniRead::findAll(bytes, probe.section, probe.idents));
    for (std::size_t part : kPartSizes) {
        ASSERT_EQ(describe(lookUp(bytes, probe, part)), expected)
            << what << ", parts of " << part << ", section " << probe.section;
    }
}

const char kPaper[] =
    "; a comment\r\n"
    "[Main]\r\nTopic = \"Caf\xC3\xA9 quiz\" \r\nQuestions=2\r\n"
    "[Q1]\r\nQuestion=First?\r\nA1=one\r\nCorrect=one\r\n"
    "  [ q2 ]  \nQuestion=Second\rA1='two'\r\n;Correct=hidden\r\nCorrect = two\r\n"
    "[Q1]\r\nCorrect=duplicate section\r\n"
    "[\xC3\x89t\xC3\xA9]\r\n\xC3\xA9l\xC3\xA8ve=Zo\xC3\xAB\r\n"
    "[\xC5\xA1kola]\r\nKey=\xC5\xA1\r\n[\xC3\xBF]\r\nKey=\xC3\xBF\r\n"
    "[Last]\r\nKey=no line end";

const Probe kProbes[] = {
    {"Main", {"Topic", "Questions", "Missing"}},
    {"Q1", {"Correct", "Question", "A1", "A2"}},
    {"Q2", {"Correct", "A1", "Question"}},
    {"\xC3\x89T\xC3\x89", {"\xC3\x89L\xC3\x88VE"}},
    {"Last", {"key", "Other"}},
    {"\xC5\xA0KOLA", {"KEY"}},  // letters beyond Latin-1 that fold: Š and š
    {"\xC5\xB8", {"Key"}},      // Ÿ and ÿ, far apart in Unicode
    {"Nowhere", {"Topic"}},
    {"main", {}},
};

std::string inForm(const std::string& utf8, Form form) {
    return IniEncoding::encode({form, utf8});
}

TEST(IniLookupTest, PaperInEveryFormAnswersAsTheWholeFile) {
    for (Form form : {Form::Ansi, Form::Utf8, Form::Utf16Le}) {
        for (const Probe& probe : kProbes) {
            expectSameAnswers(inForm(kPaper, form), probe, "paper");
        }
    }
}

// Each text ruined in the ways a file can be, in each form.
std::vector<std::string> hostileFiles() {
    const std::string text = kPaper;
    const std::string utf16 = inForm(text, Form::Utf16Le);
    const std::string utf8 = inForm(text, Form::Utf8);
    std::vector<std::string> files = {
        "",
        "\xFF",
        "\xFF\xFE",
        "\xFF\xFE[",
        "\xEF\xBB",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\xFF",
        "\xFF\xFE\x00\xD8",
        "\xFF\xFE\x00\xDC[\x00",
        "\xEF\xBB\xBF[Main]\r\nTopic=\xC3",
        utf16.substr(0, utf16.size() - 1),                             // odd length
        utf16.substr(0, 40) + "\x00\xDC"s + utf16.substr(40),          // lone low surrogate
        utf16.substr(0, 40) + "\x3D\xD8"s + utf16.substr(40),          // high without its low one
        utf16 + "\x3D\xD8"s,                                           // cut pair at the end
        utf16.substr(0, 40) + "\x00\xDC\x00\xDC"s + utf16.substr(40),  // two low ones
        utf8.substr(0, 60) + "\xFF" + utf8.substr(60),                 // a byte UTF-8 never has
        utf8.substr(0, 60) + "\xC0\xAF" + utf8.substr(60),             // overlong
        utf8.substr(0, 60) + "\xED\xA0\x80" + utf8.substr(60),         // surrogate
        utf8.substr(0, 60) + "\xF4\x90\x80\x80" + utf8.substr(60),     // beyond U+10FFFF
        utf8 + "\xE2\x82",                                             // cut at the end
        "[Main]\r",
        "[Main]\rTopic=cr only\r",
        "[Main]\nTopic=lf only",
        "[Main\r\nTopic=no close\r\n[Main]\r\nTopic=second\r\n",
        "[Main]x\r\nTopic=after text\r\n",
        "x[Main]\r\nTopic=not a header\r\n[Main]\r\nTopic=real\r\n",
        "[Main]\r\n\r\n\r\n  \t \r\nTopic\t=\t'quoted'\t\r\n",
        "[Main]\r\nTopic=" + std::string(70000, 'v') + "\r\nQuestions=long line before\r\n",
        "[Main]\r\n" + std::string(9000, ';') + "\r\nTopic=after a long comment\r\n",
        std::string(5000, '\n') + "[Main]\r\nTopic=after empty lines\r\n",
    };
    for (std::size_t cut = 0; cut < utf16.size(); cut += 37) {
        files.push_back(utf16.substr(0, cut));
    }
    for (std::size_t cut = 0; cut < utf8.size(); cut += 29) {
        files.push_back(utf8.substr(0, cut) + "\x80" + utf8.substr(cut));
    }
    return files;
}

TEST(IniLookupTest, HostileFilesAnswerAsTheWholeFile) {
    for (const std::string& bytes : hostileFiles()) {
        for (const Probe& probe : kProbes) {
            expectSameAnswers(bytes, probe, "hostile file of " + std::to_string(bytes.size()));
        }
    }
}

// Files made of random pieces: headers, keys, line ends split in any way, letters beyond
// ASCII, and bytes no form allows.
std::string randomFile(std::mt19937& random) {
    static const char* const kPieces[] = {
        "[Main]", "[ main ]", "[Q1]",     "[q1",          "]",
        "[",      "Topic",    "topic",    "Correct",      "=",
        " ",      "\t",       "\r",       "\n",           "\r\n",
        "\r\n",   "\r\n",     ";",        "\"",           "'",
        "value",  "\xC3\xA9", "\xC3\x89", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\xFF",   "\x80",     "\xC3",     "\x00",         "x"};
    std::string text;
    const std::size_t count = random() % 80;
    for (std::size_t i = 0; i < count; ++i) {
        const char* piece = kPieces[random() % std::size(kPieces)];
        text += *piece == '\0' ? std::string(1, '\0') : std::string(piece);
    }
    switch (random() % 4) {
        case 0:
            return text;
        case 1:
            return "\xEF\xBB\xBF" + text;
        case 2: {
            IniEncoding::Text decoded;
            IniEncoding::decode("\xEF\xBB\xBF" + text, decoded);
            std::string bytes = inForm(decoded.body, Form::Utf16Le);
            if (random() % 3 == 0 && bytes.size() > 2) {
                bytes.insert(2 + random() % (bytes.size() - 2), 1, static_cast<char>(random()));
            }
            return bytes;
        }
        default:
            return "\xFF\xFE" + text;  // bytes as UTF-16LE units, most of them meaningless
    }
}

TEST(IniLookupTest, RandomFilesAnswerAsTheWholeFile) {
    std::mt19937 random(20270102);
    const Probe probes[] = {
        {"Main", {"Topic", "Correct"}}, {"Q1", {"correct", "TOPIC"}}, {"\xC3\xA9", {"value"}}};
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = randomFile(random);
        for (const Probe& probe : probes) {
            expectSameAnswers(bytes, probe, "random file " + std::to_string(round));
        }
    }
}

// A lookup that has its answer asks for no more bytes.
TEST(IniLookupTest, FirstKeyNeedsOnlyTheFirstPart) {
    std::string bytes = "[Main]\r\nTopic=Start\r\n";
    while (bytes.size() < 100000) {
        bytes += "[Q]\r\nCorrect=filler\r\n";
    }
    for (Form form : {Form::Ansi, Form::Utf8, Form::Utf16Le}) {
        const std::string file = inForm(bytes, form);
        IniLookup lookup("Main", {"Topic"});
        std::memcpy(lookup.room(64), file.data(), 64);
        EXPECT_TRUE(lookup.take(64, false));
        ASSERT_TRUE(lookup.found()[0].keyFound);
        EXPECT_EQ(lookup.found()[0].value, "Start");
    }
}

// Through the file, in parts too small for a line, the way TIniFile reads, and again after
// the lookup was used once.
TEST(IniLookupTest, ScanReadsTheFileInParts) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"paper.qqq"_s);
    for (Form form : {Form::Ansi, Form::Utf8, Form::Utf16Le}) {
        const std::string bytes = inForm(kPaper, form);
        IniTestFiles::writeBytes(path, bytes);
        for (std::size_t part : {1, 3, 64, 1 << 20}) {
            IniLookup lookup("Q2", {"Correct", "A1", "Nothing"});
            for (int again = 0; again < 2; ++again) {
                ASSERT_EQ(StableRead::scan(path, lookup, part), SafeFile::ReadResult::Ok);
                EXPECT_EQ(describe(lookup.found()),
                          describe(IniRead::findAll(bytes, "Q2", {"Correct", "A1", "Nothing"})))
                    << "parts of " << part;
            }
        }
    }
    IniLookup lookup("Main", {"Topic"});
    EXPECT_EQ(StableRead::scan(folder.bytesPath(u"missing.qqq"_s), lookup),
              SafeFile::ReadResult::Missing);
}

// A consumer that, the first time it is given bytes, changes the file as a writer that
// shares no lock with it would (one on another computer of a file server).
class WriterBeside : public StableRead::Consumer {
public:
    WriterBeside(std::string path, bool byRename) : m_path(std::move(path)), m_rename(byRename) {}

    char* room(std::size_t n) override {
        m_bytes.resize(m_size + n);
        return m_bytes.data() + m_size;
    }
    bool take(std::size_t n, bool end) override {
        m_size += n;
        if (m_reads++ == 0) {
            const std::string written = m_rename ? m_path + ".new" : m_path;
            IniTestFiles::writeBytes(written, "[Main]\r\nTopic=AFTER!\r\n");
            EXPECT_EQ(std::rename(written.c_str(), m_path.c_str()), 0);
        }
        return end;
    }
    void restart() override {
        m_bytes.clear();
        m_size = 0;
        ++m_starts;
    }

    std::string text() const { return m_bytes.substr(0, m_size); }
    int starts() const { return m_starts; }

private:
    std::string m_path;
    bool m_rename;
    std::string m_bytes;
    std::size_t m_size = 0;
    int m_reads = 0;
    int m_starts = 0;
};

// What changed while it was read is read again, from the file as it is now, even when only
// its time of change shows it.
TEST(IniLookupTest, ScanReadsAgainWhenTheFileChangedWhileRead) {
    const TestFolder folder;
    const std::string path = folder.bytesPath(u"paper.qqq"_s);
    for (bool byRename : {false, true}) {
        // Of the same length, and older: only its time of change tells the writes apart.
        IniTestFiles::writeBytes(path, "[Main]\r\nTopic=before\r\n");
        const timespec past[2] = {{946684800, 0}, {946684800, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
        WriterBeside consumer(path, byRename);
        ASSERT_EQ(StableRead::scan(path, consumer, 4), SafeFile::ReadResult::Ok);
        if (byRename) {
            // A file replaced by a rename: what was read is one state of the old file.
            EXPECT_EQ(consumer.starts(), 1);
            EXPECT_EQ(consumer.text(), "[Main]\r\nTopic=before\r\n");
        } else {
            EXPECT_EQ(consumer.starts(), 2);
            EXPECT_EQ(consumer.text(), "[Main]\r\nTopic=AFTER!\r\n");
        }
    }
}

}  // namespace
