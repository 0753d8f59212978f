// The waits of a device request: queued calls are delivered, the user's
// input is dropped, not kept for later.
#include "comm/paintingwait.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMetaObject>
#include <vector>

#include "commtestsupport.h"

namespace {

// Records the types of the events it receives.
class Receiver : public QObject {
public:
    bool event(QEvent* pEvent) override {
        received.push_back(pEvent->type());
        return true;
    }
    std::vector<QEvent::Type> received;
};

class PaintingWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        QCoreApplication::processEvents();
    }
};

TEST_F(PaintingWaitTest, InputDuringAWaitIsDroppedAndNotReplayedAfterIt) {
    Receiver receiver;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::KeyPress, QEvent::Shortcut,
                              QEvent::Wheel, QEvent::Drop, QEvent::InputMethod})
        QCoreApplication::postEvent(&receiver, new QEvent(type));
    // The program's own close and a queued call go through; the window
    // manager's close requests are tried under a real X server.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Close));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    KeepPainting();
    EXPECT_EQ(receiver.received, (std::vector{QEvent::Close, QEvent::User}));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.received.size(), 2u) << "nothing of the wait is delivered afterwards";

    // Once the wait is over, input reaches the program again.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::KeyPress));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.received.back(), QEvent::KeyPress);
}

// A modal window that a call delivered during a wait opens runs its own
// loop, and takes its input there.
TEST_F(PaintingWaitTest, ModalLoopOpenedDuringAWaitTakesItsInput) {
    Receiver dialog;
    QEventLoop loop;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            QCoreApplication::postEvent(&dialog, new QEvent(QEvent::KeyPress));
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            loop.exec();
        },
        Qt::QueuedConnection);
    KeepPainting();
    EXPECT_EQ(dialog.received, std::vector{QEvent::KeyPress});
}

TEST_F(PaintingWaitTest, PauseDeliversQueuedCallsAndDropsInput) {
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::MouseButtonRelease));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    PaintingPause(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.received, std::vector{QEvent::User});
}

}  // namespace
