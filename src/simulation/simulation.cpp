#include "simulation/simulation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "simulation/analogrange.h"
#include "toolkit/buddyspin.h"
#include "toolkit/integeredit.h"
#include "toolkit/tippopupwnd.h"

namespace {

constexpr int kPageWidth = 315;
constexpr int kPageHeight = 250;
constexpr int kLeft = 12;
constexpr int kDigitalAutoRangeTop = 100;
constexpr int kRowHeight = 24;
constexpr int kRowPitch = 30;
constexpr int kFirstRowBelowCheck = 28;
// Columns of a range row: label, edit, its spin right beside it, the "I" button.
constexpr int kLabelWidth = 178;
constexpr int kEditLeft = 196;
constexpr int kEditWidth = 70;
constexpr int kSpinWidth = 16;
constexpr int kILeft = 288;
constexpr int kIWidth = 18;
// The edits take the validator's default limits first; the page sets its own.
constexpr int kDefaultWholeDigits = 9;

}  // namespace

CSimulation::CSimulation(SimTextLoader loader, QWidget* pParent)
    : QWidget(pParent), m_loader(std::move(loader)) {
    setObjectName(QStringLiteral("simulationPage"));
    setWindowTitle(SimText(m_loader, 4567, "Simulation"));
    m_strNumberBetween = SimText(m_loader, 376, "Number between %d and %d");
    setFixedSize(kPageWidth, kPageHeight);
    BuildControls();
}

CSimulation::~CSimulation() = default;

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
        m_pKind[i]->setGeometry(kLeft, 10 + i * 20, 280, 20);
        pGroup->addButton(m_pKind[i], i);
    }
    connect(pGroup, &QButtonGroup::idClicked, this, &CSimulation::OnKind);

    m_pAutoRange = new QCheckBox(SimText(m_loader, 1137, "Automatic Range Of Values"), this);
    connect(m_pAutoRange, &QCheckBox::clicked, this, &CSimulation::OnAutoRange);

    static constexpr struct {
        int nId;
        const char* pszText;
    } kRows[3] = {{1142, "Current Value"}, {1139, "Minimum Value"}, {1140, "Maximum Value"}};
    for (int i = 0; i < 3; ++i) {
        RangeRow& row = m_rows[i];
        row.pLabel = new QLabel(SimText(m_loader, kRows[i].nId, kRows[i].pszText), this);
        row.pEdit = new CIntegerEdit(kDefaultWholeDigits, this);
        // The spin steps its buddy's number within its range.
        row.pSpin = new CBuddySpin(row.pEdit, this);
        // The small buttons have no handler.
        row.pI = new QPushButton(QStringLiteral("I"), this);
        row.pI->setAutoDefault(false);
        CIntegerEdit* pEdit = row.pEdit;
        connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit] { ClampEdit(*pEdit); });
    }
    connect(ValueEdit(), &QLineEdit::textChanged, this, &CSimulation::OnValueChange);
    PlaceRangeControls(kDigitalAutoRangeTop);
}

void CSimulation::PlaceRangeControls(int nTop) {
    m_pAutoRange->setGeometry(kLeft, nTop, 280, 20);
    for (int i = 0; i < 3; ++i) {
        const int y = nTop + kFirstRowBelowCheck + i * kRowPitch;
        const RangeRow& row = m_rows[i];
        row.pLabel->setGeometry(kLeft, y, kLabelWidth, kRowHeight);
        row.pEdit->setGeometry(kEditLeft, y, kEditWidth, kRowHeight);
        row.pSpin->setGeometry(kEditLeft + kEditWidth, y, kSpinWidth, kRowHeight);
        row.pI->setGeometry(kILeft, y, kIWidth, kRowHeight);
    }
}

void CSimulation::OnInitDialog() {
    m_bInitialised = false;
    m_data.bValueChanged = 0;
    m_bModified = false;
    const SimulationPage::ControlStates s = SimulationPage::StatesOf(m_data);
    for (const RangeRow& row : m_rows) {
        row.pEdit->SetMaxWholeDigits(s.nMaxDigits);
        row.pEdit->AllowNegative(s.bNegative);
        row.pSpin->SetRange(s.nSpinMinimum, s.nSpinMaximum);
    }
    ValueEdit()->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    for (QRadioButton* pRadio : m_pKind) pRadio->setVisible(s.bRadiosVisible);
    // Analog pages have no radios: the rest moves up.
    PlaceRangeControls(kDigitalAutoRangeTop - s.nShiftUp);

    int nLow = 0;
    int nHigh = 9999;
    if (SimulationPage::IsAnalogType(m_data.nType)) {
        nLow = -32767;
        nHigh = 32767;
        if (m_pDoc && m_pBlock) AnalogRange::GetAnalogRange(*m_pDoc, *m_pBlock, nHigh, nLow);
    }
    m_strRangeTip = SimulationPage::NumberBetween(m_strNumberBetween, nLow, nHigh);
    RegisterTips();
    UpdateData(false);
    ApplyStates();
    m_bInitialised = true;
}

// The popup is made once; each initialisation registers the tools afresh,
// with the range the page offers now.
void CSimulation::RegisterTips() {
    if (!m_pTips) {
        m_pTips = std::make_unique<CTipPopupWnd>();
        m_pTips->Create(this);
        // The value edit's tip is asked for when shown: the range edits' present numbers.
        m_pTips->SetTextRequest([this](TipTextRequest& request) {
            if (request.pControl == ValueEdit()) request.strText = ValueTip();
        });
    }
    for (CIntegerEdit* pEdit : {ValueEdit(), MinimumEdit(), MaximumEdit()}) m_pTips->DelTool(pEdit);
    m_pTips->AddTool(ValueEdit(), std::nullopt);
    m_pTips->AddTool(MinimumEdit(), m_strRangeTip);
    m_pTips->AddTool(MaximumEdit(), m_strRangeTip);
}

void CSimulation::UpdateData(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        m_data.bAutoRange = m_pAutoRange->isChecked() ? 1 : 0;
        m_data.nValue = ValueEdit()->GetInt();
        m_data.nMinimum = MinimumEdit()->GetInt();
        m_data.nMaximum = MaximumEdit()->GetInt();
        for (int i = 0; i < 4; ++i)
            if (m_pKind[i]->isChecked()) m_data.nKind = i;
        return;
    }
    const bool bInitialised = m_bInitialised;
    m_bInitialised = false;  // filling the edits is no change of the user's
    m_pAutoRange->setChecked(m_data.bAutoRange != 0);
    ValueEdit()->SetText(QString::number(m_data.nValue));
    MinimumEdit()->SetText(QString::number(m_data.nMinimum));
    MaximumEdit()->SetText(QString::number(m_data.nMaximum));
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
    m_pAutoRange->setEnabled(s.bAutoBoxEnabled);
    const bool bEnabled[3] = {s.bValueEnabled, s.bRangeEnabled, s.bRangeEnabled};
    for (int i = 0; i < 3; ++i)
        for (QWidget* pControl :
             {static_cast<QWidget*>(m_rows[i].pLabel), static_cast<QWidget*>(m_rows[i].pEdit),
              static_cast<QWidget*>(m_rows[i].pSpin)})
            pControl->setEnabled(bEnabled[i]);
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
    if (ValueEdit()->GetInt() != m_data.nValue) m_data.bValueChanged = 1;
    m_bModified = true;
}

// Runs on every change of the text, also on the raw text of a paste before
// the validator cuts it: only a text that is a whole number is clamped.
void CSimulation::ClampEdit(CIntegerEdit& edit) {
    bool bNumber = false;
    const int nValue = edit.text().toInt(&bNumber);
    if (!bNumber) return;
    const int nClamped = SimulationPage::ClampEditValue(m_data.nType, nValue);
    if (nClamped != nValue) edit.SetText(QString::number(nClamped));
}

void CSimulation::OnOK() {
    m_data.bValueChanged = 0;
    UpdateData(true);
}

QString CSimulation::ValueTip() const {
    return SimulationPage::NumberBetween(m_strNumberBetween, MinimumEdit()->GetInt(),
                                         MaximumEdit()->GetInt());
}
