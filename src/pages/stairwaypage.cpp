#include "pages/stairwaypage.h"

#include <QCheckBox>
#include <QGroupBox>

void ConnectStandardValues(QCheckBox* pBox, CTimePage& page, CPrewarningPageData& data) {
    QObject::connect(pBox, &QCheckBox::clicked, &page, [&page, &data] { data.OnStandardValues(page); });
}

CSpecialPar3::CSpecialPar3(PageServices services, QWidget* pParent)
    : CTimePage(std::make_unique<CSpecialPar3Data>(), std::move(services), pParent) {
    using D = CSpecialPar3Data;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 320);
    AddNameRow();
    AddGroup(1015, QStringLiteral("Off-Delay"), QRect(10, 44, 350, 62));
    AddTimeRow(D::kT, 68);
    ConnectStandardValues(
        AddCheck(PrewarningControl::kStandardValues,
                 QStringLiteral("Use standard values for the pre-warning"), QRect(12, 112, 340, 22)),
        *this, Page());
    AddGroup(1013, QStringLiteral("Pre-warning time (T!)"), QRect(10, 138, 350, 58));
    AddTimeRow(D::kWarn, 162, PrewarningControl::kWarnUnit);
    AddGroup(1031, QStringLiteral("Pre-warning period (T!L)"), QRect(10, 200, 350, 58));
    AddTimeRow(D::kWarnPeriod, 224, PrewarningControl::kWarnPeriodUnit);
    AddFrameChecks(266);
    Page().FillTemplateLists(*this);
}
