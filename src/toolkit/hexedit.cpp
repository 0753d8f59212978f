#include "toolkit/hexedit.h"

#include <QKeyEvent>

CHexEdit::CHexEdit(int nMaxDigits, QWidget* pParent) : CValidEdit(pParent) {
    setMaxLength(nMaxDigits);
    SetValidatorPart(this);
}

void CHexEdit::ShowStoredText(const QString& strText) {
    if (strText.size() > maxLength()) setMaxLength(int(strText.size()));
    RawSetText(strText);
}

void CHexEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (!KeyPasses(pEvent->key(), pEvent->modifiers() & Qt::KeypadModifier)) {
        pEvent->accept();
        return;
    }
    CValidEdit::keyPressEvent(pEvent);
}
