#include "pages/multiswitchpage.h"

#include <QCheckBox>
#include <QGroupBox>

#include "pages/stairwaypage.h"

CSpecialPar4::CSpecialPar4(PageServices services, QWidget* pParent)
    : CTimePage(std::make_unique<CSpecialPar4Data>(), std::move(services), pParent) {
    using D = CSpecialPar4Data;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 385);
    AddNameRow();
    AddGroup(1007, QStringLiteral("Off Delay Time (T)"), QRect(10, 44, 350, 62));
    AddTimeRow(D::kT, 68);
    AddGroup(1015, QStringLiteral("Permanent Light (TL)"), QRect(10, 110, 350, 62));
    AddTimeRow(D::kTL, 134);
    ConnectStandardValues(
        AddCheck(PrewarningControl::kStandardValues,
                 QStringLiteral("Use standard values for the pre-warning"), QRect(12, 178, 340, 22)),
        *this, Page());
    AddGroup(1013, QStringLiteral("Pre-warning time (T!)"), QRect(10, 204, 350, 58));
    AddTimeRow(D::kWarn, 228, PrewarningControl::kWarnUnit);
    AddGroup(1031, QStringLiteral("Pre-warning period (T!L)"), QRect(10, 266, 350, 58));
    AddTimeRow(D::kWarnPeriod, 290, PrewarningControl::kWarnPeriodUnit);
    AddFrameChecks(332);
    Page().FillTemplateLists(*this);
}
