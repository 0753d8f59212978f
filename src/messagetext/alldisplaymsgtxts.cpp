#include "messagetext/alldisplaymsgtxts.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/displaypages.h"
#include "messagetext/msgtxtdisplay.h"
#include "model/dorvadoc.h"

CAllDisplayMsgTxts::CAllDisplayMsgTxts(const QString& strCaption, const MsgTxtDisplayContext& context,
                                       QWidget* pParent)
    : QDialog(pParent), m_context(context), m_pTabs(new QTabWidget(this)) {
    setWindowTitle(strCaption);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);
    BuildPages();
    connect(m_pTabs->tabBar(), &QTabBar::tabBarClicked, this, [this] { CloseOpenPopup(); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this] { CloseOpenPopup(); });
    // Activation moving into the sheet from another window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* pOld, QWidget* pNow) {
        if (pNow && pNow->window() == this && pOld && pOld->window() != this) OnActivate(pOld->window());
    });
}

CAllDisplayMsgTxts::~CAllDisplayMsgTxts() = default;

void CAllDisplayMsgTxts::BuildPages() {
    if (!m_context.pDoc) return;
    for (CBlockMSGTEXT* pText : DisplayPages::SortedTexts(*m_context.pDoc)) {
        auto* pPage = new CMsgTxtDisplay(m_context);
        pPage->m_nBlockNumber = pText->m_nNumber;
        // Only the first character set, the header row and column and the first 12 characters.
        for (int r = 0; r < CMsgTxtDisplay::kRows; ++r)
            for (int c = 0; c < CMsgTxtDisplay::kColumns; ++c)
                pPage->m_strCells[size_t(r * CMsgTxtDisplay::kColumns + c)] =
                    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(r, c))];
        m_pages.push_back(pPage);
        m_pTabs->addTab(pPage, DisplayPages::Title(pText->m_nPar16));
    }
}

std::vector<int> CAllDisplayMsgTxts::PageBlocks() const {
    std::vector<int> blocks;
    blocks.reserve(m_pages.size());
    for (const CMsgTxtDisplay* pPage : m_pages) blocks.push_back(pPage->m_nBlockNumber);
    return blocks;
}

void CAllDisplayMsgTxts::OnInitDialog() {
    if (m_context.pDoc && !m_pages.empty())
        SetActivePage(DisplayPages::FirstShownPage(*m_context.pDoc, PageBlocks()));
}

int CAllDisplayMsgTxts::ActivePageIndex() const { return m_pTabs->currentIndex(); }

void CAllDisplayMsgTxts::SetActivePage(int i) {
    if (i >= 0 && i < PageCount()) m_pTabs->setCurrentIndex(i);
}

void CAllDisplayMsgTxts::ActivateTopPriorityPage(int nMode, int nBlockNumber) {
    if (!m_context.pDoc || m_pages.empty()) return;
    SetActivePage(
        DisplayPages::PageAfterChange(*m_context.pDoc, PageBlocks(), ActivePageIndex(), nMode, nBlockNumber));
}

void CAllDisplayMsgTxts::CloseOpenPopup() {
    for (CMsgTxtDisplay* pPage : m_pages)
        if (pPage->Grid().IsParamEditorOpen()) {
            pPage->Grid().CloseParamEditor(false);
            return;
        }
}

void CAllDisplayMsgTxts::moveEvent(QMoveEvent* pEvent) {
    QDialog::moveEvent(pEvent);
    OnMove();
}

void CAllDisplayMsgTxts::OnMove() {
    const int i = ActivePageIndex();
    m_pCurrentPage = i >= 0 && i < PageCount() ? m_pages[size_t(i)] : nullptr;
    if (m_pCurrentPage) m_pCurrentPage->FollowPopup();
}

void CAllDisplayMsgTxts::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    OnMove();
}

void CAllDisplayMsgTxts::OnActivate(QWidget* pOther) {
    if (!m_context.pfnIsSimulating || !m_context.pfnIsSimulating()) return;
    if (!m_context.pfnIsValuePopupOrSheet || !m_context.pfnIsValuePopupOrSheet(pOther) ||
        !m_context.pfnCloseValuePopup)
        return;
    // The activation is still being moved away from the popup's window, which
    // must outlive the move: the popup closes once it is over.
    QTimer::singleShot(0, this, [this] { m_context.pfnCloseValuePopup(); });
}
