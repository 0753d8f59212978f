// A bare Qt main window, shown maximised as the editor shows its main frame:
// the floor that the editor's start-up is compared with.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
