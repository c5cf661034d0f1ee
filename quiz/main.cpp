// The quiz program: a teacher picks a paper and a time limit, a student answers against the
// countdown.
#include "quiz/FeedbackMedia.h"
#include "quiz/QuizApp.h"
#include "quiz/QuizState.h"
#include "quiz/TeachersForm.h"

#include "app/PathName.h"
#include "app/TApplication.h"
#include "app/Translations.h"
#include "folders/FolderEntries.h"
#include "help/hh/hh.h"

int main(int argc, char** argv) {
    // The setup window's folder is read while the application starts: in a folder of
    // thousands of papers that reading would otherwise be most of the wait for the first frame.
    // (A guess: Qt's own options are still among the arguments. A reading of another folder
    // than the window lists is not used.)
    const FolderEntries::ReadAhead firstFolder(FirstFolderShown(PathName::arguments(argc, argv)));
    TApplication application(argc, argv);
    Translations::install("vezu");
    HtmlHelpLoad();
    // The sound device and the built-in sounds, like the three hidden windows, are not needed
    // for the first frame; they are ready long before the first answer can be given.
    // Each argument as the system gave it, so that a paper's name keeps its bytes.
    StartQuizWindows(PathName::arguments(argc, argv), [] { InitSound(); });
    const int result = QApplication::exec();
    // The setup window's destruction still uses the help entry point.
    DestroyQuizWindows();
    HtmlHelpUnload();
    return result;
}
