#include "FileTypes.h"

#include "AnsiText.h"
#include "ProgramDirectory.h"

#include <QFileInfo>

void RegisterEditVerb(const std::string&, const std::string&) {}

void RegisterOpenVerb(const std::string&, const std::string&) {}

void RegisterPaperFileTypes() {
    const QFileInfo self(RunningProgramPath());
    const QString folder = self.absolutePath() + '/';
    RegisterEditVerb("QQQ", AnsiText::pathBytes(folder + self.fileName()));
    RegisterOpenVerb("QQQ", AnsiText::pathBytes(folder + kQuizProgramFileName));
}
