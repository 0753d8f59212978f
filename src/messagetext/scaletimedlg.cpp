#include "messagetext/scaletimedlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "toolkit/dialogunits.h"
#include "toolkit/standardbuttons.h"

namespace {
// The template's size in dialog units.
constexpr QSize kTemplateUnits(167, 100);
}  // namespace

CScaleTimeDlg::CScaleTimeDlg(CScaleTimeData& data, IUiServices& ui, QWidget* pParent)
    : QDialog(pParent), m_data(data), m_ui(ui) {
    setWindowTitle(QStringLiteral("Scale time setting"));
    m_data.Open();
    m_pBlockList = new QComboBox(this);
    m_pBlockList->addItems(m_data.m_blockEntries);
    m_pBlockList->setCurrentIndex(m_data.m_nBlockSel);
    m_pValueList = new QComboBox(this);
    m_pValueList->addItems(m_data.m_valueNames);
    m_pValueList->setCurrentIndex(m_data.m_nActualValuePos);
    m_pTimeBaseList = new QComboBox(this);
    m_pTimeBaseList->addItems(CScaleTimeData::TimeBaseNames());
    m_pTimeBaseList->setCurrentIndex(m_data.m_nTimeBase);

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Block:"), m_pBlockList);
    pForm->addRow(QStringLiteral("Actual value:"), m_pValueList);
    pForm->addRow(QStringLiteral("Time base:"), m_pTimeBaseList);
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CScaleTimeDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CScaleTimeDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);

    connect(m_pBlockList, &QComboBox::activated, this, [this](int nEntry) {
        m_data.SelectBlock(nEntry);
        m_pValueList->clear();
        m_pValueList->addItems(m_data.m_valueNames);
        m_pValueList->setCurrentIndex(m_data.m_nActualValuePos);
    });
    SizeToTemplate(*this, kTemplateUnits);
}

void CScaleTimeDlg::accept() {
    m_data.m_nBlockSel = m_pBlockList->currentIndex();
    m_data.m_nActualValuePos = m_pValueList->currentIndex();
    m_data.m_nTimeBase = m_pTimeBaseList->currentIndex();
    if (m_data.Ok(m_ui) != FieldDialogOk::accepted) return;
    QDialog::accept();
}
