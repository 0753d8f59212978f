#include "pages/stopwatchdata.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/amplification.h"
#include "pages/dataexchange.h"

using namespace StopWatchControl;

namespace {
constexpr int kLogarithm = 864;
constexpr int kFixedPoint = 871;
constexpr int kRoundOff = 872;
}  // namespace

CStopWatchData::CStopWatchData() : CParamFrameData(kDialogId) { m_refs.resize(1); }

CStopWatchData::TypeLayout CStopWatchData::LayoutOf(int nType) {
    switch (nType) {
        case 413:
            return {QStringLiteral("Time Base"),
                    {QStringLiteral("Hours"), QStringLiteral("Minutes"), QStringLiteral("Seconds"),
                     QStringLiteral("10 milliseconds")},
                    false,
                    false,
                    true};
        case 820: {
            QStringList samples;
            for (int i = 0; i < 6; ++i) samples << QString::number(8 << i);
            return {QStringLiteral("Number of samples"), samples, false, false, false};
        }
        case kLogarithm:
            return {QStringLiteral("Base"),
                    {QStringLiteral("e"), QStringLiteral("2"), QStringLiteral("10")},
                    true,
                    true,
                    false};
        case kFixedPoint:
        case kRoundOff: {
            QStringList bases;
            for (int i = 0; i <= 5; ++i) bases << QString::number(i);
            return {QStringLiteral("Base"), bases, true, false, false};
        }
        default:
            return {QString(), {}, false, true, false};
    }
}

void CStopWatchData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivityAlt, m_nRetentivity);
    DDX_CBIndex(dx, kList, m_nSelection);
    if (LayoutOf(m_nType).bAmplification) DDX_Text(dx, kAmplification, m_dAmplification);
}

ReferenceSlotControls CStopWatchData::SlotControls(int) const { return {kReference, kRefList, {kList}, {}}; }

void CStopWatchData::InitControls(IDialogControls& c, const PageTexts&) {
    const TypeLayout layout = LayoutOf(m_nType);
    const bool bList = !layout.strListLabel.isEmpty();
    c.ShowControl(kListLabel, bList);
    c.ShowControl(kList, bList);
    if (bList) {
        c.SetText(kListLabel, layout.strListLabel);
        c.SetEntries(kList, layout.items);
        // A stored index outside the list selects nothing and is kept.
        c.SetCurSel(kList, m_nSelection);
    }
    c.ShowControl(kReference, layout.bReference);
    c.ShowControl(kRefList, false);
    for (int nId : {kAmplificationLabel, kAmplification, kAmplificationSpin})
        c.ShowControl(nId, layout.bAmplification);
    if (layout.bAmplification) {
        c.SetSpinRange(kAmplificationSpin, -int(Amplification::kLimit), int(Amplification::kLimit));
        c.SetText(kAmplification, Amplification::Text(m_dAmplification));
    }
    c.ShowControl(PageControl::kRetentivityAlt, layout.bRetentivity);
    if (!layout.bRetentivity)
        c.MoveControl(PageControl::kProtectionAlt, c.ControlRect(PageControl::kRetentivityAlt));
    if (layout.bReference) {
        c.EnableControl(kReference, BaseRef().bAvailable != 0);
        ShowReferenceSlot(c, 0, BaseRef().bOn != 0);
    }
}

void CStopWatchData::FillReferenceLists(IDialogControls& c) {
    if (!HasReferenceSlot()) return;
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    FillReferenceSlot(c, 0);
}

std::vector<int> CStopWatchData::TabChain(const IDialogControls&) const {
    if (!HasReferenceSlot()) return {};
    return {PageControl::kName, m_refs[0].bOn ? kRefList : kList, kReference};
}

std::vector<PageTip> CStopWatchData::Tips() const {
    if (!LayoutOf(m_nType).bAmplification) return {};
    return {{kAmplification, 0, 0, true}};
}

QString CStopWatchData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts& texts) const {
    return nControl == kAmplification ? DecimalTipText(texts, -Amplification::kLimit, Amplification::kLimit)
                                      : QString();
}

void CStopWatchData::OnOK(IDialogControls&) {
    ReferenceGroup& ref = BaseRef();
    if (ref.pRefBlock) {
        m_dAmplification = 0.0;
        m_nSelection = m_nType == kLogarithm ? 2 : 0;
        ref.bOn = 1;
        return;
    }
    ref.nIndex = -1;
    ref.bOn = 0;
}
