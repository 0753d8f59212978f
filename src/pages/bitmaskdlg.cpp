#include "pages/bitmaskdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/standardbuttons.h"

namespace {
constexpr int kRows = 8;
}  // namespace

CBitMaskDlg::CBitMaskDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Dialog"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    // Two columns: Bit 0 to Bit 7 on the left, Bit 8 to Bit 15 on the right.
    for (int k = 0; k < BitMaskControl::kBits; ++k) {
        m_pBits[k] = new QCheckBox(QStringLiteral("Bit %1").arg(k), this);
        m_pBits[k]->setObjectName(QString::number(BitMaskControl::kFirstBit + k));
        AddControl(BitMaskControl::kFirstBit + k, m_pBits[k]);
        pGrid->addWidget(m_pBits[k], k % kRows, k / kRows);
    }
    pLayout->addLayout(pGrid);
    auto* pButtons = new QDialogButtonBox(this);
    m_pOk = AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CBitMaskDlg::OnOK);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

CBitMaskDlg::~CBitMaskDlg() = default;

QCheckBox* CBitMaskDlg::BitBox(int k) const {
    return k >= 0 && k < BitMaskControl::kBits ? m_pBits[k] : nullptr;
}

void CBitMaskDlg::showEvent(QShowEvent* pEvent) {
    OnInitDialog();
    QDialog::showEvent(pEvent);
}

void CBitMaskDlg::OnInitDialog() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    m_data.OnInitDialog(*this);
}

void CBitMaskDlg::OnOK() {
    m_data.OnOK(*this);
    accept();
}
