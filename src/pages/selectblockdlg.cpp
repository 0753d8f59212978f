#include "pages/selectblockdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "toolkit/standardbuttons.h"
#include "view/dorvaview.h"

CSelectBlockDlg::CSelectBlockDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Select Block"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("Block Number"), this));
    m_pSearch = new QLineEdit(this);
    m_pSearch->setObjectName(QString::number(CSelectBlockData::kSearchEdit));
    pLayout->addWidget(m_pSearch);
    pLayout->addWidget(new QLabel(QStringLiteral("Available Blocks"), this));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(CSelectBlockData::kList));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setUniformItemSizes(true);
    m_pList->setMinimumSize(260, 240);
    pLayout->addWidget(m_pList);
    auto* pButtons = new QDialogButtonBox(this);
    // Help has no topic in this dialog.
    for (const int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kHelp})
        AddStandardButton(*pButtons, nId);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int nRow) { m_data.OnSelect(nRow); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* pItem) {
        m_data.OnSelect(m_pList->row(pItem));
        accept();
    });
    connect(m_pSearch, &QLineEdit::textChanged, this, [this](const QString& strText) {
        const int nFound = m_data.OnSearchTextChange(strText);
        if (nFound < 0) return;
        const QSignalBlocker block(m_pList);
        m_pList->setCurrentRow(nFound);
        m_pList->scrollToItem(m_pList->item(nFound));
    });
}

void CSelectBlockDlg::OnInitDialog(const CDorvaDoc* pDoc) {
    m_data.Fill(pDoc);
    const QSignalBlocker block(m_pList);
    m_pList->clear();
    m_pList->addItems(m_data.Texts());
    m_pList->setCurrentRow(-1);
}

void CSelectBlockDlg::InstallGoToBlock(CDorvaView& view) {
    CViewEditOps* pOps = view.EditOps();
    if (!pOps) return;
    CDorvaView* pView = &view;
    pOps->SetSelectBlockRunner([pView] {
        CSelectBlockDlg dialog;
        dialog.Data().m_pfnCenterOnBlock = [pView](int nNumber) {
            if (CViewEditOps* p = pView->EditOps()) p->CenterOnBlock(nNumber);
        };
        dialog.OnInitDialog(&pView->Document());
        dialog.exec();
        // The dialog has centred the view on every chosen block already.
        return -1;
    });
}
