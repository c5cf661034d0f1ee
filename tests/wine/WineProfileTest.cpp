// Papers in every form against Wine's GetPrivateProfileStringA/W and
// WritePrivateProfileStringA/W, called by a Windows program of ours (ProfileTool.cpp): what
// the W functions read is what the engine saved, what an ANSI program reads through the A
// functions is that text in Windows-1252, and the engine reads what the functions wrote.
#include "TestFolder.h"
#include "ini/IniEncoding.h"
#include "ini/TIniFile.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using IniEncoding::Form;

struct Script {
    const char* what;
    std::string text;  // UTF-8
};

const Script kScripts[] = {
    {"Polish", "Zażółć gęślą jaźń, Łódź"},
    {"Greek", "Ποιο είναι το μεγαλύτερο;"},
    {"Cyrillic", "Какой город — столица?"},
    {"Turkish dotless i", "Işık ılık İstanbul"},
    {"combining marks", "e\u0301 a\u0308 n\u0303"},
    {"beyond the BMP", "\U0001F600 \U0001D11E \U00020BB7"},
    {"Hebrew, right to left", "מהי עיר הבירה? (Paris)"},
    {"Windows-1252", "Café € “x” Œ ÿ"},
};

const struct {
    Form form;
    const char* start;  // what a new file holds before the first write
    const char* name;
} kForms[] = {
    {Form::Ansi, "", "ansi"},
    {Form::Utf16Le, "\xFF\xFE", "utf16"},
    {Form::Utf8, "\xEF\xBB\xBF", "utf8"},
};

std::string hex(const std::string& bytes) {
    if (bytes.empty()) {
        return "-";
    }
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string unhex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The path as a Windows program under Wine names it: through drive Z:, the root.
std::string windowsPath(const std::string& path) {
    std::string out = "Z:" + path;
    for (char& c : out) {
        c = c == '/' ? '\\' : c;
    }
    return out;
}

// The UTF-16 units of a UTF-8 text, one entry each: a character beyond the BMP gives two.
std::vector<std::string> unitsOf(const std::string& utf8) {
    std::vector<std::string> units;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        const std::string c = utf8.substr(i, n);
        units.push_back(c);
        if (n == 4) {
            units.push_back(c);
        }
        i += n;
    }
    return units;
}

// The calls of one run of the Windows program, and what they gave.
class ProfileCalls {
public:
    void readW(const std::string& path, const char* section, const char* key) {
        add({"readw", windowsPath(path), section, key});
    }
    void readA(const std::string& path, const char* section, const char* key) {
        add({"reada", windowsPath(path), section, key});
    }
    void writeW(const std::string& path, const char* section, const char* key,
                const std::string& utf8) {
        add({"writew", windowsPath(path), section, key, utf8});
    }
    void writeA(const std::string& path, const char* section, const char* key,
                const std::string& ansi) {
        add({"writea", windowsPath(path), section, key, ansi});
    }

    // Runs the program once; the results in the order of the calls.
    std::vector<std::string> run(const TestFolder& folder) {
        const std::string commands = folder.bytesPath(u"commands.txt"_s);
        const std::string results = folder.bytesPath(u"results.txt"_s);
        writeFile(commands, m_commands);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"WINEPREFIX"_s, qEnvironmentVariable("VEZU_WINEPREFIX"));
        env.insert(u"WINEDEBUG"_s, u"-all"_s);
        env.insert(u"WINEDLLOVERRIDES"_s, u"mscoree,mshtml=;winemenubuilder.exe=d"_s);
        env.insert(u"LANG"_s, u"en_US.UTF-8"_s);
        env.remove(u"LC_ALL"_s);
        env.remove(u"DISPLAY"_s);
        QProcess wine;
        wine.setProcessEnvironment(env);
        wine.start(u"wine"_s, {QStringLiteral(VEZU_PROFILE_TOOL),
                               QString::fromStdString(windowsPath(commands)),
                               QString::fromStdString(windowsPath(results))});
        EXPECT_TRUE(wine.waitForFinished(240000)) << "wine did not finish";
        EXPECT_EQ(wine.exitCode(), 0) << wine.readAllStandardError().toStdString();
        std::istringstream lines(readFile(results));
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "1252") << "the ANSI code page of the Windows program";
        std::vector<std::string> out;
        while (std::getline(lines, line)) {
            out.push_back(line == "ok" || line == "failed" ? line : unhex(line));
        }
        EXPECT_EQ(out.size(), m_count);
        out.resize(m_count);
        m_commands.clear();
        m_count = 0;
        return out;
    }

private:
    void add(const std::vector<std::string>& fields) {
        m_commands += fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i) {
            m_commands += " " + hex(fields[i]);
        }
        m_commands += "\n";
        ++m_count;
    }

    std::string m_commands;
    std::size_t m_count = 0;
};

// What an ANSI program reads of a text: each character Windows-1252 holds as its byte, each
// UTF-16 unit of any other character as one byte that is not the character itself: "?", or
// the letter Windows' best-fit conversion puts in its place (ł gives l).
void expectAnsiReading(const std::string& read, const std::string& text) {
    const std::vector<std::string> units = unitsOf(text);
    ASSERT_EQ(read.size(), units.size()) << "one byte for each UTF-16 unit";
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        if (IniEncoding::fits(units[i], Form::Ansi)) {
            EXPECT_EQ(read.substr(i, 1), IniEncoding::utf8ToAnsi(units[i]));
        } else {
            EXPECT_NE(read[i], '\0');
        }
    }
}

class WineProfile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("VEZU_WINEPREFIX"))
            << "no Wine prefix: scripts/test starts Wine (scripts/services/wine.sh)";
        ASSERT_TRUE(std::ifstream(VEZU_PROFILE_TOOL).good())
            << "ProfileTool.exe was not built: x86_64-w64-mingw32-g++ is missing "
               "(scripts/setup --test)";
    }

    std::string paper(const char* form, std::size_t row) const {
        return folder.bytesPath(u"%1-%2.qqq"_s.arg(QLatin1StringView(form)).arg(row));
    }

    TestFolder folder;
};

// Papers the editor's object saved, new or in a form of their own, read by the functions.
TEST_F(WineProfile, TheFunctionsReadWhatTheEngineSaved) {
    ProfileCalls calls;
    for (std::size_t row = 0; row < std::size(kScripts); ++row) {
        for (const auto& f : kForms) {
            const std::string path = paper(f.name, row);
            writeFile(path, f.start);
            TIniFile file(path);
            file.SetUnicodeWhenNeeded();
            file.WriteString("Main", "Topic", "Capitals");
            file.WriteString("Q1", "Question", kScripts[row].text);
            calls.readW(path, "Q1", "Question");
            calls.readA(path, "Q1", "Question");
            calls.readW(path, "MAIN", "topic");
        }
    }
    const std::vector<std::string> out = calls.run(folder);
    std::size_t at = 0;
    for (const Script& s : kScripts) {
        for (const auto& f : kForms) {
            SCOPED_TRACE(std::string(s.what) + ", " + f.name);
            EXPECT_EQ(out[at++], s.text);
            expectAnsiReading(out[at++], s.text);
            EXPECT_EQ(out[at++], "Capitals");
        }
    }
}

// Papers the functions wrote, through W and through A, read by the engine; each file keeps
// its form.
TEST_F(WineProfile, TheEngineReadsWhatTheFunctionsWrote) {
    ProfileCalls calls;
    for (std::size_t row = 0; row < std::size(kScripts); ++row) {
        for (const auto& f : kForms) {
            const std::string path = paper(f.name, row);
            writeFile(path, std::string(f.start) + IniEncoding::encode({f.form, "[Main]\r\n"})
                                                       .substr(std::string(f.start).size()));
            calls.writeW(path, "Q1", "Question", kScripts[row].text);
            calls.writeA(path, "Q1", "Answer1", IniEncoding::utf8ToAnsi(kScripts[row].text));
            calls.writeW(path, "Main", "Topic", "Capitals");
        }
    }
    for (const std::string& result : calls.run(folder)) {
        EXPECT_EQ(result, "ok");
    }
    for (std::size_t row = 0; row < std::size(kScripts); ++row) {
        const Script& s = kScripts[row];
        for (const auto& f : kForms) {
            SCOPED_TRACE(std::string(s.what) + ", " + f.name);
            const std::string path = paper(f.name, row);
            const TIniFile file(path);
            EXPECT_EQ(file.Form(), f.form);
            const std::string viaAnsi = IniEncoding::ansiToUtf8(IniEncoding::utf8ToAnsi(s.text));
            const std::string question = file.ReadString("Q1", "Question", "<none>");
            if (f.form == Form::Ansi) {
                // A W call into an ANSI file writes the text through the code page.
                expectAnsiReading(IniEncoding::utf8ToAnsi(question), s.text);
            } else {
                EXPECT_EQ(question, s.text);
            }
            EXPECT_EQ(file.ReadString("Q1", "Answer1", "<none>"), viaAnsi);
            EXPECT_EQ(file.ReadString("Main", "Topic", "<none>"), "Capitals");
            IniEncoding::Text text;
            EXPECT_TRUE(IniEncoding::decode(readFile(path), text)) << "a valid file";
        }
    }
}

// The engine's write into a file the functions wrote, and their read of it again: neither
// mixes forms.
TEST_F(WineProfile, WritesOfBothTakeTurnsOnOnePaper) {
    for (const auto& f : kForms) {
        SCOPED_TRACE(f.name);
        const std::string path = paper(f.name, 0);
        writeFile(path, f.start);
        ProfileCalls calls;
        calls.writeW(path, "Main", "Topic", "Łódź");
        calls.run(folder);
        TIniFile file(path);
        file.WriteString("Q1", "Question", "Ποιο;");
        calls.readW(path, "Q1", "Question");
        calls.readW(path, "Main", "Topic");
        calls.writeW(path, "Q1", "Correct", "Αθήνα");
        const std::vector<std::string> out = calls.run(folder);
        const bool unicode = f.form != Form::Ansi;
        EXPECT_EQ(out[0], unicode ? "Ποιο;" : "????;");
        if (unicode) {
            EXPECT_EQ(file.ReadString("Q1", "Correct", "-"), "Αθήνα");
        } else {
            expectAnsiReading(IniEncoding::utf8ToAnsi(file.ReadString("Q1", "Correct", "-")),
                              "Αθήνα");
        }
        EXPECT_EQ(file.Form(), f.form);
        IniEncoding::Text text;
        EXPECT_TRUE(IniEncoding::decode(readFile(path), text));
    }
}

}  // namespace
