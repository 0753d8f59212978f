#include "toolkit/cdxclayouthost.h"

QSize cdxCLayoutHost::ClientAreaSize() const { return m_pWnd ? m_pWnd->size() : QSize(0, 0); }

bool cdxCLayoutHost::SetControlRecord(QWidget* pChild, const ControlLayoutRecord& record,
                                      bool bRepositionNow) {
    // Only the dialog's own children are laid out (and dropped when destroyed).
    if (!m_pWnd || !pChild || pChild->parentWidget() != m_pWnd) return false;
    m_records[pChild] = record;
    if (bRepositionNow) RepositionControl(pChild);
    return true;
}

std::optional<cdxCDynamicLayoutInfo> cdxCLayoutHost::MakeLayoutSnapshot() const {
    if (!m_pWnd || m_pWnd->isMinimized()) return std::nullopt;
    cdxCDynamicLayoutInfo info;
    info.szCurrent = ClientAreaSize();
    info.szInitial = m_szInitial;
    info.szDelta = info.szCurrent - info.szInitial;
    info.nCtrlCount = CountRecords();
    info.bUseScrollPos = m_bUseScrollPos;
    if (m_bUseScrollPos) info.ptScrollPos = ScrollPosition();
    return info;
}

bool cdxCLayoutHost::LookUpControlRect(QWidget* pChild, LayoutRect& rc,
                                       const cdxCDynamicLayoutInfo& info) const {
    const auto it = m_records.find(pChild);
    if (it == m_records.end()) return false;
    rc = ComputeChildRect(it->second, info);
    return true;
}

void cdxCLayoutHost::RepositionChildren() {
    const std::optional<cdxCDynamicLayoutInfo> info = MakeLayoutSnapshot();
    if (!info) return;
    for (QObject* pObject : m_pWnd->children()) {
        auto* pChild = qobject_cast<QWidget*>(pObject);
        if (!pChild || pChild->isWindow()) continue;
        LayoutRect rc;
        if (LookUpControlRect(pChild, rc, *info) && rc != LayoutRect::FromQRect(pChild->geometry()))
            pChild->setGeometry(rc.ToQRect());
    }
}

void cdxCLayoutHost::RepositionControl(QWidget* pChild) {
    const std::optional<cdxCDynamicLayoutInfo> info = MakeLayoutSnapshot();
    if (!info || !pChild) return;
    if (info->szDelta.isNull() && !(info->bUseScrollPos && !info->ptScrollPos.isNull())) return;
    LayoutRect rc;
    if (LookUpControlRect(pChild, rc, *info) && rc != LayoutRect::FromQRect(pChild->geometry()))
        pChild->setGeometry(rc.ToQRect());
}

void cdxCLayoutHost::AttachLayout(QWidget* pWnd, QSize szClient) {
    m_pWnd = pWnd;
    m_szInitial = m_szMin = szClient;
    if (!m_pWnd || !m_pWnd->isWindow()) return;
    // The user cannot size the window below its initial client size, nor
    // at all in a direction without freedom; no maximum is set otherwise.
    m_pWnd->setMinimumSize(m_szMin);
    if (!(m_nFreedom & fdxHoriz)) m_pWnd->setMaximumWidth(m_szMin.width());
    if (!(m_nFreedom & fdxVert)) m_pWnd->setMaximumHeight(m_szMin.height());
}

void cdxCLayoutHost::DetachLayout() {
    m_nDisabled = 1;
    m_pWnd = nullptr;
    m_records.clear();
}

void cdxCLayoutHost::OnSize() {
    if (!IsLayoutEnabled() || !m_pWnd || m_pWnd->isMinimized()) return;
    RepositionChildren();
}
