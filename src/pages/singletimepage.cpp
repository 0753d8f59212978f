#include "pages/singletimepage.h"

#include <QGroupBox>

CSpecialFunPar::CSpecialFunPar(PageServices services, QWidget* pParent)
    : CTimePage(std::make_unique<CSpecialFunParData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 175);
    AddNameRow();
    AddGroup(SpecialFunParControl::kTimeGroup, QStringLiteral("On-Delay"), QRect(10, 44, 350, 62));
    AddTimeRow(0, 68);
    AddFrameChecks(116);
    Page().FillTemplateLists(*this);
}
