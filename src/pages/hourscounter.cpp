#include "pages/hourscounter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace HoursCounterControl;

CHoursCounter::CHoursCounter(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CHoursCounterData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 220);
    AddNameRow();
    const struct {
        int nGroup, nHours, nHoursSpin, nSeparator, nMinutes, nMinutesSpin, nUnit, y;
        const char* pszTitle;
    } rows[] = {{1346, kMiHours, kMiHoursSpin, kMiSeparator, kMiMinutes, kMiMinutesSpin, kMiUnit, 44,
                 "Maintenance Interval(MI)"},
                {1347, kOtHours, kOtHoursSpin, kOtSeparator, kOtMinutes, kOtMinutesSpin, kOtUnit, 104,
                 "Start time for OT"}};
    for (const auto& r : rows) {
        AddGroup(r.nGroup, QString::fromLatin1(r.pszTitle), QRect(10, r.y, 350, 56));
        AddNumberEdit(r.nHours, QRect(24, r.y + 22, 56, 22));
        AddSpin(r.nHoursSpin, r.nHours, QRect(80, r.y + 22, 16, 22));
        AddStatic(r.nSeparator, QStringLiteral(":"), QRect(100, r.y + 22, 8, 22));
        AddNumberEdit(r.nMinutes, QRect(110, r.y + 22, 30, 22));
        AddSpin(r.nMinutesSpin, r.nMinutes, QRect(140, r.y + 22, 16, 22));
        AddStatic(r.nUnit, QStringLiteral("Hours(h:m)"), QRect(162, r.y + 22, 100, 22));
    }
    QPushButton* pButton = AddButton(kReference, QStringLiteral("Reference"), QRect(270, 65, 80, 24));
    connect(pButton, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 0); });
    QCheckBox* pOutput =
        AddCheck(kOutput, QStringLiteral("Output is not 0,If En=0"), QRect(12, 166, 200, 22));
    connect(pOutput, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
    AddFrameChecks(190);
    // Retentivity and protection side by side below the output box.
    MoveControl(PageControl::kRetentivity, QRect(12, 190, 150, 22));
    MoveControl(PageControl::kProtection, QRect(170, 190, 180, 22));
}

void CHoursCounter::CreateRuntimeLists() {
    const QRect rcEdit = ControlRect(kMiHours);
    const int nRight = ControlRect(kMiMinutesSpin).right();
    QComboBox* pList =
        CreateRuntimeList(kRefList, QRect(rcEdit.left(), rcEdit.top(), nRight - rcEdit.left() + 1, 24));
    connect(pList, &QComboBox::activated, this, [this] { Page().OnReferenceSelChange(*this, 0); });
}
