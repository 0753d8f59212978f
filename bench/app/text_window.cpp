// The bare main window with one word in its status bar: the least text a
// window can show. Beside the bare window it measures what the first use of
// the font system costs every program whose first frame shows text.
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.showMaximized();
    return QApplication::exec();
}
