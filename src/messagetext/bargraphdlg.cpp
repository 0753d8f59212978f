#include "messagetext/bargraphdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "messagetext/fielddialogwidgets.h"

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

    const QString strRangeTip = QStringLiteral("Number between %1 and %2").arg(-32768).arg(32767);
    m_pMinEdit = FieldDialogWidgets::ValueEdit(this, m_data.m_nMinimum, strRangeTip);
    m_pMaxEdit = FieldDialogWidgets::ValueEdit(this, m_data.m_nMaximum, strRangeTip);
    for (QLineEdit* pEdit : {m_pMinEdit, m_pMaxEdit}) {
        pEdit->installEventFilter(this);
        connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString& strText) {
            const QString strClamped = FieldDialogLists::ClampValueText(strText);
            if (strClamped != strText) pEdit->setText(strClamped);
        });
    }

    m_pGroup = new QGroupBox(layout.strGroup, this);
    m_pWidthLabel = new QLabel(layout.strWidthLabel, m_pGroup);
    m_pWidthEdit = new QLineEdit(QString::number(m_data.m_nWidthOrTime), m_pGroup);
    m_pWidthEdit->setAlignment(Qt::AlignRight);
    m_pWidthEdit->setEnabled(layout.bWidthEnabled);
    m_pWidthEdit->setToolTip(layout.strWidthTip);
    if (layout.nWidthMaxChars) m_pWidthEdit->setMaxLength(layout.nWidthMaxChars);
    if (m_data.m_nKind == WIDGET_BAR_GRAPH || layout.bShowSpin) {
        m_pWidthEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
        m_pWidthEdit->installEventFilter(this);
    }
    m_pTimeUnit = new QLabel(QStringLiteral("(10ms)"), m_pGroup);
    m_pTimeUnit->setVisible(layout.bShowTimeUnit);
    auto* pGroupLayout = new QHBoxLayout(m_pGroup);
    pGroupLayout->addWidget(m_pWidthLabel);
    pGroupLayout->addWidget(m_pWidthEdit);
    pGroupLayout->addWidget(m_pTimeUnit);
    m_pGroup->setVisible(layout.bShowWidth);

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Block:"), m_pBlockList);
    pForm->addRow(QStringLiteral("Actual value:"), m_pValueList);
    pForm->addRow(QStringLiteral("MinValue:"), m_pMinEdit);
    pForm->addRow(QStringLiteral("MaxValue:"), m_pMaxEdit);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CBarGraphDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CBarGraphDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_pGroup);
    pLayout->addWidget(pButtons);

    connect(m_pBlockList, &QComboBox::activated, this, &CBarGraphDlg::OnBlockChanged);
}

void CBarGraphDlg::OnBlockChanged(int nEntry) {
    m_data.SelectBlock(nEntry);
    m_pValueList->clear();
    m_pValueList->addItems(m_data.m_valueNames);
    m_pValueList->setCurrentIndex(m_data.m_nActualValuePos);
}

bool CBarGraphDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        // The up-downs: the arrow keys step the edit within its range.
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
            auto* pEdit = static_cast<QLineEdit*>(pWatched);
            const bool bWidth = pEdit == m_pWidthEdit;
            FieldDialogWidgets::StepEdit(pEdit, nKey == Qt::Key_Up ? 1 : -1, bWidth ? 2 : -32768,
                                         bWidth ? 12 : 32767);
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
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
