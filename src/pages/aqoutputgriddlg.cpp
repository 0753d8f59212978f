#include "pages/aqoutputgriddlg.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/aqoutputtables.h"
#include "toolkit/standardbuttons.h"

CAQOutputGridDlg::CAQOutputGridDlg(const QString& strTitle, QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(strTitle);
}

void CAQOutputGridDlg::BuildGrid(const std::function<QWidget*(int i)>& makeControl) {
    using namespace AqOutputTables;
    auto* pGrid = new QGridLayout;
    for (int c = 0; c < kColumns; ++c)
        pGrid->addWidget(new QLabel(ColumnLabel(c), this), 0, c + 1, Qt::AlignHCenter);
    for (int m = 0; m < kModules; ++m) {
        const int nRow = 1 + 2 * m;
        auto* pLine = new QFrame(this);
        pLine->setFrameShape(QFrame::HLine);
        pLine->setFrameShadow(QFrame::Sunken);
        pGrid->addWidget(pLine, nRow, 0, 1, kColumns + 1);
        pGrid->addWidget(new QLabel(ModuleLabel(m), this), nRow + 1, 0);
        for (int c = 0; c < kColumns; ++c) pGrid->addWidget(makeControl(kColumns * m + c), nRow + 1, c + 1);
    }
    auto* pButtons = new QDialogButtonBox(this);
    m_pOk = AddStandardButton(*pButtons, SheetButton::kOk);
    QPushButton* pCancel = AddStandardButton(*pButtons, SheetButton::kCancel);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(pButtons);
}
