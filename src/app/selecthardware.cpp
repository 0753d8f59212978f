#include "app/selecthardware.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <set>

#include "model/dorvadoc.h"

using namespace HardwareControl;

namespace {

// The tab stops of a multi-line edit in the original: 8 average characters.
constexpr int kEditTabStopChars = 8;
// The least width of the Resources box and of the edit in it.
constexpr int kResourcesGroupWidth = 258;
constexpr int kResourcesEditWidth = 242;

// How the resources text is shown: its lines are a label, a run of tabs and
// a value (a number, or a list of blocks).
struct ResourcesLayout {
    int nTabDistance = 0;
    int nTextWidth = 0;  // up to the end of the widest value that is not a list
};

// The tab distance starts at the edit control's and grows until every value
// lands on the same tab stop, so that the values stand in one column at this
// font as the text was written for; the text is then as wide as that column
// with its widest number.
ResourcesLayout LayOutResources(const QFontMetrics& metrics, const QString& strText) {
    const QStringList lines = strText.split(QStringLiteral("\r\n"));
    const int nDefault = kEditTabStopChars * metrics.averageCharWidth();
    ResourcesLayout layout{nDefault, 0};
    int nStop = 0;
    for (int d = nDefault; d <= 4 * nDefault; ++d) {
        std::set<int> stops;
        for (const QString& strLine : lines) {
            const int nFirstTab = int(strLine.indexOf(QLatin1Char('\t')));
            if (nFirstTab < 0) continue;
            const int nTabs = int(strLine.lastIndexOf(QLatin1Char('\t'))) - nFirstTab + 1;
            stops.insert(metrics.horizontalAdvance(strLine.left(nFirstTab)) / d + nTabs);
        }
        if (stops.size() <= 1) {
            layout.nTabDistance = d;
            nStop = stops.empty() ? 0 : *stops.begin();
            break;
        }
    }
    for (const QString& strLine : lines) {
        const QString strValue = strLine.section(QLatin1Char('\t'), -1);
        if (strLine.contains(QLatin1Char('\t')) && !strValue.contains(QLatin1Char(',')))
            layout.nTextWidth = std::max(layout.nTextWidth,
                                         nStop * layout.nTabDistance + metrics.horizontalAdvance(strValue));
    }
    return layout;
}

}  // namespace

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
    AddControl(kResourcesGroup, pResourcesGroup);
    auto* pResources = new QPlainTextEdit(this);
    pResources->setReadOnly(true);
    pResources->setLineWrapMode(QPlainTextEdit::NoWrap);
    AddControl(kResources, pResources);
    // The box grows beyond the template where the font needs it for the
    // column of numbers (with room for the text's margins and a scroll bar).
    const ResourcesLayout layout = LayOutResources(pResources->fontMetrics(), HardwareTree::ResourcesText());
    pResources->setTabStopDistance(layout.nTabDistance);
    const int nEditWidth =
        std::max(kResourcesEditWidth, layout.nTextWidth + 2 * int(pResources->document()->documentMargin()) +
                                          2 * pResources->frameWidth() +
                                          pResources->verticalScrollBar()->sizeHint().width());
    pResourcesGroup->setGeometry(184, 6, nEditWidth + kResourcesGroupWidth - kResourcesEditWidth, 370);
    pResources->setGeometry(192, 28, nEditWidth, 340);
    setMinimumSize(pResourcesGroup->geometry().right() + 7, 384);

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
