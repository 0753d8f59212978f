#include "pages/thresholdtrigger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace ThresholdTriggerControl;

CThresholdTrigger::CThresholdTrigger(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CThresholdTriggerData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 200);
    AddNameRow();
    AddGroup(1349, QStringLiteral("Threshold"), QRect(10, 44, 350, 56));
    AddStatic(1342, QStringLiteral("On"), QRect(24, 66, 30, 22));
    AddNumberEdit(kOn, QRect(56, 66, 50, 22));
    AddSpin(kOnSpin, kOn, QRect(106, 66, 16, 22));
    AddStatic(1343, QStringLiteral("Off"), QRect(150, 66, 30, 22));
    AddNumberEdit(kOff, QRect(182, 66, 50, 22));
    AddSpin(kOffSpin, kOff, QRect(232, 66, 16, 22));
    AddGroup(1350, QStringLiteral("Time Parameter"), QRect(10, 104, 350, 56));
    AddNumberEdit(kSeconds, QRect(24, 126, 30, 22));
    AddSpin(kSecondsSpin, kSeconds, QRect(54, 126, 16, 22));
    AddStatic(kSeparator, QStringLiteral(":"), QRect(74, 126, 8, 22));
    AddNumberEdit(kHundredths, QRect(84, 126, 30, 22));
    AddSpin(kHundredthsSpin, kHundredths, QRect(114, 126, 16, 22));
    AddStatic(kUnit, QStringLiteral("Seconds (s:1/100s)"), QRect(136, 126, 130, 22));
    QPushButton* pButton = AddButton(kReference, QStringLiteral("Reference"), QRect(270, 125, 80, 24));
    connect(pButton, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 0); });
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 170, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
}

void CThresholdTrigger::CreateRuntimeLists() {
    const QRect rcEdit = ControlRect(kSeconds);
    const int nRight = ControlRect(kHundredthsSpin).right();
    QComboBox* pList =
        CreateRuntimeList(kRefList, QRect(rcEdit.left(), rcEdit.top(), nRight - rcEdit.left() + 1, 24));
    connect(pList, &QComboBox::activated, this, [this] { Page().OnReferenceSelChange(*this, 0); });
}
