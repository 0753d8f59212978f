#include "toolkit/noenterbutton.h"

#include <QKeyEvent>

void CNoEnterButton::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        pEvent->accept();
        return;
    }
    QPushButton::keyPressEvent(pEvent);
}
