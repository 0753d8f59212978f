#include "pages/basicfunpar.h"

#include <QLabel>

CBasicFunPar::CBasicFunPar(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CBasicFunParData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(330, 220);
    auto* pLabel = new QLabel(QStringLiteral("Block name"), this);
    pLabel->setGeometry(16, 20, 90, 22);
    AddControl(1371, pLabel);
    AddNameEdit(110, 20, 110);
}
