#include "toolkit/cjtabctrlbar.h"

#include <QGridLayout>
#include <QTabBar>
#include <QVBoxLayout>

CCJTabCtrlBar::CCJTabCtrlBar(QWidget* pParent) : CCJControlBar(pParent) {
    auto* pClient = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pClient);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // All views share one cell; only the shown one takes it.
    m_pViewArea = new QWidget(pClient);
    auto* pViews = new QGridLayout(m_pViewArea);
    pViews->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pViewArea, 1);
    m_pTabCtrl = new QTabBar(pClient);
    m_pTabCtrl->setObjectName(QStringLiteral("TabCtrl1000"));
    m_pTabCtrl->setShape(QTabBar::RoundedSouth);
    m_pTabCtrl->setExpanding(false);
    m_pTabCtrl->setUsesScrollButtons(true);
    m_pTabCtrl->setIconSize(QSize(16, 16));
    pLayout->addWidget(m_pTabCtrl);
    SetClientWidget(pClient);
    connect(m_pTabCtrl, &QTabBar::currentChanged, this, &CCJTabCtrlBar::OnSelChange);
}

bool CCJTabCtrlBar::AddView(const QString& strLabel, const ViewFactory& factory) {
    if (strLabel.size() > kMaxLabelLength || !factory) return false;
    QWidget* pView = factory(m_pViewArea);
    if (!pView) return false;
    static_cast<QGridLayout*>(m_pViewArea->layout())->addWidget(pView, 0, 0);
    m_pActiveView = pView;
    m_views.push_back({pView, strLabel});
    if (m_views.size() > 1) {
        pView->setEnabled(false);
        pView->hide();
    }
    // Inserting the first tab selects it: that is no change of the user's.
    m_bAdding = true;
    const int nTab = m_pTabCtrl->addTab(strLabel);
    m_bAdding = false;
    m_pTabCtrl->setTabToolTip(nTab, strLabel);
    ApplyTabImages();
    return true;
}

QWidget* CCJTabCtrlBar::GetView(int nIndex) const {
    if (nIndex < 0 || nIndex >= ViewCount()) return nullptr;
    return m_views[static_cast<size_t>(nIndex)].pView;
}

QString CCJTabCtrlBar::Label(int nIndex) const {
    return nIndex < 0 || nIndex >= ViewCount() ? QString() : m_views[static_cast<size_t>(nIndex)].strLabel;
}

ImageList CCJTabCtrlBar::SetTabImageList(ImageList images) {
    ImageList previous = std::exchange(m_tabImages, std::move(images));
    ApplyTabImages();
    return previous;
}

void CCJTabCtrlBar::ApplyTabImages() {
    for (int i = 0; i < m_pTabCtrl->count(); ++i)
        m_pTabCtrl->setTabIcon(i, i < static_cast<int>(m_tabImages.size())
                                      ? QIcon(m_tabImages[static_cast<size_t>(i)])
                                      : QIcon());
}

void CCJTabCtrlBar::OnSelChange(int nIndex) {
    if (m_bAdding || nIndex < 0 || nIndex >= ViewCount()) return;
    if (nIndex != m_nActiveTab) {
        if (QWidget* pOld = GetView(m_nActiveTab)) {
            pOld->setEnabled(false);
            pOld->hide();
        }
        QWidget* pNew = GetView(nIndex);
        pNew->setEnabled(true);
        pNew->show();
        pNew->setFocus();
        m_nActiveTab = nIndex;
        m_pActiveView = pNew;
    }
    emit TabChanged(nIndex);
    update();
}
