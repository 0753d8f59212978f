#include "app/panestatusbar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace {
// Edge around a hosted widget (the system's 3-D edge width).
constexpr int kEdge = 2;

// Takes a hosted widget off the bar, deleting it when the bar owns it.
void ReleaseHostedWidget(QWidget* pWidget, bool bAutoDestroy) {
    if (!pWidget) return;
    pWidget->hide();
    if (bAutoDestroy) delete pWidget;
}
}  // namespace

CPaneStatusBar::CPaneStatusBar(QWidget* pParent) : QStatusBar(pParent) {
    m_pContainer = new QWidget(this);
    auto* pLayout = new QHBoxLayout(m_pContainer);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(2);
    m_pContainer->installEventFilter(this);
    // Permanent, so that status tips shown by the bar never hide the panes.
    addPermanentWidget(m_pContainer, 1);
}

CPaneStatusBar::~CPaneStatusBar() {
    for (Hosted& hosted : m_hosted) ReleaseHostedWidget(hosted.pWidget, hosted.bAutoDestroy);
}

void CPaneStatusBar::SetIndicators(const std::vector<int>& ids) {
    m_panes.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        StatusPaneInfo info;
        info.nId = ids[i];
        if (i == 0) info.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
        m_panes.push_back(info);
    }
    RebuildPaneWidgets();
}

int CPaneStatusBar::CommandToIndex(int nId) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].nId == nId) return static_cast<int>(i);
    return -1;
}

bool CPaneStatusBar::InsertPane(int nIndex, int nId) {
    if (nIndex < 0 || nIndex > PaneCount() || CommandToIndex(nId) >= 0) return false;
    StatusPaneInfo info;
    info.nId = nId;
    m_panes.insert(m_panes.begin() + nIndex, info);
    RebuildPaneWidgets();
    return true;
}

bool CPaneStatusBar::DeletePane(int nId) {
    const int nIndex = CommandToIndex(nId);
    if (nIndex < 0 || PaneCount() <= 1) return false;
    m_panes.erase(m_panes.begin() + nIndex);
    RebuildPaneWidgets();
    const auto it =
        std::find_if(m_hosted.begin(), m_hosted.end(), [nId](const Hosted& h) { return h.nId == nId; });
    if (it != m_hosted.end()) {
        ReleaseHostedWidget(it->pWidget, it->bAutoDestroy);
        m_hosted.erase(it);
    }
    LayoutControls();
    return true;
}

bool CPaneStatusBar::AttachControl(QWidget* pWidget, int nId, bool bAutoDestroy) {
    if (CommandToIndex(nId) < 0 || !pWidget) return false;
    pWidget->setParent(this);
    m_hosted.push_back({pWidget, nId, bAutoDestroy});
    pWidget->show();
    LayoutControls();
    return true;
}

bool CPaneStatusBar::ReadPane(int nIndex, StatusPaneInfo& info) const {
    if (nIndex < 0 || nIndex >= PaneCount()) return false;
    info = m_panes[nIndex];
    return true;
}

bool CPaneStatusBar::WritePane(int nIndex, const StatusPaneInfo& info) {
    if (nIndex < 0 || nIndex >= PaneCount()) return false;
    m_panes[nIndex] = info;
    ApplyPane(nIndex);
    for (Hosted& hosted : m_hosted)
        if (hosted.nId == info.nId && hosted.pWidget)
            hosted.pWidget->setEnabled(!(info.nStyle & SBPS_DISABLED));
    LayoutControls();
    return true;
}

void CPaneStatusBar::SetPaneText(int nIndex, const QString& strText) {
    if (nIndex < 0 || nIndex >= PaneCount()) return;
    m_panes[nIndex].strText = strText;
    m_paneLabels[nIndex]->setText(strText);
}

QString CPaneStatusBar::PaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < PaneCount() ? m_panes[nIndex].strText : QString();
}

QRect CPaneStatusBar::PaneRect(int nIndex) const {
    if (nIndex < 0 || nIndex >= PaneCount()) return {};
    const QLabel* pLabel = m_paneLabels[nIndex];
    return QRect(pLabel->mapTo(this, QPoint(0, 0)), pLabel->size());
}

QWidget* CPaneStatusBar::HostedControl(int nId) const {
    for (const Hosted& hosted : m_hosted)
        if (hosted.nId == nId) return hosted.pWidget;
    return nullptr;
}

void CPaneStatusBar::RebuildPaneWidgets() {
    auto* pLayout = static_cast<QHBoxLayout*>(m_pContainer->layout());
    for (QLabel* pLabel : m_paneLabels) delete pLabel;
    m_paneLabels.clear();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        auto* pLabel = new QLabel(m_pContainer);
        // Hosted widgets follow their pane whenever the layout moves or sizes it.
        pLabel->installEventFilter(this);
        m_paneLabels.push_back(pLabel);
        pLayout->addWidget(pLabel, (m_panes[i].nStyle & SBPS_STRETCH) ? 1 : 0);
        ApplyPane(static_cast<int>(i));
    }
    LayoutControls();
}

void CPaneStatusBar::ApplyPane(int nIndex) {
    const StatusPaneInfo& info = m_panes[nIndex];
    QLabel* pLabel = m_paneLabels[nIndex];
    pLabel->setFrameShape((info.nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel);
    pLabel->setFrameShadow((info.nStyle & SBPS_POPOUT) ? QFrame::Raised : QFrame::Sunken);
    pLabel->setEnabled(!(info.nStyle & SBPS_DISABLED));
    pLabel->setText(info.strText);
    const int nFrame = 2 * pLabel->frameWidth();
    if (info.nStyle & SBPS_STRETCH) {
        pLabel->setMinimumWidth(info.cxWidth + nFrame);
        pLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        pLabel->setFixedWidth(info.cxWidth + nFrame + 2 * kEdge);
    }
    if (auto* pLayout = static_cast<QHBoxLayout*>(m_pContainer->layout()))
        pLayout->setStretchFactor(pLabel, (info.nStyle & SBPS_STRETCH) ? 1 : 0);
}

void CPaneStatusBar::LayoutControls() {
    if (m_pContainer->layout()) m_pContainer->layout()->activate();
    for (const Hosted& hosted : m_hosted) PlaceHosted(hosted.nId);
}

void CPaneStatusBar::PlaceHosted(int nId) {
    for (Hosted& hosted : m_hosted) {
        const int nIndex = CommandToIndex(hosted.nId);
        if (hosted.nId != nId || nIndex < 0 || !hosted.pWidget) continue;
        QRect rc = PaneRect(nIndex);
        if (m_panes[nIndex].nStyle & SBPS_NOBORDERS)
            rc.adjust(kEdge, 1, -kEdge, -1);
        else
            rc.adjust(kEdge, kEdge, -kEdge, -kEdge);
        hosted.pWidget->setGeometry(rc);
        hosted.pWidget->raise();
        hosted.pWidget->show();
        hosted.pWidget->update();
    }
}

void CPaneStatusBar::resizeEvent(QResizeEvent* pEvent) {
    QStatusBar::resizeEvent(pEvent);
    LayoutControls();
}

bool CPaneStatusBar::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if ((pEvent->type() == QEvent::Move || pEvent->type() == QEvent::Resize) && pWatched == m_pContainer) {
        LayoutControls();
    } else if (pEvent->type() == QEvent::Move || pEvent->type() == QEvent::Resize) {
        const int nIndex = static_cast<int>(std::find(m_paneLabels.begin(), m_paneLabels.end(), pWatched) -
                                            m_paneLabels.begin());
        if (nIndex < PaneCount()) PlaceHosted(m_panes[nIndex].nId);
    }
    return QStatusBar::eventFilter(pWatched, pEvent);
}
