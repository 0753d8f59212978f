#include "app/closealldlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/appglobals.h"
#include "app/chineseui.h"

CCloseAllDlg::CCloseAllDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Close All"));
    auto* pLayout = new QVBoxLayout(this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("list1000"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({QStringLiteral("Save"), QStringLiteral("File Name")});
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    pLayout->addWidget(m_pList);
    m_pSelectAll = new QCheckBox(QStringLiteral("Select all documents to save"), this);
    pLayout->addWidget(m_pSelectAll);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    if (g_bChineseUi) {
        pButtons->button(QDialogButtonBox::Ok)->setText(ChineseText(1));
        pButtons->button(QDialogButtonBox::Cancel)->setText(ChineseText(2));
    }
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pSelectAll, &QCheckBox::clicked, this, [this] { ToggleSelectAll(); });
    connect(m_pList, &QTreeWidget::itemChanged, this, &CCloseAllDlg::OnItemChanged);
    resize(420, 300);
}

bool CCloseAllDlg::AddDocument(const QString& strName) {
    if (RowCount() >= kMaxRows) return false;
    m_rows.push_back({strName, false});
    return true;
}

void CCloseAllDlg::FillList() {
    m_bFilling = true;
    m_pList->clear();
    SizeColumns();
    for (const Row& row : m_rows) {
        auto* pItem = new QTreeWidgetItem(m_pList);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(0, row.bSave ? Qt::Checked : Qt::Unchecked);
        pItem->setText(1, row.strName);
    }
    m_bFilling = false;
}

void CCloseAllDlg::SizeColumns() {
    const int nWidth = m_pList->width();
    const int nFirst = (nWidth - 2) * 14 / 64;
    m_pList->setColumnWidth(0, nFirst);
    m_pList->setColumnWidth(1, std::max(0, nWidth - nFirst - 4));
}

void CCloseAllDlg::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    SizeColumns();
}

void CCloseAllDlg::ToggleRow(int nRow) {
    if (nRow < 0 || nRow >= RowCount() || m_rows[nRow].strName.isEmpty()) return;
    m_rows[nRow].bSave = !m_rows[nRow].bSave;
    if (QTreeWidgetItem* pItem = m_pList->topLevelItem(nRow)) {
        m_bFilling = true;
        pItem->setCheckState(0, m_rows[nRow].bSave ? Qt::Checked : Qt::Unchecked);
        m_bFilling = false;
    }
}

void CCloseAllDlg::ToggleSelectAll() {
    m_bSelectAll = !m_bSelectAll;
    m_pSelectAll->setChecked(m_bSelectAll);
    m_bFilling = true;
    for (int i = 0; i < RowCount(); ++i) {
        m_rows[i].bSave = m_bSelectAll;
        if (QTreeWidgetItem* pItem = m_pList->topLevelItem(i))
            pItem->setCheckState(0, m_bSelectAll ? Qt::Checked : Qt::Unchecked);
    }
    m_bFilling = false;
}

void CCloseAllDlg::OnItemChanged(QTreeWidgetItem* pItem, int nColumn) {
    if (m_bFilling || nColumn != 0) return;
    const int nRow = m_pList->indexOfTopLevelItem(pItem);
    if (nRow < 0) return;
    // A click on the check box toggles the row's flag; a row without a name stays unmarked.
    if (m_rows[nRow].strName.isEmpty()) {
        m_bFilling = true;
        pItem->setCheckState(0, Qt::Unchecked);
        m_bFilling = false;
        return;
    }
    m_rows[nRow].bSave = pItem->checkState(0) == Qt::Checked;
}
