#include "pages/weeklygeneral.h"

#include <QCheckBox>

#include "pages/allpropertysheet.h"

CWeeklyGeneral::CWeeklyGeneral(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CWeeklyGeneralData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("General"));
    setFixedSize(370, 170);
    AddNameRow();
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 48, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
    QCheckBox* pPulse =
        AddCheck(WeeklyGeneralControl::kPulseOutput, QStringLiteral("Pulse Output"), QRect(12, 74, 200, 22));
    connect(pPulse, &QCheckBox::clicked, this, [this] { Page().OnPulseOutput(*this); });
    // The sheet passes the query to each of its pages.
    Page().m_pfnQuerySiblings = [this](int wParam) {
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
            if (auto* pSheet = qobject_cast<CAllPropertySheet*>(p)) {
                pSheet->OnQuerySiblings(wParam);
                return;
            }
    };
}
