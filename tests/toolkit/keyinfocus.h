#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <initializer_list>

// A key pressed as the user presses it in a control of a shown, active
// window: a click puts the focus in the control, and the key goes to
// whatever holds the focus.
inline void PressKeyIn(QWidget& control, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(control.window()));
    QTest::mouseClick(&control, Qt::LeftButton);
    ASSERT_TRUE(control.hasFocus());
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}

// An edit set to a start text, then Up or Down pressed in it, and the text it shows after.
struct KeyStep {
    QLineEdit* pEdit;
    const char* pszStart;
    Qt::Key key;
    const char* pszAfter;
};

inline void ExpectKeySteps(std::initializer_list<KeyStep> steps) {
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(testing::Message() << step.pEdit->objectName().toStdString() << " " << step.pszStart
                                        << (step.key == Qt::Key_Up ? " Up" : " Down"));
        step.pEdit->setText(QString::fromLatin1(step.pszStart));
        PressKeyIn(*step.pEdit, step.key);
        EXPECT_EQ(step.pEdit->text().toStdString(), step.pszAfter);
    }
}
