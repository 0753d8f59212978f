#include "toolkit/numericedit.h"

CNumericEdit::CNumericEdit(int nMaxWholeDigits, int nMaxDecimalPlaces, QWidget* pParent)
    : CValidEdit(pParent), CNumericValidator(nMaxWholeDigits, nMaxDecimalPlaces) {
    SetValidatorPart(this);
}
