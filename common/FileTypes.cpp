#include "common/FileTypes.h"

#include "common/AnsiText.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "desktop/SHChangeNotify.h"
#include "desktop/TRegistry.h"

namespace {

// The program path in double quotes, a blank, and the paper's placeholder in double quotes.
std::string commandText(const std::string& programPath) {
    return "\"" + programPath + "\" \"%1\"";
}

// Writes ".<N>" = "<N>file" and the verb's command; the desktop hears of it only when every
// write got through. The registry object is released on every path, a failure included.
void registerVerb(const std::string& fileType, const std::string& verb,
                  const std::string& programPath) {
    {
        TRegistry registry;
        registry.OpenKey("." + fileType, true);
        registry.WriteString("", fileType + "file");
        registry.CloseKey();
        registry.OpenKey(fileType + "file\\shell\\" + verb + "\\command", true);
        registry.WriteString("", commandText(programPath));
        registry.CloseKey();
    }
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace

void RegisterEditVerb(const std::string& fileType, const std::string& programPath) {
    registerVerb(fileType, "edit", programPath);
}

void RegisterOpenVerb(const std::string& fileType, const std::string& programPath) {
    registerVerb(fileType, "open", programPath);
}

RegisteredPrograms ProgramsNamedFor(const QString& runningProgram) {
    // Plain text work on the path, so that every byte of the program's folder is kept.
    QString self = runningProgram;
    if (!self.startsWith(u'/')) {
        self = PathName::currentFolder() + u'/' + self;
    }
    const QString folder = self.left(self.lastIndexOf(u'/') + 1);
    return {AnsiText::pathBytes(self),
            AnsiText::pathBytes(folder + QLatin1StringView(kQuizProgramFileName))};
}

void RegisterPaperFileTypes() {
    const RegisteredPrograms programs = ProgramsNamedFor(RunningProgramPath());
    RegisterEditVerb("QQQ", programs.edit);
    RegisterOpenVerb("QQQ", programs.open);
}
