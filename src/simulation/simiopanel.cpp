#include "simulation/simiopanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "simulation/simicons.h"
#include "toolkit/dialogunits.h"
#include "toolkit/iconbutton.h"
#include "toolkit/integeredit.h"

namespace {

constexpr int kButtonWidth = 27;
constexpr int kInputValueWidth = 57;
constexpr int kOutputValueWidth = 86;
constexpr int kBackButtonWidth = 16;
// The dialog templates' sizes, 579 x 27 and 283 x 28 dialog units, in pixels
// (the system font's base units).
constexpr QSize kInputsTemplate(869, 44);
constexpr QSize kOutputsTemplate(425, 46);
constexpr int kIconOn = 204;
constexpr int kIconOff = 209;
constexpr char kEntryProperty[] = "simPanelEntry";
// The value edits of the Inputs panel: the length of "32767", with a sign.
constexpr int kInputValueDigits = 5;

}  // namespace

// ---- Shared part

CSimIoPanel::CSimIoPanel(CDorvaDoc& doc, QSize szTemplate, QWidget* pParent)
    : cdxCDynamicBarDlg(fdxAll, flAntiFlicker), m_doc(doc) {
    if (pParent) setParent(pParent, Qt::Widget);
    resize(szTemplate);
    m_pBackButton = new QPushButton(QStringLiteral("<<"), this);
    m_pBackButton->setObjectName(QStringLiteral("backButton"));
}

CSimIoPanel::~CSimIoPanel() { DeleteControls(); }

void CSimIoPanel::DeleteControls() {
    for (Control& c : m_controls) {
        delete c.pButton.data();
        delete c.pLabel.data();
        delete c.pEdit.data();
    }
    m_controls.clear();
    RemoveAllControls();
}

bool CSimIoPanel::OnInitDialog() {
    const bool bResult = cdxCDynamicBarDlg::OnInitDialog();
    PlaceControls();
    return bResult;
}

std::vector<SimPanelEntry> CSimIoPanel::Entries() const {
    std::vector<SimPanelEntry> entries;
    for (const Control& c : m_controls) entries.push_back(c.entry);
    return entries;
}

const CSimIoPanel::Control* CSimIoPanel::ControlOf(const CBlockObj& block) const {
    for (const Control& c : m_controls)
        if (c.entry.pBlock == &block) return &c;
    if (!m_doc.IsLadder()) return nullptr;
    for (const Control& c : m_controls)
        if (c.entry.nNumber == block.m_nOperand) return &c;
    return nullptr;
}

CIconButton* CSimIoPanel::AddButton(const SimPanelEntry& entry) {
    auto* pButton = new CIconButton(this);
    pButton->setText(entry.strCaption);
    pButton->SetTooltipText(entry.strCaption);
    pButton->SetAlign(iconbutton::AlignTop);
    ShowLamp(*pButton, false);
    pButton->setProperty(kEntryProperty, int(m_controls.size()));
    pButton->show();
    m_controls.push_back({entry, pButton, nullptr, nullptr});
    return pButton;
}

void CSimIoPanel::AddValue(const SimPanelEntry& entry, QLineEdit* pEdit, int nWidth) {
    auto* pLabel = new QLabel(entry.strCaption, this);
    pLabel->setAlignment(Qt::AlignCenter);
    pEdit->setProperty(kEntryProperty, int(m_controls.size()));
    pEdit->setMaximumWidth(nWidth);
    pLabel->setMaximumWidth(nWidth);
    pLabel->show();
    pEdit->show();
    m_controls.push_back({entry, nullptr, pLabel, pEdit});
}

// Left to right after the "<<" button, each control as high as the panel's
// template; a value's edit above its label. Before the layout is attached
// the panel grows to show every control; the bar takes that as its size.
void CSimIoPanel::PlaceControls() {
    const int nHeight = IsAttached() ? InitialClientSize().height() : height();
    // The template's widths, or what the captions need; the buttons all as
    // wide as the widest caption needs.
    const int nBackWidth = std::max(kBackButtonWidth, TextButtonWidth(*m_pBackButton));
    int nButtonWidth = kButtonWidth;
    for (const Control& c : m_controls)
        if (c.pButton) nButtonWidth = std::max(nButtonWidth, c.pButton->sizeHint().width());
    m_pBackButton->setGeometry(0, 0, nBackWidth, nHeight);
    int x = nBackWidth;
    for (const Control& c : m_controls) {
        if (c.pButton) {
            PlaceControl(c.pButton, QRect(x, 0, nButtonWidth, nHeight));
            x += nButtonWidth;
        } else if (c.pEdit && c.pLabel) {
            const int nWidth = c.pEdit->maximumWidth();
            PlaceControl(c.pEdit, QRect(x, 0, nWidth, nHeight / 2));
            PlaceControl(c.pLabel, QRect(x, nHeight / 2, nWidth, nHeight - nHeight / 2));
            x += nWidth;
        }
    }
    if (!IsAttached() && x > width()) resize(x, height());
}

void CSimIoPanel::PlaceControl(QWidget* pControl, const QRect& rc) {
    pControl->setGeometry(rc);
    if (!IsAttached()) return;
    // Left 0 %, top 100 %, right 0 %, bottom 100 %: the same size and distance
    // from the left edge, following the bottom edge.
    ControlLayoutRecord record;
    record.rect = LayoutRect::FromQRect(rc);
    record.nTopPct = 100;
    record.nBottomPct = 100;
    SetControlRecord(pControl, record, true);
}

void CSimIoPanel::ShowLamp(CIconButton& button, bool bOn) {
    const int nIcon = bOn ? kIconOn : kIconOff;
    if (button.GetIconId() != nIcon) ShowSimPanelIcon(button, nIcon);
}

// ---- Inputs panel

CSimInputBar::CSimInputBar(CDorvaDoc& doc, QWidget* pParent) : CSimIoPanel(doc, kInputsTemplate, pParent) {
    setObjectName(QStringLiteral("simInputsPanel"));
    BuildControls();
}

void CSimInputBar::BuildControls() {
    for (const SimPanelEntry& entry : SimPanel::CollectInputBlocks(m_doc)) {
        if (entry.nKind == SimPanelEntry::KIND_BUTTON) {
            CIconButton* pButton = AddButton(entry);
            // Switches look like buttons: raised, not flat.
            pButton->SetFlat(false);
            pButton->installEventFilter(this);
            connect(pButton, &CIconButton::clicked, this, [this, entry] { OnInputButton(entry); });
            ShowButtonState(m_controls.back());
        } else {
            auto* pEdit = new CIntegerEdit(kInputValueDigits, this);
            AddValue(entry, pEdit, kInputValueWidth);
            pEdit->SetText(QString::number(SimPanel::ShownValue(m_doc, entry)));
            connect(pEdit, &CIntegerEdit::textChanged, this,
                    [this, entry, pEdit] { OnAnalogEditChange(entry, *pEdit); });
        }
    }
    PlaceControls();
}

void CSimInputBar::Rebuild(CBlockObj& block) {
    DeleteControls();
    BuildControls();
    UpdateInputControl(block);
}

CIntegerEdit* CSimInputBar::ValueEdit(const Control& control) {
    return qobject_cast<CIntegerEdit*>(control.pEdit.data());
}

void CSimInputBar::ShowButtonState(const Control& control) {
    ShowLamp(*control.pButton, SimPanel::IsInputOn(m_doc, control.entry));
}

void CSimInputBar::UpdateInputControl(const CBlockObj& block) {
    const Control* pControl = ControlOf(block);
    if (!pControl) return;
    if (pControl->pButton)
        ShowButtonState(*pControl);
    else if (CIntegerEdit* pEdit = ValueEdit(*pControl))
        pEdit->SetText(QString::number(SimPanel::ShownValue(m_doc, pControl->entry)));
    update();
}

void CSimInputBar::RefreshButtons() {
    for (const Control& c : m_controls)
        if (c.pButton) ShowButtonState(c);
}

void CSimInputBar::OnInputButton(const SimPanelEntry& entry) {
    SimPanel::ToggleInput(m_doc, entry);
    UpdateInputControl(*entry.pBlock);
}

// Momentary buttons act on press and release; the press is consumed so that
// no click follows. Other kinds go on to the button, whose click switches.
bool CSimInputBar::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const bool bPress =
        pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonDblClick;
    const bool bRelease = pEvent->type() == QEvent::MouseButtonRelease;
    if ((bPress || bRelease) && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        const int nIndex = pWatched->property(kEntryProperty).toInt();
        if (nIndex >= 0 && nIndex < int(m_controls.size())) {
            const SimPanelEntry& entry = m_controls[nIndex].entry;
            if (SimPanel::PressInput(m_doc, entry, bPress)) {
                UpdateInputControl(*entry.pBlock);
                return true;
            }
        }
    }
    return CSimIoPanel::eventFilter(pWatched, pEvent);
}

// Every change of the edit's text, typed, pasted or set: the value is the
// edit's integer (an empty text or a lone sign reads 0). A pasted text is
// taken once its validator has cut it to its valid form.
void CSimInputBar::OnAnalogEditChange(const SimPanelEntry& entry, const CIntegerEdit& edit) {
    if (edit.text() != edit.GetValidText()) return;
    SimPanel::TypeValue(m_doc, entry, edit.GetInt(), m_doc.m_bSimulating != 0);
}

// ---- Outputs panel

CSimOutputBar::CSimOutputBar(CDorvaDoc& doc, QWidget* pParent) : CSimIoPanel(doc, kOutputsTemplate, pParent) {
    setObjectName(QStringLiteral("simOutputsPanel"));
    BuildControls();
}

void CSimOutputBar::BuildControls() {
    for (const SimPanelEntry& entry : SimPanel::CollectOutputBlocks(m_doc)) {
        if (entry.nKind == SimPanelEntry::KIND_LAMP) {
            // A lamp only shows; it takes no clicks.
            AddButton(entry)->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            auto* pEdit = new QLineEdit(this);
            pEdit->setReadOnly(true);
            AddValue(entry, pEdit, kOutputValueWidth);
        }
        UpdateOutputControl(*entry.pBlock);
    }
    PlaceControls();
}

void CSimOutputBar::Rebuild(CBlockObj& block) {
    DeleteControls();
    BuildControls();
    UpdateOutputControl(block);
}

void CSimOutputBar::UpdateOutputControl(const CBlockObj& block) {
    const Control* pControl = ControlOf(block);
    if (!pControl) return;
    if (pControl->pButton)
        ShowLamp(*pControl->pButton, SimPanel::IsOutputOn(pControl->entry));
    else if (pControl->pEdit)
        pControl->pEdit->setText(QString::number(SimPanel::ShownValue(m_doc, pControl->entry)));
    update();
}
