#include "pages/datalog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

#include "toolkit/xlistctrl.h"

using namespace DataLogControl;

namespace {
// Full-row selection with hot tracking.
constexpr unsigned kListStyle = 0x28;
}  // namespace

CDataLog::CDataLog(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CDataLogData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(440, 380);
    const auto group = [this](int nId, const char* pszText, const QRect& rc) {
        auto* p = new QGroupBox(QString::fromLatin1(pszText), this);
        p->setGeometry(rc);
        AddControl(nId, p);
    };
    group(kItemsGroup, "Data Log Items", QRect(10, 8, 420, 170));
    m_pItems = new CXListCtrl(this);
    m_pItems->setGeometry(20, 28, 400, 140);
    AddControl(kItems, m_pItems);

    group(kChoicesGroup, "Block", QRect(10, 184, 200, 150));
    m_pChoices = new QListWidget(this);
    m_pChoices->setGeometry(20, 204, 180, 120);
    AddControl(kChoices, m_pChoices);
    connect(m_pChoices, &QListWidget::currentRowChanged, this, &CDataLog::OnChoiceChanged);

    group(kParametersGroup, "Parameter", QRect(230, 184, 200, 150));
    m_pParams = new QListWidget(this);
    m_pParams->setGeometry(240, 204, 180, 120);
    AddControl(kParameters, m_pParams);
    connect(m_pParams, &QListWidget::currentRowChanged, this, [this](int nRow) {
        Page().OnParamSelected(nRow);
        m_pAdd->setEnabled(Page().m_bCanAdd);
    });
    connect(m_pParams, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* pItem) {
        Page().OnParamSelected(m_pParams->row(pItem));
        OnAdd();
    });

    m_pAdd = new QPushButton(QStringLiteral("Add"), this);
    m_pAdd->setGeometry(150, 344, 80, 26);
    m_pAdd->setAutoDefault(false);
    AddControl(kAdd, m_pAdd);
    connect(m_pAdd, &QPushButton::clicked, this, &CDataLog::OnAdd);
    auto* pRemove = new QPushButton(QStringLiteral("Remove"), this);
    pRemove->setGeometry(240, 344, 80, 26);
    pRemove->setAutoDefault(false);
    AddControl(kRemove, pRemove);
    connect(pRemove, &QPushButton::clicked, this, &CDataLog::OnRemove);

    auto* pProtection = new QCheckBox(QStringLiteral("Protection Active"), this);
    pProtection->setGeometry(12, 348, 134, 22);
    AddControl(PageControl::kProtection, pProtection);
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
}

void CDataLog::OnInitPage() {
    CDataLogData& data = Page();
    data.OnInitDialog();
    m_pAdd->setEnabled(false);
    {
        const QSignalBlocker block(m_pChoices);
        m_pChoices->clear();
        m_pChoices->addItems(data.m_choices);
    }
    m_pItems->SetExtendedStyle(kListStyle);
    const int nWidth = m_pItems->width() - 2;
    const int nBlockWidth = nWidth * 28 / 64;
    m_pItems->InsertColumn(0, QStringLiteral("Block"), Qt::AlignLeft, nBlockWidth);
    m_pItems->InsertColumn(1, QStringLiteral("Parameter"), Qt::AlignLeft, nWidth - nBlockWidth - 4);
    ShowRows();
}

void CDataLog::ShowRows() {
    m_pItems->DeleteAllItems();
    const std::vector<CDataLogData::Row>& rows = Page().m_rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int nRow = m_pItems->InsertItem(int(i), rows[i].strBlock);
        m_pItems->SetItemText(nRow, 1, rows[i].strParam);
    }
}

void CDataLog::ShowParameters() {
    const QSignalBlocker block(m_pParams);
    m_pParams->clear();
    m_pParams->addItems(Page().m_params);
    m_pParams->setCurrentRow(Page().m_nParam);
    m_pAdd->setEnabled(Page().m_bCanAdd);
}

void CDataLog::OnChoiceChanged(int nRow) {
    Page().OnChoiceSelected(nRow);
    ShowParameters();
}

void CDataLog::OnAdd() {
    const size_t nBefore = Page().m_rows.size();
    Page().OnAdd(Services().pUi, Services().texts);
    if (Page().m_rows.size() != nBefore) ShowRows();
    ShowParameters();
}

void CDataLog::OnRemove() {
    std::vector<int> selected;
    for (const QModelIndex& index : m_pItems->selectionModel()->selectedRows())
        selected.push_back(index.row());
    if (selected.empty()) return;
    const int nSelect = Page().OnRemove(selected);
    ShowRows();
    m_pItems->SetCurSel(nSelect);
    ShowParameters();
}
