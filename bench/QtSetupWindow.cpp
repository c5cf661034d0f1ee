// Vezu's setup window as Qt's own widgets alone, in the same places and fonts: a main window
// with three menus, two group boxes, a tree, a list, a combo box, a spin box, labels and a
// button, and none of the program's own work. Beside the bare window it shows what Qt
// itself costs for a window of that make-up, and beside Vezu what the program adds.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

void addMenus(QMainWindow& window, const QFont& font) {
    for (const QString& caption : {u"&File"_s, u"Tools"_s, u"&Help"_s}) {
        QMenu* menu = window.menuBar()->addMenu(caption);
        menu->setFont(font);
        menu->addAction(u"&Start"_s)->setShortcut(QKeySequence(u"Ctrl+S"_s));
        menu->addAction(u"E&xit"_s)->setShortcut(QKeySequence(u"Ctrl+X"_s));
    }
}

void addLists(QWidget* client) {
    auto* folders = new QTreeWidget(client);
    folders->setGeometry(18, 26, 180, 146);
    folders->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(folders, QStringList{u"/"_s});
    new QTreeWidgetItem(root, QStringList{u"tmp"_s});
    folders->expandAll();
    (new QListWidget(client))->setGeometry(208, 26, 183, 176);
    auto* drives = new QComboBox(client);
    drives->addItem(u"/"_s);
    drives->setGeometry(18, 178, 180, 24);
}

void addControls(QWidget* client, const QFont& font) {
    (new QGroupBox(u"Select Topic"_s, client))->setGeometry(8, 6, 393, 206);
    auto* timer = new QGroupBox(u"Timer"_s, client);
    timer->setGeometry(8, 218, 200, 58);
    (new QLabel(u"Set Time Limit"_s, timer))->setGeometry(12, 24, 110, 22);
    addLists(client);
    auto* time = new QSpinBox(client);
    time->setRange(15, 30);
    time->setValue(30);
    time->setGeometry(132, 240, 64, 24);
    auto* topic = new QLabel(u"Topic Name"_s, client);
    QFont bold = font;
    bold.setBold(true);
    topic->setFont(bold);
    topic->setGeometry(12, 284, 286, 24);
    (new QPushButton(u"Start"_s, client))->setGeometry(316, 240, 85, 30);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"Qt setup window"_s);
    const QFont font(u"Tahoma"_s, 8);
    window.setFont(font);
    addMenus(window, font);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    addControls(client, font);
    window.setFixedSize(409, 340);
    window.show();
    return QApplication::exec();
}
