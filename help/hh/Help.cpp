#include "help/hh/Help.h"

#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/ProgramDirectory.h"
#include "app/TApplication.h"
#include "help/hh/hh.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

void displayHelp(const QString& helpFilePath, bool& helpOpened, unsigned command) {
    if (HtmlHelpA == nullptr) {
        MessageBox::show(QApplication::activeWindow(), HelpUnavailableText(), TApplication::title(),
                         MessageBox::Icon::Warning);
        return;
    }
    // The desktop is the caller, so the help window stays open while the setup window hides.
    // The path's own bytes: a program folder whose name is not UTF-8 keeps its name.
    HtmlHelpA(GetDesktopWindow(), PathName::toBytes(helpFilePath).c_str(), command, 0);
    helpOpened = true;
}

}  // namespace

QString HelpUnavailableText() {
    return QString(
               u"Help cannot be shown: the help viewer \"%1\" was not found beside the "
               "program, or it could not be loaded."_s)
        .arg(ProgramDirectory() + QLatin1StringView(HelpViewerFileName));
}

void HelpSetupShown(QString& helpFilePath, bool& helpOpened) {
    helpFilePath = ProgramDirectory() + u"help.chm"_s;
    helpOpened = false;
}

void HelpDisplayContents(const QString& helpFilePath, bool& helpOpened) {
    displayHelp(helpFilePath, helpOpened, HH_DISPLAY_TOC);
}

void HelpDisplayIndex(const QString& helpFilePath, bool& helpOpened) {
    displayHelp(helpFilePath, helpOpened, HH_DISPLAY_INDEX);
}

void HelpSetupDestroyed(bool helpOpened) {
    if (helpOpened && HtmlHelpA != nullptr) {
        HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
    }
}
