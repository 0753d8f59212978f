#include "simulation/simulation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolTip>

#include "simulation/analogrange.h"

namespace {

constexpr int kPageWidth = 315;
constexpr int kPageHeight = 250;
constexpr int kRowHeight = 24;

int IntOf(const QLineEdit& edit) { return edit.text().toInt(); }

}  // namespace

CSimulation::CSimulation(SimTextLoader loader, QWidget* pParent)
    : QWidget(pParent), m_loader(std::move(loader)) {
    setObjectName(QStringLiteral("simulationPage"));
    setWindowTitle(SimText(m_loader, 4567, "Simulation"));
    m_strNumberBetween = SimText(m_loader, 376, "Number between %d and %d");
    setFixedSize(kPageWidth, kPageHeight);
    BuildControls();
}

void CSimulation::BuildControls() {
    static constexpr struct {
        int nId;
        const char* pszText;
    } kKinds[4] = {{1116, "Switch"},
                   {1141, "Momentary PushButton(make)"},
                   {1118, "Momentary PushButton(break)"},
                   {1119, "Frequency"}};
    auto* pGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_pKind[i] = new QRadioButton(SimText(m_loader, kKinds[i].nId, kKinds[i].pszText), this);
        m_pKind[i]->setGeometry(12, 10 + i * 20, 280, 20);
        pGroup->addButton(m_pKind[i], i);
    }
    connect(pGroup, &QButtonGroup::idClicked, this, &CSimulation::OnKind);

    m_pAutoRange = new QCheckBox(SimText(m_loader, 1137, "Automatic Range Of Values"), this);
    connect(m_pAutoRange, &QCheckBox::clicked, this, &CSimulation::OnAutoRange);

    static constexpr struct {
        int nId;
        const char* pszText;
    } kRows[3] = {{1142, "Current Value"}, {1139, "Minimum Value"}, {1140, "Maximum Value"}};
    QLabel** ppLabels[3] = {&m_pValueLabel, &m_pMinimumLabel, &m_pMaximumLabel};
    QLineEdit** ppEdits[3] = {&m_pValue, &m_pMinimum, &m_pMaximum};
    for (int i = 0; i < 3; ++i) {
        auto* pRow = new QWidget(this);
        auto* pLayout = new QHBoxLayout(pRow);
        pLayout->setContentsMargins(0, 0, 0, 0);
        *ppLabels[i] = new QLabel(SimText(m_loader, kRows[i].nId, kRows[i].pszText), pRow);
        *ppEdits[i] = new QLineEdit(pRow);
        QLineEdit* pEdit = *ppEdits[i];
        pEdit->setFixedWidth(70);
        pEdit->installEventFilter(this);
        m_pSpins[i] = new QSpinBox(pRow);
        m_pSpins[i]->setFixedWidth(18);
        m_pSpins[i]->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        QSpinBox* pSpin = m_pSpins[i];
        // The spin steps the edit's number.
        connect(pSpin, &QSpinBox::valueChanged, pEdit, [pEdit](int n) {
            if (IntOf(*pEdit) != n) pEdit->setText(QString::number(n));
        });
        connect(pEdit, &QLineEdit::textChanged, pSpin, [pSpin, pEdit] {
            const QSignalBlocker block(pSpin);
            pSpin->setValue(IntOf(*pEdit));
        });
        connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit] { ClampEdit(*pEdit); });
        auto* pI = new QPushButton(QStringLiteral("I"), pRow);
        pI->setFixedWidth(18);
        pLayout->addWidget(*ppLabels[i], 1);
        pLayout->addWidget(pEdit);
        pLayout->addWidget(pSpin);
        pLayout->addWidget(pI);
        m_pRangeRows[i] = pRow;
    }
    connect(m_pValue, &QLineEdit::textChanged, this, &CSimulation::OnValueChange);
}

void CSimulation::OnInitDialog() {
    m_bInitialised = false;
    m_data.bValueChanged = 0;
    m_bModified = false;
    const SimulationPage::ControlStates s = SimulationPage::StatesOf(m_data);
    const QString strPattern = s.bNegative ? QStringLiteral("-?\\d{0,%1}").arg(s.nMaxDigits)
                                           : QStringLiteral("\\d{0,%1}").arg(s.nMaxDigits);
    for (QLineEdit* pEdit : {m_pValue, m_pMinimum, m_pMaximum})
        pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(strPattern), pEdit));
    for (QSpinBox* pSpin : m_pSpins) pSpin->setRange(s.nSpinMinimum, s.nSpinMaximum);
    for (QRadioButton* pRadio : m_pKind) pRadio->setVisible(s.bRadiosVisible);
    // Analog pages have no radios: the rest moves up.
    const int nTop = 100 - s.nShiftUp;
    m_pAutoRange->setGeometry(12, nTop, 280, 20);
    for (int i = 0; i < 3; ++i)
        m_pRangeRows[i]->setGeometry(12, nTop + 28 + i * (kRowHeight + 6), 290, kRowHeight);

    int nLow = 0;
    int nHigh = 9999;
    if (SimulationPage::IsAnalogType(m_data.nType)) {
        nLow = -32767;
        nHigh = 32767;
        if (m_pDoc && m_pBlock) AnalogRange::GetAnalogRange(*m_pDoc, *m_pBlock, nHigh, nLow);
    }
    const QString strRangeTip = SimulationPage::NumberBetween(m_strNumberBetween, nLow, nHigh);
    m_pMinimum->setToolTip(strRangeTip);
    m_pMaximum->setToolTip(strRangeTip);
    UpdateData(false);
    ApplyStates();
    m_bInitialised = true;
}

void CSimulation::UpdateData(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        m_data.bAutoRange = m_pAutoRange->isChecked() ? 1 : 0;
        m_data.nValue = IntOf(*m_pValue);
        m_data.nMinimum = IntOf(*m_pMinimum);
        m_data.nMaximum = IntOf(*m_pMaximum);
        for (int i = 0; i < 4; ++i)
            if (m_pKind[i]->isChecked()) m_data.nKind = i;
        return;
    }
    const bool bInitialised = m_bInitialised;
    m_bInitialised = false;  // filling the edits is no change of the user's
    m_pAutoRange->setChecked(m_data.bAutoRange != 0);
    m_pValue->setText(QString::number(m_data.nValue));
    m_pMinimum->setText(QString::number(m_data.nMinimum));
    m_pMaximum->setText(QString::number(m_data.nMaximum));
    m_bInitialised = bInitialised;
}

// The kind radios follow the kind (an unknown kind checks none); the value
// and range controls follow the kind and the check box.
void CSimulation::ApplyStates() {
    const SimulationPage::ControlStates s = SimulationPage::StatesOf(m_data);
    for (int i = 0; i < 4; ++i) {
        m_pKind[i]->setAutoExclusive(false);
        m_pKind[i]->setChecked(i == m_data.nKind);
        m_pKind[i]->setAutoExclusive(true);
    }
    m_pValueLabel->setEnabled(s.bValueEnabled);
    m_pValue->setEnabled(s.bValueEnabled);
    m_pSpins[0]->setEnabled(s.bValueEnabled);
    m_pAutoRange->setEnabled(s.bAutoBoxEnabled);
    for (QWidget* pControl : {static_cast<QWidget*>(m_pMinimumLabel), static_cast<QWidget*>(m_pMinimum),
                              static_cast<QWidget*>(m_pSpins[1]), static_cast<QWidget*>(m_pMaximumLabel),
                              static_cast<QWidget*>(m_pMaximum), static_cast<QWidget*>(m_pSpins[2])})
        pControl->setEnabled(s.bRangeEnabled);
}

void CSimulation::OnKind(int nKind) {
    m_bModified = true;
    m_data.nKind = nKind;
    ApplyStates();
}

void CSimulation::OnAutoRange() {
    m_bModified = true;
    m_data.bAutoRange = m_pAutoRange->isChecked() ? 1 : 0;
    ApplyStates();
}

void CSimulation::OnValueChange() {
    if (!m_bInitialised) return;
    if (IntOf(*m_pValue) != m_data.nValue) m_data.bValueChanged = 1;
    m_bModified = true;
}

void CSimulation::ClampEdit(QLineEdit& edit) {
    bool bOk = false;
    const int nValue = edit.text().toInt(&bOk);
    if (!bOk) return;
    const int nClamped = SimulationPage::ClampEditValue(m_data.nType, nValue);
    if (nClamped != nValue) edit.setText(QString::number(nClamped));
}

void CSimulation::OnOK() {
    m_data.bValueChanged = 0;
    UpdateData(true);
}

QString CSimulation::ValueTip() const {
    return SimulationPage::NumberBetween(m_strNumberBetween, IntOf(*m_pMinimum), IntOf(*m_pMaximum));
}

bool CSimulation::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pValue && pEvent->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), ValueTip(), m_pValue);
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
