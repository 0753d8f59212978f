// Preloaded into a Qt program, ends the process right after the first paint
// of a widget in a main window, without tearing anything down: the run then
// lasts from the start of the process to its first painted window.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Paint || m_bDone) return false;
        const auto* pWidget = qobject_cast<const QWidget*>(pObject);
        if (!pWidget || !qobject_cast<const QMainWindow*>(pWidget->window())) return false;
        m_bDone = true;
        // After the paint that this event starts.
        QMetaObject::invokeMethod(
            qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    bool m_bDone = false;
};

void InstallFirstPaintExit() { qApp->installEventFilter(new FirstPaintExit); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)
