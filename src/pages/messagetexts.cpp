#include "pages/messagetexts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "grid/gridctrl.h"

using namespace MsgTextControl;

CMessageTexts::CMessageTexts(PageServices services, QWidget* pParent)
    : CMsgTextPage(std::make_unique<CMessageTextsData>(), std::move(services), pParent) {
    auto* pTop = new QVBoxLayout(this);
    auto* pLists = new QHBoxLayout;
    BuildCommon(*pTop, *pLists, CMessageTextsData::kColumns);
    m_pGrid->setMinimumSize(300, 140);
    pTop->addLayout(pLists);
}

void CMessageTexts::OnInitPage() {
    AttachServices();
    Page().OnInitDialog();
    AddCommonTips();
    TakeLaidOutSize();
}
