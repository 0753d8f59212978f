#include "pages/timepage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kLeft = 24;
constexpr int kEditWidth = 30;
constexpr int kRowHeight = 22;
constexpr int kListHeight = 24;
constexpr int kListOffset = 116;
constexpr int kListWidth = 142;
constexpr int kButtonOffset = 262;
constexpr int kButtonWidth = 70;

QRect BaseListRect(int y) { return QRect(kLeft + kListOffset, y, kListWidth, kListHeight); }
}  // namespace

CTimePage::CTimePage(std::unique_ptr<CTimePageData> pData, PageServices services, QWidget* pParent)
    : CParamFramePage(std::move(pData), std::move(services), pParent) {}

void CTimePage::AddTimeRow(int k, int y, int nUnitLabel) {
    const TimeControls& t = Times().TimeIds(k);
    AddNumberEdit(t.nFirst, QRect(kLeft, y, kEditWidth, kRowHeight));
    AddSpin(t.nFirstSpin, t.nFirst, QRect(kLeft + kEditWidth, y, 16, kRowHeight));
    AddStatic(t.nSeparator, QStringLiteral(":"), QRect(kLeft + 50, y, 8, kRowHeight));
    QLineEdit* pSecond = AddNumberEdit(t.nSecond, QRect(kLeft + 60, y, kEditWidth, kRowHeight));
    CBuddySpin* pSecondSpin = AddSpin(t.nSecondSpin, t.nSecond, QRect(kLeft + 90, y, 16, kRowHeight));
    connect(pSecond, &QLineEdit::textEdited, this, [this, k] { Times().OnSecondFieldUpdate(*this, k); });
    connect(pSecondSpin, &CBuddySpin::stepped, this, [this, k] { Times().OnSecondFieldUpdate(*this, k); });
    if (t.nBaseList) {
        QComboBox* pBase = AddDropList(t.nBaseList, BaseListRect(y));
        connect(pBase, &QComboBox::activated, this, [this, k] { Times().OnTimeBaseChange(*this, k); });
    } else if (nUnitLabel) {
        AddStatic(nUnitLabel, QString(), BaseListRect(y));
    }
    QPushButton* pButton = AddButton(t.nButton, QStringLiteral("Reference"),
                                     QRect(kLeft + kButtonOffset, y - 1, kButtonWidth, kListHeight + 2));
    connect(pButton, &QPushButton::clicked, this, [this, k] { Times().OnReference(*this, k); });
}

void CTimePage::CreateRuntimeLists() {
    CTimePageData& data = Times();
    for (int k = 0; k < data.TimeCount(); ++k) {
        const TimeControls& t = data.TimeIds(k);
        if (!t.nUnitList) continue;
        const QRect rcBase = ControlRect(t.nBaseList);
        QComboBox* pUnit = CreateRuntimeList(t.nUnitList, rcBase.adjusted(rcBase.width() / 10, 0, 0, 0));
        connect(pUnit, &QComboBox::activated, this, [this, k] { Times().OnUnitListChange(*this, k); });
    }
    for (int k = 0; k < data.TimeCount(); ++k) {
        const TimeControls& t = data.TimeIds(k);
        const QRect rcFirst = ControlRect(t.nFirst);
        const TimeControls& governor = data.TimeIds(t.nUnitList ? k : t.nGovernor);
        const int nRight = ControlRect(governor.nUnitList).left() - 2;
        QComboBox* pList = CreateRuntimeList(
            t.nRefList, QRect(rcFirst.left(), rcFirst.top(), nRight - rcFirst.left(), kListHeight));
        connect(pList, &QComboBox::activated, this, [this, k] { Times().OnReferenceSelChange(*this, k); });
    }
}
