#include "toolkit/noenteredit.h"

#include <QKeyEvent>

void CNoEnterEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        pEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}
