// What a program's Register File Types command does, as a program of its own: tests start it
// under other names, from other folders and as other users. Each message box it would show
// is printed on a line of its own.
#include "common/FileTypes.h"
#include "app/MessageBox.h"
#include "app/TApplication.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    MessageBox::startRecording();
    TApplication::guard(RegisterPaperFileTypes);
    for (const MessageBox::Record& box : MessageBox::recorded()) {
        std::printf("%s\n", box.text.toUtf8().constData());
    }
    return 0;
}
