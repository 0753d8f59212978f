#include "pages/analogcomparator.h"

#include "pages/scalinggroupwidgets.h"

CAnalogComparator::CAnalogComparator(PageServices services, QWidget* pParent)
    : CAnalogPage(std::make_unique<CAnalogComparatorData>(), std::move(services), pParent) {
    using namespace AnalogRowControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(470, 400);
    AddNameRow();
    ScalingGroupWidgets::AddGroup(*this, Page().Scaling(), 44);
    AddGroup(kGroup, QStringLiteral("Threshold"), QRect(10, 224, 450, 86));
    AddValueRow(0, 248, QStringLiteral("On"), 175, 300, true);
    AddValueRow(1, 278, QStringLiteral("Off"), 175, 300, true);
    ScalingGroupWidgets::AddDecimalsRow(*this, Page().Scaling(), 318);
    AddFrameChecks(346);
    Page().FillTemplateLists(*this);
}
