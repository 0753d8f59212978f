#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

// A key pressed as the user presses it in a control of a shown, active
// window: a click puts the focus in the control, and the key goes to
// whatever holds the focus.
inline void PressKeyIn(QWidget& control, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(control.window()));
    QTest::mouseClick(&control, Qt::LeftButton);
    ASSERT_TRUE(control.hasFocus());
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}
