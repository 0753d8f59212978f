#include "pages/coilstatedlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "toolkit/standardbuttons.h"

namespace {
constexpr int kColumns = 8;
}  // namespace

CCoilStateDlg::CCoilStateDlg(CCoilStateDlgData& data, QWidget* pParent) : QDialog(pParent), m_data(data) {
    using namespace CoilStateControl;
    setWindowTitle(QStringLiteral("Set Coil State"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    for (int n = 0; n < kCoils; ++n) {
        m_coils[n] = new QCheckBox(QStringLiteral("Coil %1").arg(n), this);
        m_coils[n]->setObjectName(QString::number(CoilStateControl::Coil(n)));
        pGrid->addWidget(m_coils[n], n / kColumns, n % kColumns);
    }
    pLayout->addLayout(pGrid);
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CCoilStateDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CCoilStateDlg::reject);
    pLayout->addWidget(pButtons);

    // The dialog's rules run on a table of its boxes.
    CControlTable table;
    m_data.OnInitDialog(table);
    for (int n = 0; n < kCoils; ++n) {
        m_coils[n]->setChecked(table.GetCheck(CoilStateControl::Coil(n)) != 0);
        m_coils[n]->setEnabled(table.IsControlEnabled(CoilStateControl::Coil(n)));
    }
}

void CCoilStateDlg::accept() {
    CControlTable table;
    for (int n = 0; n < CoilStateControl::kCoils; ++n)
        table.SetCheck(CoilStateControl::Coil(n), m_coils[n]->isChecked() ? 1 : 0);
    m_data.OnOK(table);
    QDialog::accept();
}
