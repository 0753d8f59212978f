#include "app/selecthardware.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "model/dorvadoc.h"

using namespace HardwareControl;

CSelectHardware::CSelectHardware(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CSelectHardwareData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Hardware"));
    auto* pSelect = new QGroupBox(QStringLiteral("Select Hardware:"), this);
    pSelect->setGeometry(6, 6, 170, 370);
    AddControl(kSelectGroup, pSelect);
    m_pTree = new QTreeWidget(this);
    m_pTree->setGeometry(14, 28, 154, 340);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    AddControl(kTree, m_pTree);

    auto* pResourcesGroup = new QGroupBox(QStringLiteral("Resources"), this);
    pResourcesGroup->setGeometry(184, 6, 258, 370);
    AddControl(kResourcesGroup, pResourcesGroup);
    auto* pResources = new QPlainTextEdit(this);
    pResources->setGeometry(192, 28, 242, 340);
    pResources->setReadOnly(true);
    pResources->setLineWrapMode(QPlainTextEdit::NoWrap);
    AddControl(kResources, pResources);
    setMinimumSize(448, 384);

    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { CheckHardwareChange(); });
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this] { OnDoubleClick(); });
}

void CSelectHardware::OnInitPage() {
    for (int i = 0; i < HardwareTree::kItemCount; ++i) {
        auto* pItem = HardwareTree::IsVersionItem(i) ? new QTreeWidgetItem(m_items[size_t(i - 1)])
                                                     : new QTreeWidgetItem(m_pTree);
        pItem->setText(0, HardwareTree::ItemText(i));
        pItem->setData(0, Qt::UserRole, i);
        m_items.push_back(pItem);
    }
    m_pTree->expandAll();
    const CDorvaDoc* pDoc = Page().m_pDoc;
    // A code of no series selects nothing and leaves Resources empty.
    SelectItem(pDoc ? HardwareTree::ItemOfCode(pDoc->HardwareType()) : -1);
    for (int nId : {kSelectGroup, kResourcesGroup}) {
        const QString strChinese = Services().texts.Chinese(nId);
        if (!strChinese.isEmpty()) SetText(nId, strChinese);
    }
}

void CSelectHardware::SelectItem(int nItem) {
    m_pTree->setCurrentItem(nItem >= 0 && nItem < int(m_items.size()) ? m_items[size_t(nItem)] : nullptr);
}

int CSelectHardware::SelectedItem() const {
    const QTreeWidgetItem* pItem = m_pTree->currentItem();
    return pItem ? pItem->data(0, Qt::UserRole).toInt() : -1;
}

void CSelectHardware::CheckHardwareChange() {
    const CDorvaDoc* pDoc = Page().m_pDoc;
    if (!pDoc) return;
    const HardwareCheck check = ::CheckHardwareChange(*pDoc, SelectedItem());
    if (m_pfnEnableOk) m_pfnEnableOk(check.bOkEnabled);
    Page().m_strResources = check.strShown;
    UpdateData(false);
}

void CSelectHardware::OnOK() {
    if (CDorvaDoc* pDoc = Page().m_pDoc) ApplyHardwareSelection(*pDoc, SelectedItem(), m_hooks);
    CParamPage::OnOK();
}

void CSelectHardware::OnDoubleClick() {
    if (!HardwareTree::IsVersionItem(SelectedItem())) return;
    if (m_pfnIsOkEnabled && !m_pfnIsOkEnabled()) return;
    if (m_pfnAcceptSheet) m_pfnAcceptSheet();
}
