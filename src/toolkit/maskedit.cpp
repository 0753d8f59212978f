#include "toolkit/maskedit.h"

CMaskEdit::CMaskEdit(const QString& strMask, QWidget* pParent)
    : CValidEdit(pParent), CMaskValidator(strMask) {
    SetValidatorPart(this);
}
