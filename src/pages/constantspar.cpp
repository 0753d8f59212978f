#include "pages/constantspar.h"

#include <QComboBox>
#include <QLabel>

CConstantsPar::CConstantsPar(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CConstantsParData>(), std::move(services), pParent) {
    using namespace ConstParControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(330, 220);
    auto* pLabel = new QLabel(QStringLiteral("Output Number:"), this);
    pLabel->setGeometry(16, 20, 140, 22);
    AddControl(kNumberLabel, pLabel);
    auto* pOperands = new QComboBox(this);
    pOperands->setObjectName(QString::number(kOperand));
    pOperands->setGeometry(160, 20, 100, 24);
    AddControl(kOperand, pOperands);
    // The note: from the label's left edge to twice the client width less
    // that edge, at three fifths of the client height, 30 pixels high.
    auto* pNote = new QLabel(this);
    pNote->setGeometry(pLabel->x(), height() * 3 / 5, 2 * width() - 2 * pLabel->x(), 30);
    pNote->hide();
    AddControl(kFlagNote, pNote);
    connect(pOperands, &QComboBox::activated, this,
            [this] { Page().OnOperandChange(*this, Services().texts); });
}

void CConstantsPar::OnInitPage() { Page().OnInitDialog(*this, Services().texts); }
