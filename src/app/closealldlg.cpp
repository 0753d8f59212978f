#include "app/closealldlg.h"

#include <QBitmap>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/standardbuttons.h"
#include "toolkit/xlistctrl.h"

namespace {
constexpr int kColumnSave = 0;
constexpr int kColumnName = 1;

// The header's image list (bitmap 131): one 16 x 16 floppy disk, drawn on
// magenta, which the list's mask colour makes transparent.
std::vector<QPixmap> HeaderImages() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    {
        QPainter p(&image);
        p.setPen(QColor(30, 30, 30));
        p.setBrush(QColor(40, 80, 160));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.fillRect(QRect(8, 2, 2, 3), QColor(30, 30, 30));
        p.drawRect(3, 9, 9, 5);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(QColor(255, 0, 255).rgb(), Qt::MaskInColor)));
    return {pixmap};
}
}  // namespace

CCloseAllDlg::CCloseAllDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Close All"));
    auto* pLayout = new QVBoxLayout(this);
    m_pList = new CXListCtrl(this);
    m_pList->setObjectName(QStringLiteral("list1000"));
    m_pList->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
    m_pList->EnableToolTips(true);
    m_pList->InsertColumn(kColumnSave, QStringLiteral("Save"), Qt::AlignLeft);
    m_pList->InsertColumn(kColumnName, QStringLiteral("File Name"), Qt::AlignLeft);
    m_pList->Header()->SetImageList(HeaderImages());
    // Both columns name image 0; the header draws images from index 1 on, so the titles stand alone.
    for (int nColumn : {kColumnSave, kColumnName}) m_pList->Header()->SetItemImage(nColumn, 0);
    pLayout->addWidget(m_pList);
    m_pSelectAll = new QCheckBox(QStringLiteral("Select all documents to save"), this);
    m_pSelectAll->setObjectName(QStringLiteral("check1129"));
    pLayout->addWidget(m_pSelectAll);
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pSelectAll, &QCheckBox::clicked, this, &CCloseAllDlg::OnSelectAll);
    connect(m_pList, &CXListCtrl::CheckboxClicked, this, [this](int nRow, int) { OnCheckboxClicked(nRow); });
    resize(420, 300);
}

bool CCloseAllDlg::AddDocument(const QString& strName) {
    if (RowCount() >= kMaxRows) return false;
    m_rows.push_back({strName, false});
    return true;
}

void CCloseAllDlg::FillList() {
    SizeColumns();
    m_pList->setUpdatesEnabled(false);
    m_pList->DeleteAllItems();
    for (int nRow = 0; nRow < RowCount(); ++nRow) {
        m_pList->InsertItem(nRow, QString());
        m_pList->SetCheckbox(nRow, kColumnSave, 0);
        m_pList->SetItemText(nRow, kColumnName, m_rows[nRow].strName);
    }
    m_pList->setUpdatesEnabled(true);
}

void CCloseAllDlg::SizeColumns() {
    const int nWidth = m_pList->width();
    const int nFirst = (nWidth - 2) * 14 / 64;
    m_pList->setColumnWidth(kColumnSave, nFirst);
    m_pList->setColumnWidth(kColumnName, std::max(0, nWidth - nFirst - 4));
}

void CCloseAllDlg::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    SizeColumns();
}

void CCloseAllDlg::OnCheckboxClicked(int nRow) {
    if (nRow < 0 || nRow >= RowCount()) return;
    Row& row = m_rows[nRow];
    if (!row.strName.isEmpty()) {
        row.bSave = !row.bSave;
        return;
    }
    // A row without a name keeps its flag; its box, which the list toggled,
    // goes back to show that flag rather than a choice that would not count.
    m_pList->SetCheckbox(nRow, kColumnSave, row.bSave ? 1 : 0);
}

void CCloseAllDlg::OnSelectAll() {
    m_bSelectAll = !m_bSelectAll;
    m_pSelectAll->setChecked(m_bSelectAll);
    for (int nRow = 0; nRow < RowCount(); ++nRow) {
        m_pList->SetCheckbox(nRow, kColumnSave, m_bSelectAll ? 1 : 0);
        m_rows[nRow].bSave = m_bSelectAll;
    }
}
