#include "messagetext/msgtxtsdisplayslot.h"

#include "messagetext/alldisplaymsgtxts.h"

CMsgTxtsDisplaySlot::CMsgTxtsDisplaySlot(MsgTxtDisplayContext context, QWidget* pView)
    : QObject(pView), m_context(std::move(context)), m_pView(pView) {}

CMsgTxtsDisplaySlot::~CMsgTxtsDisplaySlot() { Close(); }

void CMsgTxtsDisplaySlot::Open(const QString& strTitle) {
    if (m_pSheet) return;
    auto* pSheet = new CAllDisplayMsgTxts(strTitle, m_context, m_pView);
    m_pSheet = pSheet;
    pSheet->OnInitDialog();
    pSheet->show();
}

void CMsgTxtsDisplaySlot::ActivateTopPriorityPage(int nMode, int nBlockNumber) {
    if (m_pSheet) m_pSheet->ActivateTopPriorityPage(nMode, nBlockNumber);
}

void CMsgTxtsDisplaySlot::Close() {
    if (!m_pSheet) return;
    CAllDisplayMsgTxts* pSheet = m_pSheet;
    m_pSheet = nullptr;
    // The window goes now; the object once the events in progress are done.
    pSheet->hide();
    pSheet->deleteLater();
}
