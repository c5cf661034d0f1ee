// The floor for start-up: the least a Qt Widgets program does to show a window with a line of
// text, built with the same compiler, flags and Qt as the two programs. (Without any text a
// window never loads a font, which every real window must; that first font costs some 4 ms.)
#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(u"Bare"_s);
    window.setWindowTitle(u"Bare"_s);
    window.resize(409, 340);
    window.show();
    return QApplication::exec();
}
