#include "messagetext/bargraphdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "toolkit/buddyspin.h"
#include "toolkit/integeredit.h"
#include "toolkit/standardbuttons.h"
#include "toolkit/tippopupwnd.h"

namespace {

// An edit with its up-down beside it, the arrows sharing the edit's height.
QWidget* EditWithSpin(QLineEdit* pEdit, CBuddySpin* pSpin, QWidget* pParent) {
    auto* pRow = new QWidget(pParent);
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pEdit->setParent(pRow);
    pSpin->setParent(pRow);
    pSpin->setFixedWidth(16);
    pLayout->addWidget(pEdit);
    pLayout->addWidget(pSpin);
    return pRow;
}

}  // namespace

CBarGraphDlg::CBarGraphDlg(CBarGraphData& data, IUiServices& ui, QWidget* pParent)
    : QDialog(pParent), m_data(data), m_ui(ui) {
    m_data.Open();
    const CBarGraphData::Layout layout = m_data.LayoutOf();
    setWindowTitle(layout.strCaption);

    m_pBlockList = new QComboBox(this);
    m_pBlockList->addItems(m_data.m_blockEntries);
    m_pBlockList->setCurrentIndex(m_data.m_nBlockSel);
    m_pValueList = new QComboBox(this);
    m_pValueList->addItems(m_data.m_valueNames);
    m_pValueList->setCurrentIndex(m_data.m_nActualValuePos);

    m_pMinEdit = MakeValueEdit(m_data.m_nMinimum, m_pMinSpin);
    m_pMaxEdit = MakeValueEdit(m_data.m_nMaximum, m_pMaxSpin);

    // The width (or the scope's time): digits only, its up-down for a bar graph.
    m_pGroup = new QGroupBox(layout.strGroup, this);
    m_pWidthLabel = new QLabel(layout.strWidthLabel, m_pGroup);
    m_pWidthEdit = new QLineEdit(QString::number(m_data.m_nWidthOrTime), m_pGroup);
    m_pWidthEdit->setAlignment(Qt::AlignRight);
    m_pWidthEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    m_pWidthEdit->setEnabled(layout.bWidthEnabled);
    if (layout.nWidthMaxChars) m_pWidthEdit->setMaxLength(layout.nWidthMaxChars);
    m_pWidthSpin = new CBuddySpin(m_pWidthEdit, m_pGroup, m_pWidthEdit->sizeHint().height() / 2);
    m_pWidthSpin->SetRange(CBarGraphData::kWidthMin, CBarGraphData::kWidthMax);
    m_pWidthSpin->setVisible(layout.bShowSpin);
    m_pTimeUnit = new QLabel(QStringLiteral("(10ms)"), m_pGroup);
    m_pTimeUnit->setVisible(layout.bShowTimeUnit);
    auto* pGroupLayout = new QHBoxLayout(m_pGroup);
    pGroupLayout->addWidget(m_pWidthLabel);
    pGroupLayout->addWidget(EditWithSpin(m_pWidthEdit, m_pWidthSpin, m_pGroup));
    pGroupLayout->addWidget(m_pTimeUnit);
    m_pGroup->setVisible(layout.bShowWidth);

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Block:"), m_pBlockList);
    pForm->addRow(QStringLiteral("Actual value:"), m_pValueList);
    pForm->addRow(QStringLiteral("MinValue:"), EditWithSpin(m_pMinEdit, m_pMinSpin, this));
    pForm->addRow(QStringLiteral("MaxValue:"), EditWithSpin(m_pMaxEdit, m_pMaxSpin, this));
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CBarGraphDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CBarGraphDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_pGroup);
    pLayout->addWidget(pButtons);

    m_pTips = std::make_unique<CTipPopupWnd>();
    m_pTips->Create(this);
    const QString strValueTip = QStringLiteral("Number between %1 and %2")
                                    .arg(CBarGraphData::kValueMin)
                                    .arg(CBarGraphData::kValueMax);
    m_pTips->AddTool(m_pMinEdit, strValueTip);
    m_pTips->AddTool(m_pMaxEdit, strValueTip);
    if (!layout.strWidthTip.isEmpty()) m_pTips->AddTool(m_pWidthEdit, layout.strWidthTip);

    connect(m_pBlockList, &QComboBox::activated, this, &CBarGraphDlg::OnBlockChanged);
}

CBarGraphDlg::~CBarGraphDlg() = default;

CIntegerEdit* CBarGraphDlg::MakeValueEdit(int nValue, CBuddySpin*& pSpin) {
    auto* pEdit = new CIntegerEdit(CBarGraphData::kValueDigits, this);
    pEdit->setAlignment(Qt::AlignRight);
    // Every change of the text, the first one included, keeps the value within the up-down's range.
    connect(pEdit, &QLineEdit::textChanged, pEdit, [pEdit](const QString& strText) {
        const QString strClamped = FieldDialogLists::ClampValueText(strText);
        if (strClamped != strText) pEdit->SetText(strClamped);
    });
    pEdit->SetText(QString::number(nValue));
    pSpin = new CBuddySpin(pEdit, this, pEdit->sizeHint().height() / 2);
    pSpin->SetRange(CBarGraphData::kValueMin, CBarGraphData::kValueMax);
    return pEdit;
}

void CBarGraphDlg::OnBlockChanged(int nEntry) {
    m_data.SelectBlock(nEntry);
    m_pValueList->clear();
    m_pValueList->addItems(m_data.m_valueNames);
    m_pValueList->setCurrentIndex(m_data.m_nActualValuePos);
}

void CBarGraphDlg::accept() {
    m_data.m_nBlockSel = m_pBlockList->currentIndex();
    m_data.m_nActualValuePos = m_pValueList->currentIndex();
    if (m_data.Ok(m_pMaxEdit->text(), m_pMinEdit->text(), m_pWidthEdit->text(), m_ui) !=
        FieldDialogOk::accepted) {
        if (m_data.m_nBlockSel >= 0) m_pValueList->setFocus();
        return;
    }
    QDialog::accept();
}
