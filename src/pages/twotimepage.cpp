#include "pages/twotimepage.h"

#include <QComboBox>
#include <QGroupBox>

CSpecialFunPar2::CSpecialFunPar2(PageServices services, QWidget* pParent)
    : CTimePage(std::make_unique<CSpecialFunPar2Data>(), std::move(services), pParent) {
    using namespace SpecialFunPar2Control;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 265);
    AddNameRow();
    AddGroup(kThGroup, QStringLiteral("Pulse width"), QRect(10, 44, 350, 62));
    AddTimeRow(CSpecialFunPar2Data::kTH, 68);
    AddGroup(kTlGroup, QStringLiteral("Interpulse width"), QRect(10, 110, 350, 62));
    AddTimeRow(CSpecialFunPar2Data::kTL, 134);
    AddStatic(kPulseLabel, QStringLiteral("Number of pulse cycle"), QRect(12, 180, 170, 22));
    QComboBox* pCycles = AddDropList(kPulseCycles, QRect(190, 179, 60, 24));
    connect(pCycles, &QComboBox::activated, this, [this] { Page().SetModified(); });
    AddFrameChecks(210);
    Page().FillTemplateLists(*this);
}
