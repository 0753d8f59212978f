#include "comm/paintingwait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// Between two rounds of events the wait sleeps at most this long.
constexpr auto kPaintSlice = std::chrono::milliseconds(10);

// What the user does: the window system's input and what the toolkit makes
// of it, and a window's close request from the window manager (a program's
// own close is no input).
bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            return event.spontaneous();
        default:
            return false;
    }
}

// Drops the user's input delivered while it lives, at the event loop level
// where it was made: a modal window that a delivered call opens runs a loop
// of its own and takes its input as usual.
class CInputDrop : public QObject {
public:
    CInputDrop() : m_nLoopLevel(QThread::currentThread()->loopLevel()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CInputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }
    CInputDrop(const CInputDrop&) = delete;
    CInputDrop& operator=(const CInputDrop&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (QThread::currentThread()->loopLevel() != m_nLoopLevel || !IsUserInput(*pEvent)) return false;
        // A key taken by the focus window looks for no shortcut; a close
        // request not accepted leaves the window open; a drop not accepted
        // is refused.
        pEvent->setAccepted(pEvent->type() == QEvent::ShortcutOverride);
        return true;
    }

private:
    const int m_nLoopLevel;
};

template <typename Round>
void PauseWith(int nMs, Round round) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(nMs);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        round();
        std::this_thread::sleep_for(std::min<Clock::duration>(end - Clock::now(), kPaintSlice));
    }
}

}  // namespace

void KeepPainting() {
    if (!QCoreApplication::instance()) return;
    // All events: user input held back here would reach the program once the
    // request has ended, a close request among it when nothing refuses it.
    const CInputDrop drop;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PaintingPause(int nMs) { PauseWith(nMs, KeepPainting); }

void KeepPaintingInputQueued() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PaintingPauseInputQueued(int nMs) { PauseWith(nMs, KeepPaintingInputQueued); }
