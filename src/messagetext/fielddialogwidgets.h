#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Small pieces the field dialogs share.
namespace FieldDialogWidgets {
// A right-aligned edit for a signed value of at most 6 digits, with a tooltip.
QLineEdit* ValueEdit(QWidget* pParent, int nValue, const QString& strTip);
// Steps the edit's integer by nDelta within nMin..nMax (the up-down's arrow keys).
void StepEdit(QLineEdit* pEdit, int nDelta, int nMin, int nMax);
}  // namespace FieldDialogWidgets
