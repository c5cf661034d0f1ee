#include "desktop/DesktopEntry.h"
#include "desktop/MimeAppsList.h"
#include "desktop/RegFileText.h"
#include "desktop/SHChangeNotify.h"
#include "desktop/TRegistry.h"
#include "GLibKeyFile.h"
#include "TestFolder.h"
#include "Unprivileged.h"
#include "ini/VezuError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kStore{"data/vezu/classes-root.reg"};

std::string defaultOf(const std::string& key) {
    TRegistry registry;
    return registry.OpenKey(key, false) ? registry.ReadString("").value_or("(none)") : "(no key)";
}

// A file that is not what it should be: its first bytes, and its size; beyond those bytes it
// is sparse, so that it may be far bigger than memory.
struct BadFile {
    QByteArray start;
    qint64 size = start.size();
};

constexpr qint64 kTiB = qint64{1} << 40;

void writeBadFile(const TestFolder& folder, const QString& name, const BadFile& bad) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.file(name)).absolutePath()));
    folder.write(name, bad.start);
    ASSERT_TRUE(QFile::resize(folder.file(name), bad.size));
}

// Whether the file is still the bad one, byte for byte up to the sparse part.
bool holdsBadFile(const TestFolder& folder, const QString& name, const BadFile& bad) {
    QFile file(folder.file(name));
    return file.open(QIODevice::ReadOnly) && file.size() == bad.size &&
           file.read(bad.start.size()) == bad.start;
}

TEST(RegFileText, KeepsOtherKeysAndValuesWhenOneChanges) {
    const std::string text =
        "Windows Registry Editor Version 5.00\r\n\r\n; classes of my own\r\n\r\n"
        "[HKEY_CLASSES_ROOT\\.txt]\r\n@=\"txtfile\"\r\n\"Content Type\"=\"text/plain\"\r\n\r\n"
        "[HKEY_CLASSES_ROOT\\.qqq]\r\n\"Bin\"=hex:00,01,\\\r\n  02\r\n@=\"old\"\r\n"
        "\"Extra\"=dword:00000001\r\n\r\n";
    RegFileText::Store store;
    ASSERT_TRUE(RegFileText::parse(text, store));
    RegFileText::Key* key = RegFileText::find(store, "HKEY_CLASSES_ROOT\\.QQQ");
    ASSERT_NE(key, nullptr) << "key names match without regard to case";
    RegFileText::setStringValue(*key, "", "QQQfile");
    const std::string expected =
        "Windows Registry Editor Version 5.00\r\n\r\n; classes of my own\r\n\r\n"
        "[HKEY_CLASSES_ROOT\\.txt]\r\n@=\"txtfile\"\r\n\"Content Type\"=\"text/plain\"\r\n\r\n"
        "[HKEY_CLASSES_ROOT\\.qqq]\r\n\"Bin\"=hex:00,01,\\\r\n  02\r\n@=\"QQQfile\"\r\n"
        "\"Extra\"=dword:00000001\r\n\r\n";
    EXPECT_EQ(RegFileText::render(store), expected);
    EXPECT_EQ(RegFileText::stringValue(*key, "extra"), std::nullopt) << "not a string";
}

TEST(RegFileText, StringsSurviveTheRoundTrip) {
    const std::string values[] = {
        "", "plain", "\"C:\\Vezu\\Vezu.exe\" \"%1\"", "line\r\nbreak\ttab", "Zürich ✓", "\\\"\\"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        RegFileText::Store store{{{"HKEY_CLASSES_ROOT\\x", {}}}, {}};
        RegFileText::setStringValue(store.keys[0], "", value);
        RegFileText::setStringValue(store.keys[0], "name \"q\"", value);
        RegFileText::Store back;
        ASSERT_TRUE(RegFileText::parse(RegFileText::render(store), back));
        ASSERT_EQ(back.keys.size(), 1u);
        EXPECT_EQ(back.keys[0].lines.size(), 2u) << "one line each";
        EXPECT_EQ(RegFileText::stringValue(back.keys[0], ""), value);
        EXPECT_EQ(RegFileText::stringValue(back.keys[0], "NAME \"Q\""), value);
    }
}

// Each row: a key whose last line asks for a continuation that never comes.
struct ContinuationCase {
    const char* what;
    const char* keyLines;  // the key's lines in the store, after its name
};

const ContinuationCase kDanglingContinuations[] = {
    {"a binary value cut short", "\"Bin\"=hex:00,01,\\\r\n"},
    {"the second line of a value cut short", "\"Bin\"=hex:00,01,\\\r\n  02,\\\r\n"},
    {"blank lines after it", "\"Bin\"=hex:00,\\\r\n\r\n\r\n"},
    {"a comment ending in a backslash", "; a path: C:\\\r\n"},
    {"a string value before it", "\"Old\"=\"old\"\r\n\"Bin\"=hex:00,\\\r\n"},
    {"only a backslash", "\\\r\n"},
};

class DanglingContinuation : public ::testing::TestWithParam<ContinuationCase> {};

// A value written after such a line is never read as part of it.
TEST_P(DanglingContinuation, EveryValueWrittenReadsBack) {
    const std::string text = std::string("Windows Registry Editor Version 5.00\r\n\r\n") +
                             "[HKEY_CLASSES_ROOT\\.qqq]\r\n" + GetParam().keyLines +
                             "\r\n[HKEY_CLASSES_ROOT\\other]\r\n@=\"kept\"\r\n";
    RegFileText::Store store;
    ASSERT_TRUE(RegFileText::parse(text, store));
    const std::pair<const char*, const char*> written[] = {
        {"", "QQQfile"}, {"Content Type", "text/x-qqq"}, {"Last", "C:\\"}};
    for (const auto& [name, value] : written) {
        RegFileText::setStringValue(*RegFileText::find(store, "HKEY_CLASSES_ROOT\\.qqq"), name,
                                    value);
        RegFileText::Store back;
        ASSERT_TRUE(RegFileText::parse(RegFileText::render(store), back));
        store = back;
    }
    const RegFileText::Key* key = RegFileText::find(store, "HKEY_CLASSES_ROOT\\.qqq");
    ASSERT_NE(key, nullptr);
    for (const auto& [name, value] : written) {
        EXPECT_EQ(RegFileText::stringValue(*key, name), value) << name;
    }
    EXPECT_EQ(RegFileText::stringValue(*RegFileText::find(store, "HKEY_CLASSES_ROOT\\other"), ""),
              "kept");
    const std::string rendered = RegFileText::render(store);
    const std::string oldLines = GetParam().keyLines;
    for (std::size_t start = 0, end; (end = oldLines.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        const std::string line = oldLines.substr(start, end - start + 2);
        EXPECT_TRUE(line == "\r\n" || rendered.find("\r\n" + line) != std::string::npos)
            << "the old line " << line << " stays as it was:\n"
            << rendered;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DanglingContinuation, ::testing::ValuesIn(kDanglingContinuations),
                         [](const auto& row) {
                             std::string name;
                             for (const char* c = row.param.what; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// The same through the store file, as registering writes it.
TEST(TRegistry, AValueWrittenAfterADanglingContinuationReadsBack) {
    TestFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(u"data/vezu"_s)));
    folder.write(kStore,
                 "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\.QQQ]\r\n"
                 "\"Bin\"=hex:00,01,\\\r\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(".QQQ", true));
    registry.WriteString("", "QQQfile");
    EXPECT_EQ(registry.ReadString(""), "QQQfile");
    EXPECT_EQ(defaultOf(".QQQ"), "QQQfile");
}

TEST(RegFileText, ReadsTheRegistryEditorsUtf16AndRefusesOtherText) {
    const std::u16string wide =
        u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[A\\b]\r\n@=\"v\"\r\n";
    RegFileText::Store store;
    ASSERT_TRUE(RegFileText::parse(
        std::string_view(reinterpret_cast<const char*>(wide.data()), wide.size() * 2), store));
    ASSERT_EQ(store.keys.size(), 1u);
    EXPECT_EQ(RegFileText::stringValue(store.keys[0], ""), "v");
    for (const std::string_view other :
         {std::string_view("[A]\r\n@=\"v\"\r\n"), std::string_view("\0\x01\xFF\xFE\x7F", 5),
          std::string_view("")}) {
        EXPECT_FALSE(RegFileText::parse(other, store));
    }
}

TEST(TRegistry, OpenKeyCreatesTheKeysAlongThePath) {
    TestFolder folder;
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("QQQfile\\shell\\open\\command", false));
    ASSERT_TRUE(registry.OpenKey("QQQfile\\shell\\open\\command", true));
    registry.WriteString("", "\"/a b/Vezu\" \"%1\"");
    registry.CloseKey();
    EXPECT_EQ(folder.read(kStore),
              "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\QQQfile]\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\QQQfile\\shell]\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\QQQfile\\shell\\open]\r\n\r\n"
              "[HKEY_CLASSES_ROOT\\QQQfile\\shell\\open\\command]\r\n"
              "@=\"\\\"/a b/Vezu\\\" \\\"%1\\\"\"\r\n\r\n");
    EXPECT_TRUE(registry.OpenKey("qqqfile\\SHELL", false)) << "names match without regard to case";
    EXPECT_EQ(defaultOf("QQQfile\\shell\\open\\command"), "\"/a b/Vezu\" \"%1\"");
}

TEST(TRegistry, WriteWithoutAKeyFailsWithTheValuesName) {
    TestFolder folder;
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey("bad\\\\path", true));
    try {
        registry.WriteString("Name", "x");
        FAIL() << "no error";
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'Name'");
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(kStore)));
}

// A store that is no store is kept beside the new one, never read as keys, never a crash.
TEST(TRegistry, StoreThatIsNoStoreIsMovedAside) {
    const QByteArray huge =
        "Windows Registry Editor Version 5.00\r\n" + QByteArray(17 * 1024 * 1024, 'x');
    const BadFile others[] = {{QByteArray("\0\xFF\xFE\x01[x]\n\0", 9)},
                              {"just text\n[A]\n"},
                              {huge},
                              {"Windows Registry Editor Version 5.00\r\n", kTiB}};
    for (const BadFile& old : others) {
        SCOPED_TRACE(old.start.left(20).toStdString());
        TestFolder folder;
        writeBadFile(folder, kStore, old);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(".QQQ", true));
        registry.WriteString("", "QQQfile");
        EXPECT_TRUE(holdsBadFile(folder, QString(kStore) + u".old"_s, old));
        EXPECT_EQ(folder.read(kStore),
                  "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\.QQQ]\r\n"
                  "@=\"QQQfile\"\r\n\r\n");
    }
}

// A store without any write bit is read-only to root as well: registering fails with the
// registry's error and leaves the store as it was. Run as ourselves (root in CI) and as
// nobody.
TEST(TRegistry, AStoreWithoutAWriteBitIsNotWritten) {
    const QByteArray old =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\.QQQ]\r\n@=\"mine\"\r\n";
    for (const QFile::Permissions mode :
         {QFile::Permissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther),
          QFile::Permissions(QFile::ReadOwner)}) {
        SCOPED_TRACE(mode.toInt());
        TestFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.file(u"data/vezu"_s)));
        folder.write(kStore, old);
        ASSERT_TRUE(QFile::setPermissions(folder.file(kStore), mode));
        TRegistry registry;
        EXPECT_FALSE(registry.OpenKey("QQQfile\\shell\\open\\command", true));
        ASSERT_TRUE(registry.OpenKey(".QQQ", true)) << "the key is there already";
        try {
            registry.WriteString("", "QQQfile");
            ADD_FAILURE() << "the write did not fail";
        } catch (const ERegistryException& e) {
            EXPECT_STREQ(e.what(), "Failed to set data for ''");
        }
        EXPECT_EQ(folder.read(kStore), old);
        EXPECT_EQ(QDir(folder.file(u"data/vezu"_s))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{u"classes-root.reg"_s});
        EXPECT_EQ(defaultOf(".QQQ"), "mine");
    }
    rerunAsNobody();
}

struct QuotingCase {
    const char* argument;
    const char* exec;  // the Exec value as written in the file
};

TEST(DesktopEntry, ExecArgumentsFollowTheQuotingRules) {
    const QuotingCase cases[] = {
        {"/opt/vezu/Vezu", "/opt/vezu/Vezu %f"},
        {"/opt/My Programs/Vezu", "\"/opt/My Programs/Vezu\" %f"},
        {"/opt/it's/Vezu", "\"/opt/it's/Vezu\" %f"},
        {"/opt/\"q\"/Vezu", "\"/opt/\\\\\"q\\\\\"/Vezu\" %f"},
        {"/opt/$HOME`x`/Vezu", "\"/opt/\\\\$HOME\\\\`x\\\\`/Vezu\" %f"},
        {"/opt/a\\b/Vezu", "\"/opt/a\\\\\\\\b/Vezu\" %f"},
        {"/opt/100%/Vezu", "/opt/100%%/Vezu %f"},
        {"/opt/100% x/Vezu", "\"/opt/100%% x/Vezu\" %f"},
        {"/opt/a\nb\tc/Vezu", "\"/opt/a\\nb\\tc/Vezu\" %f"},
        {"/opt/~;&|<>*?#()/Vezu", "\"/opt/~;&|<>*?#()/Vezu\" %f"},
    };
    for (const QuotingCase& c : cases) {
        SCOPED_TRACE(c.argument);
        const QString entry = DesktopEntry::applicationEntry(
            u"Vezu"_s, QString::fromUtf8(c.argument), u"application/x-q"_s);
        EXPECT_TRUE(entry.contains(u"\nExec="_s + QString::fromUtf8(c.exec) + u"\n"_s))
            << entry.toStdString();
        EXPECT_EQ(DesktopEntry::isPlainPath(QString::fromUtf8(c.argument)),
                  c.exec[0] != '"' && !QString::fromUtf8(c.exec).contains(u"%%"_s));
    }
}

TEST(MimeAppsList, SetsTheDefaultAndKeepsEveryOtherLine) {
    const std::string text =
        "# mine\n[Default "
        "Applications]\ntext/plain=gedit.desktop\napplication/x-qqq=old.desktop\n\n"
        "[Added Associations]\napplication/x-qqq=other.desktop;vezu-qqq-edit.desktop;\n"
        "[Removed Associations]\nimage/png=gimp.desktop;\n";
    const std::string expected =
        "# mine\n[Default Applications]\ntext/plain=gedit.desktop\n"
        "application/x-qqq=vezu-qqq-open.desktop\n\n"
        "[Added Associations]\n"
        "application/x-qqq=vezu-qqq-open.desktop;vezu-qqq-edit.desktop;other.desktop;\n"
        "[Removed Associations]\nimage/png=gimp.desktop;\n";
    const std::vector<std::string> ours{"vezu-qqq-open.desktop", "vezu-qqq-edit.desktop"};
    EXPECT_EQ(MimeAppsList::withAssociation(text, "application/x-qqq", ours[0], ours), expected);
    EXPECT_EQ(MimeAppsList::withAssociation("", "application/x-qqq", ours[0], ours),
              "[Default Applications]\napplication/x-qqq=vezu-qqq-open.desktop\n\n"
              "[Added Associations]\n"
              "application/x-qqq=vezu-qqq-open.desktop;vezu-qqq-edit.desktop;\n");
    EXPECT_TRUE(MimeAppsList::readable(text));
}

void registerOpenCommand(const std::string& program = "/opt/v/Vezu") {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(".QQQ", true));
    registry.WriteString("", "QQQfile");
    ASSERT_TRUE(registry.OpenKey("QQQfile\\shell\\open\\command", true));
    registry.WriteString("", "\"" + program + "\" \"%1\"");
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

TEST(MimeAppsList, UnreadableListIsRepairedAndKeptAside) {
    const QByteArray huge(17 * 1024 * 1024, '#');
    const BadFile lists[] = {{"[Default Applications]\ntext/plain=a.desktop\nno key here\n"
                              "bad=\xFF\xFE\n\0\0\n"},
                             {huge},
                             {"[Default Applications]\n", kTiB}};
    for (const BadFile& old : lists) {
        SCOPED_TRACE(old.start.left(20).toStdString());
        TestFolder folder;
        writeBadFile(folder, u"config/mimeapps.list"_s, old);
        ASSERT_NO_FATAL_FAILURE(registerOpenCommand());
        const std::string list = folder.read(u"config/mimeapps.list"_s).toStdString();
        EXPECT_TRUE(MimeAppsList::readable(list));
        EXPECT_EQ(GLibKeyFile::defaultApplication(list, "application/x-qqq"),
                  "vezu-qqq-open.desktop");
        EXPECT_NE(list.find("application/x-qqq=vezu-qqq-open.desktop\n"), std::string::npos);
        EXPECT_EQ(list.find("text/plain=a.desktop") != std::string::npos, old.size < 1000);
        EXPECT_TRUE(holdsBadFile(folder, u"config/mimeapps.list.old"_s, old));
    }
}

struct ListCase {
    const char* what;
    std::string list;
    bool glibLoads;  // what GLib makes of the list as it was
    bool kept;       // whether our check takes it as it is (never when GLib refuses it)
};

// Each list as GLib itself reads it: one it refuses is moved aside and mended; whatever it
// held, after registering GLib finds the open entry as the default.
TEST(MimeAppsList, AfterRegisteringGLibReadsTheOpenEntryAsTheDefault) {
    const std::string group = "[Default Applications]\n";
    const ListCase cases[] = {
        {"a key before the first group", "a=b\n" + group, false, false},
        {"a key name with ]", group + "a]b=x\n", false, false},
        {"a key name with [", group + "a[b=x\n", false, false},
        {"a key name with text after its locale", group + "a[de]x=y\n", false, false},
        {"a blank before the locale", group + "Name [de]=y\n", false, false},
        {"a locale key", group + "Name[de_CH.UTF-8@euro]=y\n", true, true},
        {"an empty group name", "[]\nk=v\n" + group, false, false},
        {"a tab in a group name", "[a\tb]\nk=v\n" + group, false, false},
        {"a group line ending in CR CR LF", "[Added Associations]\r\r\n" + group, false, false},
        {"a group line ending in CR at the end of the text", group + "[x]\r", false, false},
        {"CR LF line ends", "[Default Applications]\r\nk=v\r\n", true, true},
        {"a UTF-8 sequence cut at the end of a line", group + "k=\xE2\x82\n", true, false},
        {"a UTF-8 sequence cut at the end of the text", group + "k=\xE2\x82", true, false},
        {"a group name cut in a UTF-8 sequence", "[G\xE2]\n" + group, true, false},
        {"an Encoding other than UTF-8 in the first group", group + "Encoding=latin1\n", false,
         false},
        {"an Encoding of UTF-8", group + "Encoding=utf-8\n", true, true},
        {"text after a group's ]", "[G] x\n" + group, false, false},
        {"a key with no name", group + "=v\n", false, false},
        {"a byte order mark", "\xEF\xBB\xBF" + group, false, false},
        {"the type's default twice: the last counts",
         group + "application/x-qqq=first.desktop\napplication/x-qqq=last.desktop\n", true, true},
        {"the group twice: the last counts",
         group + "application/x-qqq=first.desktop\n[Other]\nk=v\n" + group +
             "application/x-qqq=last.desktop\n",
         true, true},
        {"the group twice, the key in the first",
         group + "application/x-qqq=first.desktop\n" + group + "text/plain=a.desktop\n", true,
         true},
        {"keys of a refused group stay out of the one before",
         group + "[Bad\tname]\napplication/x-qqq=theirs.desktop\n", false, false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GLibKeyFile::loads(c.list), c.glibLoads);
        EXPECT_EQ(MimeAppsList::readable(c.list), c.kept);
        TestFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.file(u"config"_s)));
        folder.write(u"config/mimeapps.list"_s, QByteArray::fromStdString(c.list));
        registerOpenCommand();
        const std::string list = folder.read(u"config/mimeapps.list"_s).toStdString();
        EXPECT_EQ(GLibKeyFile::defaultApplication(list, "application/x-qqq"),
                  "vezu-qqq-open.desktop")
            << list;
        EXPECT_TRUE(MimeAppsList::readable(list)) << list;
        EXPECT_EQ(QFileInfo::exists(folder.file(u"config/mimeapps.list.old"_s)), !c.kept);
    }
}

// Only commands in the form the registration writes are carried over to the desktop.
TEST(SHChangeNotify, ForeignOrBrokenAssociationsAreLeftOut) {
    TestFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(u"data/vezu"_s)));
    folder.write(
        kStore,
        "Windows Registry Editor Version 5.00\r\n"
        "[HKEY_CLASSES_ROOT\\.abc]\r\n@=\"abcfile\"\r\n"
        "[HKEY_CLASSES_ROOT\\abcfile\\shell\\open\\command]\r\n@=\"notepad %1\"\r\n"
        "[HKEY_CLASSES_ROOT\\.x/../y]\r\n@=\"QQQfile\"\r\n"
        "[HKEY_CLASSES_ROOT\\.bad]\r\n@=\"a/../b\"\r\n"
        "[HKEY_CLASSES_ROOT\\.QQQ]\r\n@=\"QQQfile\"\r\n"
        "[HKEY_CLASSES_ROOT\\QQQfile\\shell\\open\\command]\r\n@=\"\\\"/v/Vezu\\\" \\\"%1\\\"\"\r\n"
        "[HKEY_CLASSES_ROOT\\QQQfile\\shell\\edit\\command]\r\n@=\"\\\"\\\" \\\"%1\\\"\"\r\n");
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    EXPECT_EQ(QDir(folder.file(u"data/applications"_s)).entryList({u"*.desktop"_s}),
              QStringList{u"vezu-qqq-open.desktop"_s});
    EXPECT_EQ(QDir(folder.file(u"data/mime/packages"_s)).entryList(QDir::Files),
              QStringList{u"vezu-qqq.xml"_s});
}

// A program folder with a blank is started through a link; what an earlier run left half
// made in the link's place is replaced.
TEST(SHChangeNotify, AProgramPathWithABlankIsStartedThroughALink) {
    const char* leftOvers[] = {nullptr, "a file", "/an/old/link"};
    for (const char* leftOver : leftOvers) {
        SCOPED_TRACE(leftOver != nullptr ? leftOver : "nothing");
        TestFolder folder;
        const QString links = folder.file(u"data/vezu/links/qqq-open"_s);
        ASSERT_TRUE(QDir().mkpath(links));
        if (leftOver != nullptr && leftOver[0] == '/') {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(leftOver), links + u"/Vezu.new"_s));
        } else if (leftOver != nullptr) {
            folder.write(u"data/vezu/links/qqq-open/Vezu.new"_s, leftOver);
        }
        ASSERT_NO_FATAL_FAILURE(registerOpenCommand("/opt/My Programs/Vezu"));
        const QByteArray entry = folder.read(u"data/applications/vezu-qqq-open.desktop"_s);
        EXPECT_TRUE(entry.contains("\nExec=" + QFile::encodeName(links) + "/Vezu %f\n"))
            << entry.toStdString();
        EXPECT_EQ(QFileInfo(links + u"/Vezu"_s).symLinkTarget(), u"/opt/My Programs/Vezu"_s);
        EXPECT_EQ(QDir(links).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{u"Vezu"_s});
    }
}

}  // namespace
