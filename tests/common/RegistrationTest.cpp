#include "common/FileTypes.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "app/TApplication.h"
#include "desktop/TRegistry.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kOpenEntry{"vezu-qqq-open.desktop"};
constexpr QLatin1StringView kEditEntry{"vezu-qqq-edit.desktop"};

std::string defaultValue(const std::string& key) {
    TRegistry registry;
    if (!registry.OpenKey(key, false)) {
        return "(no key)";
    }
    return registry.ReadString("").value_or("(no value)");
}

std::string editCommand() {
    return defaultValue("QQQfile\\shell\\edit\\command");
}
std::string openCommand() {
    return defaultValue("QQQfile\\shell\\open\\command");
}

std::string command(const QString& program) {
    return "\"" + QFile::encodeName(program).toStdString() + "\" \"%1\"";
}

// A copy of the helper program under the given name: a program started under that name.
QString placeHelper(const QString& folder, const QString& name) {
    const QString path = folder + u'/' + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QFile::copy(QStringLiteral(REGISTRATION_HELPER), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup |
                                    QFile::ExeOther | QFile::ReadOther);
    return path;
}

// Runs a program with an argument list and gives its standard output.
std::string run(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << "\n"
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

QString dataHome() {
    return qEnvironmentVariable("XDG_DATA_HOME");
}

TEST(FileTypeRegistration, VerbsWriteTheExtensionAndTheirCommand) {
    TestFolder folder;
    const QString entries = folder.file(u"data/applications/"_s);
    RegisterEditVerb("QQQ", "/opt/My Programs/Tallowick");
    EXPECT_EQ(defaultValue(".QQQ"), "QQQfile");
    EXPECT_EQ(editCommand(), "\"/opt/My Programs/Tallowick\" \"%1\"");
    EXPECT_EQ(openCommand(), "(no key)");
    EXPECT_TRUE(QFileInfo::exists(entries + kEditEntry)) << "each verb tells the desktop";
    EXPECT_FALSE(QFileInfo::exists(entries + kOpenEntry));
    RegisterOpenVerb("QQQ", "/opt/My Programs/Vezu");
    EXPECT_EQ(openCommand(), "\"/opt/My Programs/Vezu\" \"%1\"");
    EXPECT_EQ(editCommand(), "\"/opt/My Programs/Tallowick\" \"%1\"");
    EXPECT_TRUE(QFileInfo::exists(entries + kOpenEntry));
    EXPECT_TRUE(QFileInfo(dataHome()).isDir()) << "a missing data folder is created";
}

TEST(FileTypeRegistration, TwiceInARowLeavesTheSameValues) {
    TestFolder folder;
    RegisterPaperFileTypes();
    const QByteArray store = folder.read(u"data/vezu/classes-root.reg"_s);
    const QByteArray entry = folder.read(u"data/applications/"_s + kOpenEntry);
    const QByteArray list = folder.read(u"config/mimeapps.list"_s);
    ASSERT_FALSE(store.isEmpty());
    QFile::remove(folder.file(u"data/applications/"_s + kOpenEntry));
    RegisterPaperFileTypes();
    EXPECT_EQ(folder.read(u"data/vezu/classes-root.reg"_s), store);
    EXPECT_EQ(folder.read(u"data/applications/"_s + kOpenEntry), entry)
        << "the second run notifies again";
    EXPECT_EQ(folder.read(u"config/mimeapps.list"_s), list);
}

TEST(FileTypeRegistration, RunningProgramIsTheEditorAndVezuBesideItOpens) {
    TestFolder folder;
    RegisterPaperFileTypes();
    const QFileInfo self(RunningProgramPath());
    EXPECT_EQ(editCommand(), command(self.absoluteFilePath()));
    EXPECT_EQ(openCommand(), command(self.absolutePath() + u"/Vezu"_s));
}

// A program folder whose name is not UTF-8 (Latin-1): the store names the programs by their
// bytes, and the desktop entries, which are UTF-8 text, start them through links that lead
// to those bytes.
TEST(FileTypeRegistration, ProgramFolderThatIsNotUtf8IsNamedByItsBytes) {
    TestFolder folder;
    const std::string edit = "/opt/caf\xe9/Tallowick";
    const std::string open = "/opt/caf\xe9/Vezu";
    const RegisteredPrograms named = ProgramsNamedFor(PathName::fromBytes(edit));
    EXPECT_EQ(named.edit, edit);
    EXPECT_EQ(named.open, open);
    RegisterEditVerb("QQQ", named.edit);
    RegisterOpenVerb("QQQ", named.open);
    EXPECT_EQ(editCommand(), "\"" + edit + "\" \"%1\"");
    EXPECT_EQ(openCommand(), "\"" + open + "\" \"%1\"");
    for (const auto& [entry, program] :
         {std::pair{kEditEntry, edit}, std::pair{kOpenEntry, open}}) {
        SCOPED_TRACE(entry.data());
        const QByteArray text = folder.read(u"data/applications/"_s + entry);
        EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text) << "an entry is UTF-8 text";
        const qsizetype at = text.indexOf("\nExec=");
        ASSERT_GE(at, 0);
        const QByteArray exec = text.mid(at + 6, text.indexOf('\n', at + 1) - at - 6);
        ASSERT_TRUE(exec.endsWith(" %f")) << exec.toStdString();
        const std::string link = exec.chopped(3).toStdString();
        char target[4096] = {};
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
        ASSERT_GT(length, 0) << link;
        EXPECT_EQ(std::string(target, static_cast<std::size_t>(length)), program);
    }
}

struct NamedCase {
    const char* running;
    const char* edit;
    const char* open;
};

TEST(FileTypeRegistration, CommandsNameTheFolderPartAndTheFileName) {
    const NamedCase cases[] = {
        {"/opt/My Programs/Tallowick", "/opt/My Programs/Tallowick", "/opt/My Programs/Vezu"},
        {"/opt/quiz/Q2", "/opt/quiz/Q2", "/opt/quiz/Vezu"},
        {"/Tallowick", "/Tallowick", "/Vezu"},  // the root folder has one separator
        {"/opt/école/Vezu", "/opt/école/Vezu", "/opt/école/Vezu"},  // file-system bytes
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.running);
        const RegisteredPrograms programs = ProgramsNamedFor(QString::fromUtf8(c.running));
        EXPECT_EQ(programs.edit, c.edit);
        EXPECT_EQ(programs.open, c.open);
    }
}

struct ProgramCase {
    const char* folder;
    const char* name;
};

TEST(FileTypeRegistration, CommandsNameTheProgramAsStartedAndVezuInItsFolder) {
    const ProgramCase cases[] = {
        {"quiz", "Vezu"},              // both commands name quiz programs
        {"editor", "Tallowick"},       // Vezu is named although it is not there
        {"renamed", "Q2"},             // started under another name
        {"My Programs", "Tallowick"},  // blanks stay inside the quotes
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString programs = folder.file(QString::fromUtf8(c.folder));
        const QString program = placeHelper(programs, QString::fromUtf8(c.name));
        EXPECT_EQ(run(program, {}), "") << "registering shows nothing itself";
        EXPECT_EQ(defaultValue(".QQQ"), "QQQfile");
        EXPECT_EQ(editCommand(), command(program));
        EXPECT_EQ(openCommand(), command(programs + u"/Vezu"_s));
        EXPECT_EQ(QFileInfo::exists(programs + u"/Vezu"_s), QString::fromUtf8(c.name) == u"Vezu"_s);
    }
}

// A quiz program that notes its arguments, NUL-terminated, in the file $VEZU_ARGS.
void placeRecordingVezu(const QString& folder) {
    const QString path = folder + u"/Vezu"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "#!/bin/sh\n"
        "printf '%s\\0' \"$@\" > \"$VEZU_ARGS.new\" && mv \"$VEZU_ARGS.new\" \"$VEZU_ARGS\"\n");
    file.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

QProcessEnvironment desktopSession(const char* desktop) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"XDG_CURRENT_DESKTOP"_s);
    env.remove(u"DESKTOP_SESSION"_s);
    if (desktop != nullptr) {
        env.insert(u"XDG_CURRENT_DESKTOP"_s, QLatin1StringView(desktop));
    }
    return env;
}

// Starts a program that opens the paper through the desktop's association, and gives the
// arguments the recording Vezu received.
QByteArray launched(const TestFolder& folder, const QString& program, const QStringList& arguments,
                    const char* desktop) {
    const QString record = folder.file(u"arguments"_s);
    QFile::remove(record);
    QProcessEnvironment env = desktopSession(desktop);
    env.insert(u"VEZU_ARGS"_s, record);
    env.insert(u"WAYLAND_DISPLAY"_s, u"none"_s);  // xdg-open starts programs only with a display
    run(program, arguments, env);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 30000));
    return folder.read(u"arguments"_s);
}

struct DesktopCase {
    const char* programFolder;
    const char* dataFolder;  // the data home, when not the usual one
};

// Double-clicking a paper starts the Vezu beside the registering program with the paper's
// path as its only argument, whatever the folders are called.
TEST(FileTypeRegistration, DesktopOpensPapersWithTheQuizProgram) {
    const DesktopCase cases[] = {
        {"My Programs", nullptr},
        {"Teacher's tools", nullptr},
        {"the \"best\" quiz", nullptr},
        {"$HOME and ${PATH}", nullptr},
        {"100% sure %f %%", nullptr},
        {"all \t' \" ` $ % \\ ; & | < > * ? # ( ) ~ [ ] = \n end", nullptr},
        {"My Programs", "data with 'quotes' \"too\" $x `y` \\z"},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.programFolder);
        TestFolder folder;
        if (c.dataFolder != nullptr) {
            qputenv("XDG_DATA_HOME",
                    QFile::encodeName(folder.file(QString::fromUtf8(c.dataFolder))));
        }
        const QString programs = folder.file(QString::fromUtf8(c.programFolder));
        const QString registering = placeHelper(programs, u"Tallowick"_s);
        placeRecordingVezu(programs);
        run(registering, {});
        const QString papers = folder.file(u"papers 'a' \"b\" $c"_s);
        ASSERT_TRUE(QDir().mkpath(papers));
        const QString paper = papers + u"/my paper.QQQ"_s;
        folder.write(paper.mid(folder.path().size() + 1), "[Main]\r\nTopic=Rivers\r\n");

        for (const char* desktop : {static_cast<const char*>(nullptr), "GNOME"}) {
            EXPECT_EQ(
                run(u"xdg-mime"_s, {u"query"_s, u"filetype"_s, paper}, desktopSession(desktop)),
                "application/x-qqq\n");
        }
        // xdg-utils takes the first word of Exec as the program: it finds no program for
        // an entry whose link, in a data folder with blanks and quotes, had to be quoted.
        for (const char* desktop : {static_cast<const char*>(nullptr), "GNOME"}) {
            if (c.dataFolder != nullptr) {
                break;
            }
            EXPECT_EQ(run(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"application/x-qqq"_s},
                          desktopSession(desktop)),
                      kOpenEntry.toString().toStdString() + "\n");
        }
        const QString entries = dataHome() + u"/applications/"_s;
        EXPECT_NE(run(u"gio"_s, {u"mime"_s, u"application/x-qqq"_s})
                      .find("Recommended applications:\n\tvezu-qqq-open.desktop\n"
                            "\tvezu-qqq-edit.desktop\n"),
                  std::string::npos)
            << "Open With offers the registering program";
        EXPECT_EQ(run(u"desktop-file-validate"_s, {entries + kOpenEntry, entries + kEditEntry}),
                  "");

        EXPECT_EQ(launched(folder, u"gio"_s, {u"launch"_s, entries + kOpenEntry, paper}, nullptr),
                  QFile::encodeName(paper) + '\0');
        if (c.dataFolder == nullptr) {
            EXPECT_EQ(launched(folder, u"xdg-open"_s, {paper}, nullptr),
                      QFile::encodeName(paper) + '\0')
                << "xdg-utils without a desktop session";
        }
    }
}

struct RefusalCase {
    const char* what;
    bool storeThere;
};

// Run as a user without the right to write: the error report, and nothing else.
TEST(FileTypeRegistration, NoRightToWriteReportsTheErrorAndWritesNothing) {
    const RefusalCase cases[] = {{"data folder to be created", false},
                                 {"store of another user", true}};
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const QByteArray store =
            "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\.txt]\r\n";
        if (c.storeThere) {
            ASSERT_TRUE(QDir().mkpath(folder.file(u"data/vezu"_s)));
            folder.write(u"data/vezu/classes-root.reg"_s, store);
        }
        const QString program = placeHelper(folder.file(u"programs"_s), u"Tallowick"_s);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, folder.path());
        const std::string output =
            run(u"setpriv"_s,
                {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, program}, env);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(output, "Failed to set data for ''\n") << "and no Files Registered";
        EXPECT_EQ(folder.read(u"data/vezu/classes-root.reg"_s),
                  c.storeThere ? store : QByteArray());
        EXPECT_FALSE(QFileInfo::exists(folder.file(u"data/applications"_s)));
        EXPECT_FALSE(QFileInfo::exists(folder.file(u"data/mime"_s)));
        EXPECT_FALSE(QFileInfo::exists(folder.file(u"config"_s)));
    }
}

}  // namespace
