#include "messagetext/fielddialogwidgets.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace FieldDialogWidgets {

QLineEdit* ValueEdit(QWidget* pParent, int nValue, const QString& strTip) {
    auto* pEdit = new QLineEdit(QString::number(nValue), pParent);
    pEdit->setAlignment(Qt::AlignRight);
    pEdit->setToolTip(strTip);
    pEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,6}")), pEdit));
    return pEdit;
}

void StepEdit(QLineEdit* pEdit, int nDelta, int nMin, int nMax) {
    const int nValue = pEdit->text().toInt();
    pEdit->setText(QString::number(std::clamp(nValue + nDelta, nMin, nMax)));
}

}  // namespace FieldDialogWidgets
