#include "pages/aramp.h"

#include <QCheckBox>

#include "pages/scalinggroupwidgets.h"

CARAMP::CARAMP(PageServices services, QWidget* pParent)
    : CAnalogPage(std::make_unique<CARAMPData>(), std::move(services), pParent) {
    using namespace AnalogRowControl;
    using namespace ARampControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(470, 470);
    AddNameRow();
    ScalingGroupWidgets::AddGroup(*this, Page().Scaling(), 44);
    AddStatic(1110, QStringLiteral("Speed of change"), QRect(12, 226, 160, 22));
    AddLimitedEdit(kSpeed, kSpeedSpin, QRect(175, 226, 70, 22), true);
    AddStatic(1111, QStringLiteral("Steps/second"), QRect(270, 226, 120, 22));
    AddStatic(1112, QStringLiteral("Largest output value"), QRect(12, 254, 160, 22));
    AddLimitedEdit(kMaxOutput, kMaxOutputSpin, QRect(175, 254, 70, 22), true);
    AddStatic(1113, QStringLiteral("Start/Stop offset"), QRect(12, 282, 160, 22));
    AddLimitedEdit(kStartStopOffset, kStartStopOffsetSpin, QRect(175, 282, 70, 22), false);
    AddStatic(1114, QStringLiteral("(100ms)"), QRect(270, 282, 120, 22));
    AddGroup(kGroup, QString(), QRect(10, 306, 450, 80));
    AddValueRow(0, 324, QStringLiteral("Level1(L1)"), 175, 300, true);
    AddValueRow(1, 354, QStringLiteral("Level2(L2)"), 175, 300, true);
    ScalingGroupWidgets::AddDecimalsRow(*this, Page().Scaling(), 394);
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 424, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}
