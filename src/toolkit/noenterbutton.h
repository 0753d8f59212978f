#pragma once

#include <QPushButton>

// A push button on which Enter does nothing: it neither clicks the button
// nor reaches the dialog's default button.
class CNoEnterButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
