#include "help/chm/ChmDirectory.h"
#include "help/chm/ChmFile.h"
#include "help/reader/HelpReader.h"
#include "help/chm/Sitemap.h"

#include "ChmFixture.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "name(local)[children]" for each entry, so a whole tree compares as one text.
std::string render(const std::vector<SitemapEntry>& entries) {
    std::string text;
    for (const SitemapEntry& e : entries) {
        text += e.name + "(" + e.local + ")";
        if (!e.children.empty()) {
            text += "[" + render(e.children) + "]";
        }
        text += ";";
    }
    return text;
}

struct SitemapCase {
    const char* what;
    std::string html;
    std::string tree;
};

TEST(Sitemap, ReadsTheLooseHtmlOfContentsAndIndexFiles) {
    const SitemapCase cases[] = {
        {"nested lists, items never closed",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"><param name="Local" value="a.htm"></OBJECT>
            <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="B"><param name="Local" value="b.htm"></OBJECT>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="C"><param name="Local" value="c.htm"></OBJECT></UL>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="D"><param name="Local" value="d.htm"></OBJECT></UL>)",
         "A(a.htm)[B(b.htm);C(c.htm);];D(d.htm);"},
        {"any letter case, single and no quotes",
         "<ul><li><object TYPE='TEXT/SITEMAP'><PARAM NAME=name VALUE='Keys'><Param Name=LOCAL "
         "Value=k.htm></object></ul>",
         "Keys(k.htm);"},
        {"character references",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Q &amp; A &quot;x&quot; &#65;"></OBJECT></UL>)",
         "Q & A \"x\" A();"},
        {"the site properties object is not an entry",
         R"(<OBJECT type="text/site properties"><param name="Name" value="no"></OBJECT>
            <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="yes"></OBJECT></UL>)",
         "yes();"},
        {"of several names and pages the first is kept",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="one"><param name="Name" value="two">
            <param name="Local" value="1.htm"><param name="Local" value="2.htm"></OBJECT></UL>)",
         "one(1.htm);"},
        {"a comment hides what it holds",
         R"(<UL><!-- <LI><OBJECT type="text/sitemap"><param name="Name" value="hidden"></OBJECT> -->
            <LI><OBJECT type="text/sitemap"><param name="Name" value="shown"></OBJECT></UL>)",
         "shown();"},
        {"more list ends than starts",
         R"(</UL></UL><UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"></OBJECT></UL></UL>
            <LI><OBJECT type="text/sitemap"><param name="Name" value="B"></OBJECT>)",
         "A();B();"},
        {"a list before any entry opens no level",
         R"(<UL><UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"></OBJECT></UL></UL>)",
         "A();"},
        {"text cut off inside a tag",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" val)", ""},
        {"an object never closed is dropped",
         R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"></UL>)", ""},
        {"no markup at all", "just some words < and > signs", ""},
        {"nothing", "", ""},
    };
    for (const SitemapCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(render(ParseSitemap(c.html)), c.tree);
    }
}

TEST(Sitemap, ListsNestedTooDeepStayAtTheDeepestLevel) {
    std::string html;
    const size_t levels = MaxSitemapDepth + 20;
    for (size_t i = 0; i < levels; ++i) {
        html += "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"x\"></OBJECT>";
    }
    std::vector<SitemapEntry> entries = ParseSitemap(html);
    size_t depth = 0;
    const std::vector<SitemapEntry>* level = &entries;
    size_t count = 0;
    while (!level->empty()) {
        ++depth;
        count += level->size();
        level = &level->back().children;
    }
    EXPECT_EQ(count, levels);
    EXPECT_EQ(depth, MaxSitemapDepth);
}

std::string systemRecord(unsigned code, const std::string& data) {
    std::string record;
    record += static_cast<char>(code & 0xFF);
    record += static_cast<char>(code >> 8);
    record += static_cast<char>(data.size() & 0xFF);
    record += static_cast<char>(data.size() >> 8);
    return record + data;
}

TEST(ChmSystem, ReadsTheNamedFilesAndStopsAtADamagedRecord) {
    const std::string version("\3\0\0\0", 4);
    const std::string whole =
        version + systemRecord(9, std::string("HHA\0", 4)) +
        systemRecord(0, std::string("toc.hhc\0", 8)) + systemRecord(1, std::string("k.hhk\0", 6)) +
        systemRecord(2, std::string("a.htm\0", 6)) + systemRecord(3, std::string("Title\0", 6));
    const ChmSystem system = ParseChmSystem(whole);
    EXPECT_EQ(system.contentsFile, "toc.hhc");
    EXPECT_EQ(system.indexFile, "k.hhk");
    EXPECT_EQ(system.defaultTopic, "a.htm");
    EXPECT_EQ(system.title, "Title");

    const std::string damaged = version + systemRecord(0, std::string("toc.hhc\0", 8)) +
                                systemRecord(3, "Title").substr(0, 6);
    const ChmSystem cut = ParseChmSystem(damaged);
    EXPECT_EQ(cut.contentsFile, "toc.hhc");
    EXPECT_EQ(cut.title, "");
    EXPECT_EQ(ParseChmSystem("").contentsFile, "");
    EXPECT_EQ(ParseChmSystem("\3").title, "");
}

QString reader() {
    return qEnvironmentVariable("VEZU_BIN_DIR") + u"/"_s + QLatin1StringView(HelpReaderFileName);
}

std::unique_ptr<ChmFile> readHelp(const QString& path, ChmFile::Failure& failure) {
    return ReadHelpFile(path, reader(), failure);
}

QByteArray builtHelp() {
    return BuiltHelpBytes();
}

std::string sourcePage(const QString& name) {
    QFile source(HelpSourceFolder() + u"/"_s + name);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    return source.readAll().toStdString();
}

TEST(ChmFile, ReadsTheBuiltHelpFileThroughTheReader) {
    ChmFile::Failure failure = ChmFile::Failure::None;
    const auto file = readHelp(BuiltHelpFile(), failure);
    ASSERT_TRUE(file) << static_cast<int>(failure);
    EXPECT_EQ(failure, ChmFile::Failure::None);
    EXPECT_EQ(file->system().contentsFile, "toc.hhc");
    EXPECT_EQ(file->system().indexFile, "index.hhk");
    EXPECT_EQ(file->system().defaultTopic, "index.htm");
    EXPECT_EQ(file->system().title, "Vezu Help");

    std::string page;
    ASSERT_TRUE(file->read("/INDEX.HTM", page));
    EXPECT_EQ(page, sourcePage(u"index.htm"_s));
    std::string contents;
    ASSERT_TRUE(file->read("/toc.hhc", contents));
    EXPECT_EQ(contents, sourcePage(u"toc.hhc"_s));
    std::string image;
    EXPECT_TRUE(file->read("/images/bands.png", image));
    EXPECT_EQ(image.substr(1, 3), "PNG");
    std::string none;
    EXPECT_FALSE(file->read("/missing.htm", none));
    EXPECT_FALSE(file->read("", none));
}

struct BrokenCase {
    const char* what;
    QByteArray content;  // written as "help.chm" unless `folder`
    bool folder;
    ChmFile::Failure failure;
};

TEST(ChmFile, TellsWhyAFileIsNoHelpFile) {
    const BrokenCase cases[] = {
        {"empty", "", false, ChmFile::Failure::Empty},
        {"a few random bytes", NoiseBytes(100), false, ChmFile::Failure::NotHelp},
        {"many random bytes", NoiseBytes(1 << 16), false, ChmFile::Failure::NotHelp},
        {"a text file", "[Main]\r\nTopic=Not help\r\n", false, ChmFile::Failure::NotHelp},
        {"the signature and nothing else", "ITSF", false, ChmFile::Failure::NotHelp},
        {"compression settings that crash chmlib", ChmCrashingChmlib(), false,
         ChmFile::Failure::Damaged},
        {"a folder", "", true, ChmFile::Failure::Folder},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(folder.file(u"help.chm"_s)));
        } else {
            folder.write(u"help.chm"_s, c.content);
        }
        ChmFile::Failure failure = ChmFile::Failure::None;
        EXPECT_FALSE(readHelp(folder.file(u"help.chm"_s), failure));
        EXPECT_EQ(failure, c.failure);
    }
    TestFolder folder;
    ChmFile::Failure failure = ChmFile::Failure::None;
    EXPECT_FALSE(readHelp(folder.file(u"none.chm"_s), failure));
    EXPECT_EQ(failure, ChmFile::Failure::Missing);
    EXPECT_FALSE(ReadHelpFile(BuiltHelpFile(), folder.file(u"no-reader"_s), failure));
    EXPECT_EQ(failure, ChmFile::Failure::NoReader);
}

// A help file cut short either does not open or gives each page whole or not at all.
TEST(ChmFile, ATruncatedFileNeverGivesWrongPages) {
    const QByteArray whole = builtHelp();
    const std::string page = sourcePage(u"index.htm"_s);
    TestFolder folder;
    for (const qsizetype size : {qsizetype(16), qsizetype(0x58), qsizetype(0x100), qsizetype(4096),
                                 whole.size() / 3, whole.size() / 2, whole.size() - 100}) {
        SCOPED_TRACE(size);
        folder.write(u"cut.chm"_s, whole.left(size));
        ChmFile::Failure failure = ChmFile::Failure::None;
        const auto file = readHelp(folder.file(u"cut.chm"_s), failure);
        if (!file) {
            EXPECT_TRUE(failure == ChmFile::Failure::NotHelp ||
                        failure == ChmFile::Failure::Damaged);
            continue;
        }
        std::string read;
        if (file->read("/index.htm", read)) {
            EXPECT_EQ(read, page);
        }
    }
}

TEST(ChmFile, AFixtureWithoutContentsOrIndexNamesNone) {
    TestFolder folder;
    ChmFixture fixture;
    fixture.files = {{u"a.htm"_s, "<html><body>A</body></html>"}};
    const QString path = fixture.build(folder, u"bare"_s);
    ASSERT_FALSE(path.isEmpty());
    ChmFile::Failure failure = ChmFile::Failure::None;
    const auto file = readHelp(path, failure);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->system().contentsFile, "");
    EXPECT_EQ(file->system().indexFile, "");
    EXPECT_EQ(file->system().defaultTopic, "a.htm");
}

std::string systemObject() {
    return std::string("\3\0\0\0", 4) + systemRecord(3, std::string("T\0", 2));
}

TEST(ChmDump, TakesOnlyAWholeWellFormedOutput) {
    const std::string whole = std::string(ChmDump::Header) +
                              ChmDump::record("/#SYSTEM", systemObject()) +
                              ChmDump::record("/A.htm", std::string("x\0y", 3)) +
                              ChmDump::record("/empty", "") + ChmDump::end();
    const auto file = ChmFile::fromDump(whole);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->system().title, "T");
    std::string page;
    ASSERT_TRUE(file->read("/a.HTM", page));
    EXPECT_EQ(page, std::string("x\0y", 3));
    EXPECT_TRUE(file->read("/empty", page));
    EXPECT_EQ(page, "");

    const struct {
        const char* what;
        std::string dump;
    } broken[] = {
        {"nothing", ""},
        {"another header", "VEZU-CHM-DUMP 2\n" + whole.substr(ChmDump::Header.size())},
        {"no end mark", whole.substr(0, whole.size() - 4)},
        {"cut inside a record", whole.substr(0, ChmDump::Header.size() + 10)},
        {"bytes after the end", whole + "x"},
        {"no system object",
         std::string(ChmDump::Header) + ChmDump::record("/a.htm", "") + ChmDump::end()},
        {"a length beyond the output",
         std::string(ChmDump::Header) + std::string("\2\0\0\0/a", 6) + std::string(8, '\xff')},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ChmFile::fromDump(c.dump));
    }
}

}  // namespace

namespace {

// A directory of our own making: the file header, the directory header and the chunks.
struct SyntheticChm {
    uint32_t chunkSize = 64;
    int32_t root = -1;
    int32_t head = 0;
    std::vector<std::string> chunks;

    static void put(std::string& bytes, std::size_t at, uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    std::string bytes() const {
        std::string file(88, '\0');
        file.replace(0, 4, "ITSF");
        put(file, 72, 88, 8);
        std::string itsp(0x54, '\0');
        itsp.replace(0, 4, "ITSP");
        put(itsp, 8, 0x54, 4);
        put(itsp, 16, chunkSize, 4);
        put(itsp, 28, static_cast<uint32_t>(root), 4);
        put(itsp, 32, static_cast<uint32_t>(head), 4);
        file += itsp;
        for (std::string chunk : chunks) {
            chunk.resize(chunkSize, '\0');
            file += chunk;
        }
        return file;
    }
};

std::string listing(int32_t next) {
    std::string chunk(20, '\0');
    chunk.replace(0, 4, "PMGL");
    SyntheticChm::put(chunk, 16, static_cast<uint32_t>(next), 4);
    return chunk;
}

// An index chunk whose entries lead to `children`; the free space fills the rest.
std::string index(const std::vector<int32_t>& children, uint32_t chunkSize) {
    std::string chunk = "PMGI" + std::string(4, '\0');
    for (const int32_t child : children) {
        chunk += '\1';
        chunk += 'a';
        chunk += static_cast<char>(child);
    }
    SyntheticChm::put(chunk, 4, chunkSize - chunk.size(), 4);
    return chunk;
}

ChmDirectory::Verdict verdictOf(const std::string& file) {
    return ChmDirectory::check([&file](uint64_t offset, uint32_t length, std::string& bytes) {
        if (offset > file.size() || length > file.size() - offset) {
            return false;
        }
        bytes = file.substr(offset, length);
        return true;
    });
}

struct DirectoryCase {
    const char* what;
    SyntheticChm chm;
    ChmDirectory::Verdict verdict;
};

TEST(ChmDirectory, AChunkVisitedTwiceOrOutsideTheFileIsDamage) {
    using V = ChmDirectory::Verdict;
    const DirectoryCase cases[] = {
        {"one listing chunk", {64, -1, 0, {listing(-1)}}, V::Sound},
        {"a chain of two", {64, -1, 0, {listing(1), listing(-1)}}, V::Sound},
        {"an index over two listings",
         {64, 2, 0, {listing(1), listing(-1), index({0, 1}, 64)}},
         V::Sound},
        {"a listing that is its own next", {64, -1, 0, {listing(0)}}, V::Damaged},
        {"a chain back to its start", {64, -1, 0, {listing(1), listing(0)}}, V::Damaged},
        {"a next beyond the file", {64, -1, 0, {listing(5)}}, V::Damaged},
        {"a next below zero", {64, -1, 0, {listing(-7)}}, V::Damaged},
        {"an index that leads to itself", {64, 1, 0, {listing(-1), index({1}, 64)}}, V::Damaged},
        {"two indexes that lead to each other",
         {64, 1, 0, {listing(-1), index({2}, 64), index({1}, 64)}},
         V::Damaged},
        {"a chunk size of zero", {0, -1, 0, {}}, V::Damaged},
        {"a chunk size beyond any file", {ChmDirectory::MaxChunkSize + 1, -1, 0, {}}, V::Damaged},
    };
    for (const DirectoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verdictOf(c.chm.bytes()), c.verdict);
    }
    EXPECT_EQ(verdictOf("ITSF"), V::Unknown);
    EXPECT_EQ(verdictOf(std::string(200, 'x')), V::Unknown);
    std::string noDirectory = SyntheticChm{}.bytes();
    noDirectory[88] = 'X';
    EXPECT_EQ(verdictOf(noDirectory), V::Unknown);
}

// A copy of the built help file with bytes set at a place found by the text before it.
struct DamageCase {
    const char* what;
    const char* anchor;  // the first place of this text in the file
    int offset;          // from the anchor's start
    QByteArray bytes;    // written there; empty: the byte there is inverted
};

QByteArray damaged(const DamageCase& c) {
    QByteArray bytes = BuiltHelpBytes();
    const qsizetype at = bytes.indexOf(c.anchor);
    EXPECT_GE(at, 0) << c.anchor;
    if (at < 0) {
        return {};
    }
    const qsizetype place = at + c.offset;
    if (c.bytes.isEmpty()) {
        bytes[place] = static_cast<char>(~bytes[place]);
    } else {
        bytes.replace(place, c.bytes.size(), c.bytes);
    }
    return bytes;
}

// The shell command that gives what follows the reader's memory limit.
std::string limitShell() {
#if defined(__SANITIZE_ADDRESS__)
    return {};
#else
    return "ulimit -v " + std::to_string(HelpReaderAddressSpace / 1024) + "; ";
#endif
}

// Copies found by setting each byte of help.chm to 0 and to its inverse: chmlib loops on the
// first (its directory's "next" leads to itself) and crashes on the others in the normal
// build. Some settings it reads uninitialised, so in other builds it may instead give
// uninitialised memory as pages (the reset table's block length). The reader refuses the
// loop and settings chmlib cannot decode with before reading; each crash costs the reader
// only.
TEST(ChmFile, DamagedCopiesOfTheHelpFileCostTheReaderOnly) {
    const QByteArray zero(1, '\0');
    const DamageCase cases[] = {
        {"the listing's next leads to itself", "PMGL", 16, QByteArray(4, '\0')},
        {"the compression's version, zero (SIGSEGV)", "LZXC", 4, zero},
        {"the compression's version, inverted (SIGSEGV)", "LZXC", 4, {}},
        {"the compression's reset interval, inverted (SIGSEGV)", "LZXC", 6, {}},
        {"the compression's window, zero (SIGFPE)", "LZXC", 12, zero},
        {"the compression's reset blocks, zero (SIGFPE)", "LZXC", 16, zero},
        {"the reset table's block length, zero (SIGFPE)", "LZXC", 0x67, zero},
        {"the reset table's block length, inverted (SIGSEGV)", "LZXC", 0x69, {}},
        {"where the compression settings lie, zero (SIGFPE)", "Storage/MSCompressed/ControlData",
         34, zero},
        {"how long the compression settings are, zero (SIGFPE)", "Storage/MSCompressed/ControlData",
         35, zero},
    };
    TestFolder folder;
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(u"damaged.chm"_s, damaged(c));
        ChmFile::Failure failure = ChmFile::Failure::None;
        const auto file = readHelp(folder.file(u"damaged.chm"_s), failure);
        EXPECT_FALSE(file);
        EXPECT_EQ(failure, ChmFile::Failure::Damaged);
        if (std::string_view(c.anchor) != "PMGL") {
            continue;
        }
        // The reader by itself, under the limit the viewer gives it, stops at once.
        QProcess process;
        process.start(u"/bin/sh"_s,
                      {u"-c"_s, QString::fromStdString(limitShell() + "exec \"$0\" \"$1\""),
                       reader(), folder.file(u"damaged.chm"_s)});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "stopped, not killed";
        EXPECT_EQ(process.exitCode(), 4);
    }
}

TEST(ChmFile, TheReaderRunsWithAMemoryLimitOfItsOwn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than any limit leaves";
#endif
    TestFolder folder;
    folder.write(u"limit.sh"_s, "#!/bin/sh\nulimit -v > \"$(dirname \"$1\")/limit.txt\"\n");
    ASSERT_TRUE(QFile::setPermissions(folder.file(u"limit.sh"_s),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    folder.write(u"help.chm"_s, BuiltHelpBytes());
    ChmFile::Failure failure = ChmFile::Failure::None;
    EXPECT_FALSE(ReadHelpFile(folder.file(u"help.chm"_s), folder.file(u"limit.sh"_s), failure));
    EXPECT_EQ(folder.read(u"limit.txt"_s).trimmed(),
              QByteArray::number(HelpReaderAddressSpace / 1024));
}

}  // namespace
