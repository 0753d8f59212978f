#include "pages/pwm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "pages/scalinggroupwidgets.h"

CPWM::CPWM(PageServices services, QWidget* pParent)
    : CTimePage(std::make_unique<CPWMData>(), std::move(services), pParent) {
    using namespace PWMControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(470, 470);
    AddNameRow();
    ScalingGroupWidgets::AddGroup(*this, Page().Scaling(), 44);
    AddGroup(kThresholdGroup, QStringLiteral("Threshold"), QRect(10, 224, 220, 86));
    const struct {
        int nLabel, nEdit, nSpin, y;
        const char* pszLabel;
    } rows[] = {{kRangeMinLabel, kRangeMin, kRangeMinSpin, 248, "Range Min:"},
                {kRangeMaxLabel, kRangeMax, kRangeMaxSpin, 278, "Range Max:"}};
    for (const auto& row : rows) {
        AddStatic(row.nLabel, QString::fromLatin1(row.pszLabel), QRect(20, row.y, 80, 22));
        QLineEdit* pEdit =
            ScalingGroupWidgets::AddIntegerEdit(*this, row.nEdit, QRect(105, row.y, 70, 22), 5, true);
        CBuddySpin* pSpin =
            ScalingGroupWidgets::AddSpin(*this, row.nSpin, row.nEdit, QRect(176, row.y, 16, 22));
        const int nId = row.nEdit;
        connect(pEdit, &QLineEdit::textEdited, this, [this, nId] { Page().OnEditChange(*this, nId); });
        connect(pSpin, &CBuddySpin::stepped, this, [this, nId] { Page().OnEditChange(*this, nId); });
    }
    AddGroup(kOutputGroup, QStringLiteral("High Speed Out"), QRect(240, 224, 220, 86));
    QComboBox* pOutput = AddDropList(kOutput, QRect(255, 258, 120, 24));
    connect(pOutput, &QComboBox::activated, this, [this] { Page().OnOutputChange(*this); });
    AddGroup(kPeriodGroup, QStringLiteral("Periodic time"), QRect(10, 316, 450, 62));
    AddTimeRow(CPWMData::kPeriod, 340);
    ScalingGroupWidgets::AddDecimalsRow(*this, Page().Scaling(), 388);
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 418, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}
