#include "pages/arrmxivdata.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace ARRMXIVControl;

namespace {

constexpr int kArrayMaxCount = 32;
constexpr int kCrcMaxCount = 128;
constexpr int kMotionMaxCount = 99999999;
constexpr int kCrc16 = 856;

const QStringList kArrayModes{QStringLiteral("Maximum"), QStringLiteral("Minimum"),
                              QStringLiteral("Average")};
const QStringList kAreas{QStringLiteral("AM"), QStringLiteral("AQ"), QStringLiteral("AI")};
const QStringList kStepModes{QStringLiteral("Half Step(0.9 degree/Step)"),
                             QStringLiteral("Full Step(1.8 degree/Step)")};
const QStringList kMotorPins{QStringLiteral("Q0~Q3"), QStringLiteral("Q4~Q7")};
const QStringList kPulsePins{QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                             QStringLiteral("Q3")};

// The digits of a field as a number; none while the field is empty.
std::optional<long long> FieldNumber(const IDialogControls& c, int nId) {
    bool bOk = false;
    const long long n = c.GetText(nId).trimmed().toLongLong(&bOk);
    return bOk ? std::optional<long long>(n) : std::nullopt;
}

// Puts a typed number outside nMin..nMax back to the nearer bound; returns the value kept.
long long LimitField(IDialogControls& c, int nId, long long nMin, long long nMax) {
    const std::optional<long long> n = FieldNumber(c, nId);
    if (!n) return 0;
    const long long nLimited = std::clamp(*n, nMin, nMax);
    if (nLimited != *n) c.SetText(nId, QString::number(nLimited));
    return nLimited;
}

}  // namespace

CARRMXIVData::CARRMXIVData() : CParamFrameData(kDialogId) { m_refs.resize(2); }

bool CARRMXIVData::HasCurrentValueGroup() const { return !IsMotor() && !IsPulseTrain(); }

bool CARRMXIVData::HasReference1() const { return IsArray() || m_nType == 850 || m_nType == 852; }

bool CARRMXIVData::HasReference2() const { return m_nType == 844 || IsMotor() || IsPulseTrain(); }

void CARRMXIVData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(kMode, kArrayModes);
    c.SetEntries(kArea, kAreas);
}

void CARRMXIVData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_CBIndex(dx, kMode, m_nMode);
    DDX_TextUnsigned(dx, kAddress, m_nDataAddress);
    DDV_MinMaxInt(dx, m_nDataAddress, 0, kMaxAddress);
    DDX_TextUnsigned(dx, kCount, m_nCount);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_CBIndex(dx, kArea, m_nArea);
    DDX_TextUnsigned(dx, kSteps, m_nSteps);
    DDV_MinMaxInt(dx, m_nSteps, 0, kMaxSteps);
}

// ---- Layout

void CARRMXIVData::LayoutForType(IDialogControls& c) {
    for (int nId : {kCountNote, kModeNote, kNotePlace}) c.ShowControl(nId, false);
    if (m_nType == kCrc16) {
        c.SetText(kModeLabel, QStringLiteral("Type"));
        c.ShowControl(kReference1, false);
        c.ShowControl(kReference2, false);
        c.SetEntries(kMode, {QStringLiteral("CRC16")});
        c.SetCurSel(kMode, 0);
        c.SetEntries(kArea, {QStringLiteral("AM")});
        c.SetCurSel(kArea, 0);
        c.ShowControl(kStepsLabel, false);
        c.ShowControl(kSteps, false);
        return;
    }
    if (IsMotor()) return LayoutMotor(c);
    if (IsPulseTrain()) return LayoutPulseTrain(c);

    c.EnableControl(kReference1, m_refs[0].bAvailable != 0);
    ShowReferenceSlot(c, 0, m_refs[0].pRefBlock != nullptr);
    if (m_nType == 844) {
        c.EnableControl(kReference2, m_refs[1].bAvailable != 0);
        ShowReferenceSlot(c, 1, m_refs[1].pRefBlock != nullptr);
    } else {
        for (int nId : {kAddressLabel, kArea, kAddress, kCountLabel, kCount, kReference2})
            c.ShowControl(nId, false);
    }
    c.ShowControl(kStepsLabel, false);
    c.ShowControl(kSteps, false);
}

void CARRMXIVData::FillPinList(IDialogControls& c, const QStringList& pins) const {
    QRect rcPins = c.ControlRect(kArea);
    rcPins.setRight(c.ControlRect(kMode).right());
    c.MoveControl(kArea, rcPins);
    c.SetEntries(kArea, pins);
    c.SetCurSel(kArea, m_nArea);
}

void CARRMXIVData::LayoutMotor(IDialogControls& c) {
    if (m_nType == 849) c.ShowControl(kReference1, false);
    c.ShowControl(kAddress, false);
    c.SetText(kAddressLabel, QStringLiteral("Pin"));
    c.SetText(kCountLabel, QStringLiteral("Speed"));
    FillPinList(c, kMotorPins);
    c.SetEntries(kMode, kStepModes);
    c.SetCurSel(kMode, m_nMode);
    QRect rcMode = c.ControlRect(kMode);
    rcMode.setWidth(rcMode.width() * 4 / 3);
    c.MoveControl(kMode, rcMode);

    c.MoveControl(kModeNote, c.ControlRect(kCountNote));
    c.SetText(kModeNote, StepNote(m_nMode));
    c.MoveControl(kCountNote, c.ControlRect(kNotePlace));
    c.SetText(kCountNote, SpeedNote(m_nCount));

    if (m_nType == 849) {
        c.ShowControl(kStepsLabel, false);
        c.ShowControl(kSteps, false);
    }
    c.EnableControl(kReference2, m_refs[1].bAvailable != 0);
    ShowReferenceSlot(c, 1, m_refs[1].pRefBlock != nullptr);
    if (m_nType == 850) {
        c.EnableControl(kReference1, m_refs[0].bAvailable != 0);
        ShowReferenceSlot(c, 0, m_refs[0].pRefBlock != nullptr);
    }
}

void CARRMXIVData::LayoutPulseTrain(IDialogControls& c) {
    c.ShowControl(kModeLabel, false);
    c.ShowControl(kMode, false);
    if (m_nType == 851) {
        for (int nId : {kStepsLabel, kSteps, kReference1}) c.ShowControl(nId, false);
    } else {
        c.SetText(kStepsLabel, QStringLiteral("Number"));
    }
    c.ShowControl(kAddress, false);
    c.SetText(kAddressLabel, QStringLiteral("Pin"));
    c.SetText(kCountLabel, QStringLiteral("Pulse Width"));
    FillPinList(c, kPulsePins);
    c.SetText(kCountNote, PulseNote(m_nCount));
    c.EnableControl(kReference2, m_refs[1].bAvailable != 0);
    ShowReferenceSlot(c, 1, m_refs[1].pRefBlock != nullptr);
    if (m_nType == 852) {
        c.EnableControl(kReference1, m_refs[0].bAvailable != 0);
        ShowReferenceSlot(c, 0, m_refs[0].pRefBlock != nullptr);
    }
}

void CARRMXIVData::FillReferenceLists(IDialogControls& c) {
    if (m_nType == kCrc16) return;
    if (HasReference1()) {
        FillReferenceSlot(c, 0);
        if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    }
    if (HasReference2()) FillReferenceSlot(c, 1);
}

ReferenceSlotControls CARRMXIVData::SlotControls(int k) const {
    if (k == 0) return {kReference1, kList1, {IsArray() ? kMode : kSteps}, {}};
    ReferenceSlotControls slot{kReference2, kList2, {kCount}, {}};
    if (IsMotor()) slot.valueControls.insert(slot.valueControls.end(), {kModeNote, kCountNote});
    if (IsPulseTrain()) slot.valueControls.push_back(kCountNote);
    return slot;
}

std::vector<int> CARRMXIVData::TabChain(const IDialogControls&) const {
    // The CRC page keeps the template's order.
    if (m_nType == kCrc16) return {};
    const bool bRef1 = HasReference1() && m_refs[0].bOn;
    const bool bRef2 = HasReference2() && m_refs[1].bOn;
    std::vector<int> chain{PageControl::kName};
    chain.push_back(IsArray() && bRef1 ? kList1 : kMode);
    chain.insert(chain.end(), {kReference1, kArea, kAddress});
    chain.push_back(bRef2 ? kList2 : kCount);
    chain.push_back(kReference2);
    chain.push_back(!IsArray() && bRef1 ? kList1 : kSteps);
    return chain;
}

// ---- Tips

bool CARRMXIVData::CountRange(int& nMin, int& nMax) const {
    if (m_nType == 844) {
        nMin = 1;
        nMax = kArrayMaxCount;
    } else if (m_nType == kCrc16) {
        nMin = 1;
        nMax = kCrcMaxCount;
    } else if (IsMotor() || IsPulseTrain()) {
        nMin = 0;
        nMax = kMotionMaxCount;
    } else {
        return false;
    }
    return true;
}

std::vector<PageTip> CARRMXIVData::Tips() const {
    std::vector<PageTip> tips{{kCount, 0, 0, true}};
    if (m_nType == 850 || m_nType == 852) tips.push_back({kSteps, 0, kMaxSteps});
    return tips;
}

QString CARRMXIVData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts& texts) const {
    int nMin = 0;
    int nMax = 0;
    if (nControl != kCount || !CountRange(nMin, nMax)) return QString();
    return NumberTipText(texts, nMin, nMax);
}

// ---- Typing

int CARRMXIVData::AddressLimit(int nArea) {
    switch (nArea) {
        case 1:
            return 31;
        case 2:
            return 63;
        default:
            return kMaxAddress;
    }
}

void CARRMXIVData::OnAddressChange(IDialogControls& c) {
    LimitField(c, kAddress, 0, AddressLimit(c.GetCurSel(kArea)));
    SetModified();
}

void CARRMXIVData::OnAreaChange(IDialogControls& c) {
    LimitField(c, kAddress, 0, AddressLimit(c.GetCurSel(kArea)));
    SetModified();
}

void CARRMXIVData::OnCountChange(IDialogControls& c) {
    int nMin = 0;
    int nMax = 0;
    const long long nCount = CountRange(nMin, nMax) ? LimitField(c, kCount, nMin, nMax) : 0;
    RefreshCountNote(c, nCount);
    SetModified();
}

void CARRMXIVData::OnStepsChange(IDialogControls& c) {
    if (m_nType == 850 || m_nType == 852) LimitField(c, kSteps, 0, kMaxSteps);
    SetModified();
}

void CARRMXIVData::OnModeChange(IDialogControls& c) {
    if (IsMotor()) c.SetText(kModeNote, StepNote(c.GetCurSel(kMode)));
    SetModified();
}

void CARRMXIVData::RefreshCountNote(IDialogControls& c, long long nCount) const {
    if (IsMotor()) c.SetText(kCountNote, SpeedNote(int(nCount)));
    if (IsPulseTrain()) c.SetText(kCountNote, PulseNote(int(nCount)));
}

QString CARRMXIVData::SpeedNote(int nSpeed) {
    return nSpeed == 0 ? QStringLiteral("(0 rpm)") : QString::asprintf("(%.6f rpm)", 30000.0 / nSpeed);
}

QString CARRMXIVData::PulseNote(int nWidth) {
    return nWidth == 0 ? QStringLiteral("(0 Hz) [0.02ms/pulse]")
                       : QString::asprintf("(%.6f Hz) [0.02ms/pulse]", 100000.0 / nWidth);
}

QString CARRMXIVData::StepNote(int nMode) {
    return nMode == 1 ? QStringLiteral("(0.01ms/step)") : QStringLiteral("(0.005ms/step)");
}

// ---- OK

void CARRMXIVData::OnOK(IDialogControls&) {
    if (!m_refs[0].bOn) {
        m_refs[0].nIndex = -1;
        m_refs[0].pRefBlock = nullptr;
    } else if (m_nType != 850) {
        m_nMode = 0;
    }
    if (!m_refs[1].bOn) {
        m_refs[1].nIndex = -1;
        m_refs[1].pRefBlock = nullptr;
    } else {
        m_nCount = IsPulseTrain() ? 0 : IsMotor() ? 100 : 1;
    }
}
