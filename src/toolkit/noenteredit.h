#pragma once

#include <QLineEdit>

// A line edit on which Enter does nothing: it never reaches the dialog's
// default button.
class CNoEnterEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
