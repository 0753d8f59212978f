#include "pages/paramframedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {

constexpr int kStandardBand = 30;
// The lighting switches' group lies this much lower in their taller band.
constexpr int kBand50Drop = 20;

// Replaces the next printf mark of the text by a value.
void ReplaceMark(QString& strText, QLatin1String mark, const QString& strValue) {
    const int nAt = strText.indexOf(mark);
    if (nAt >= 0) strText.replace(nAt, mark.size(), strValue);
}

}  // namespace

LiveGroupLayout ComputeLiveGroup(const QSize& sizePage, LiveGroupVariant variant) {
    const int w = sizePage.width();
    const int h = sizePage.height();
    const int b = kStandardBand;
    const int nDrop = variant == LiveGroupVariant::kBand50 ? kBand50Drop : 0;
    const int nGroupTop = h - b + 10 + nDrop;
    const int nGroupBottom = h + b + nDrop;
    LiveGroupLayout l;
    l.rcGroup = QRect(0, nGroupTop, w, nGroupBottom - nGroupTop);
    const int nLeft = b / 2;
    const int nTop = nGroupTop + b - 5;
    const int nRight = w - 2 * b;
    const int nBottom = nGroupBottom - 7;
    l.rcText = QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop);
    return l;
}

int LiveTextTop(const QRect& rcText, int nTextHeight) {
    return rcText.top() + (rcText.height() - nTextHeight) / 2;
}

int RangeTextLimit(int nMax, bool bSigned) {
    return static_cast<int>(QString::number(nMax < 0 ? -static_cast<long long>(nMax) : nMax).size()) +
           (bSigned ? 1 : 0);
}

QString NumberTipText(const PageTexts& texts, int nMin, int nMax) {
    QString strText = texts.Load(376, QStringLiteral("Number between %d and %d"));
    ReplaceMark(strText, QLatin1String("%d"), QString::number(nMin));
    ReplaceMark(strText, QLatin1String("%d"), QString::number(nMax));
    return strText;
}

QString DecimalTipText(const PageTexts& texts, double dMin, double dMax) {
    QString strText = texts.Load(378, QStringLiteral("Number between %.2f and %.2f"));
    ReplaceMark(strText, QLatin1String("%.2f"), QString::number(dMin, 'f', 2));
    ReplaceMark(strText, QLatin1String("%.2f"), QString::number(dMax, 'f', 2));
    return strText;
}

// ---- Initialisation and OK

void CParamFrameData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    Attach(c);
    InitControls(c, texts);
    FillReferenceLists(c);
    ArrangeTabOrder(c);
}

void CParamFrameData::OnOK() {
    if (m_pControls)
        OnOK(*m_pControls);
    else
        ClearInactiveReferences();
}

CBlockObj* CParamFrameData::OwnBlock() const {
    return m_context.pDoc ? m_context.pDoc->FindObjectByNumber(m_nBlockNumber) : nullptr;
}

// ---- Reference slots

void CParamFrameData::FillReferenceSlot(IDialogControls& c, int k) const {
    const ReferenceSlotControls ids = SlotControls(k);
    const QStringList entries =
        m_context.pDoc ? ReferenceList::Entries(*m_context.pDoc, m_nBlockNumber) : QStringList();
    c.SetEntries(ids.nList, entries);
    const int nIndex = ReferenceList::IndexOfBlock(entries, m_refs[k].pRefBlock);
    c.SetCurSel(ids.nList, nIndex >= 0 ? nIndex : 0);
}

void CParamFrameData::ShowReferenceSlot(IDialogControls& c, int k, bool bReference) const {
    const ReferenceSlotControls ids = SlotControls(k);
    for (int nId : ids.valueControls) c.ShowControl(nId, !bReference);
    c.ShowControl(ids.nList, bReference);
    for (int nId : ids.referenceOnlyControls) c.ShowControl(nId, bReference);
}

void CParamFrameData::ToggleReference(IDialogControls& c, int k) {
    ReferenceGroup& slot = m_refs[k];
    slot.bOn = slot.bOn ? 0 : 1;
    ShowReferenceSlot(c, k, slot.bOn != 0);
    if (slot.bOn) {
        OnReferenceSelChange(c, k);
        return;
    }
    slot.nIndex = -1;
    slot.pRefBlock = nullptr;
}

void CParamFrameData::OnReference(IDialogControls& c, int k) {
    ToggleReference(c, k);
    ArrangeTabOrder(c);
    SetModified();
}

void CParamFrameData::OnReferenceSelChange(IDialogControls& c, int k) {
    ReferenceGroup& slot = m_refs[k];
    const ReferenceSlotControls ids = SlotControls(k);
    slot.nIndex = c.GetCurSel(ids.nList);
    slot.pRefBlock =
        m_context.pDoc ? ReferenceList::BlockOfEntry(*m_context.pDoc, c.GetText(ids.nList)) : nullptr;
    SetModified();
}

void CParamFrameData::ClearInactiveReferences() {
    for (ReferenceGroup& slot : m_refs)
        if (!slot.bOn) {
            slot.nIndex = -1;
            slot.pRefBlock = nullptr;
        }
}

// ---- Tab chain

void CParamFrameData::ArrangeTabOrder(const IDialogControls& c) {
    if (m_pfnApplyTabOrder) m_pfnApplyTabOrder(TabChain(c));
}
