#include "pages/analogpage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "pages/scalinggroupwidgets.h"

namespace {
constexpr int kEditWidth = 70;
constexpr int kSpinWidth = 16;
constexpr int kRowHeight = 22;
constexpr int kListHeight = 24;
}  // namespace

CAnalogPage::CAnalogPage(std::unique_ptr<CAnalogPageData> pData, PageServices services, QWidget* pParent)
    : CParamFramePage(std::move(pData), std::move(services), pParent) {}

void CAnalogPage::AddLimitedEdit(int nId, int nSpin, const QRect& rc, bool bNegative) {
    QLineEdit* pEdit = ScalingGroupWidgets::AddIntegerEdit(*this, nId, rc, 5, bNegative);
    CBuddySpin* pSpin = ScalingGroupWidgets::AddSpin(*this, nSpin, nId,
                                                    QRect(rc.right() + 1, rc.top(), kSpinWidth, rc.height()));
    connect(pEdit, &QLineEdit::textEdited, this, [this, nId] { Analog().OnEditChange(*this, nId); });
    connect(pSpin, &CBuddySpin::stepped, this, [this, nId] { Analog().OnEditChange(*this, nId); });
}

void CAnalogPage::AddValueRow(int k, int y, const QString& strLabel, int nEditX, int nButtonX,
                              bool bNegative) {
    const ReferenceSlotControls ids = Analog().SlotControls(k);
    const bool bLabel = ids.valueControls.size() == 3;
    if (bLabel) AddStatic(ids.valueControls[0], strLabel, QRect(20, y, nEditX - 25, kRowHeight));
    const int nEdit = ids.valueControls[bLabel ? 1 : 0];
    const int nSpin = ids.valueControls.back();
    AddLimitedEdit(nEdit, nSpin, QRect(nEditX, y, kEditWidth, kRowHeight), bNegative);
    QPushButton* pButton =
        AddButton(ids.nButton, QStringLiteral("Reference"), QRect(nButtonX, y - 2, 80, 26));
    connect(pButton, &QPushButton::clicked, this, [this, k] { Analog().OnReference(*this, k); });
}

void CAnalogPage::CreateRuntimeLists() {
    for (int k = 0; k < 2; ++k) {
        const ReferenceSlotControls ids = Analog().SlotControls(k);
        const QRect rcFirst = ControlRect(ids.valueControls.front());
        const QRect rcSpin = ControlRect(ids.valueControls.back());
        const int nRight = rcSpin.right() + rcSpin.width() * 3 / 2;
        const QRect rc(rcFirst.left(), ControlRect(ids.nButton).top(), nRight - rcFirst.left(), kListHeight);
        QComboBox* pList = CreateRuntimeList(ids.nList, rc);
        connect(pList, &QComboBox::activated, this, [this, k] { Analog().OnReferenceSelChange(*this, k); });
    }
}
