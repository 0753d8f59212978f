#include "pages/amathmuxdata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/scalingmodel.h"

using namespace AMathMuxControl;

namespace {

const QStringList kOperatorTexts{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"),
                                 QStringLiteral("/")};
const QStringList kPriorityTexts{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("H")};

}  // namespace

QString DecimalsSample(int nDecimals) {
    return QString::fromStdString(ScalingModel::DecimalsExample(nDecimals));
}

CAMathMuxData::CAMathMuxData() : CParamFrameData(kDialogId) { m_refs.resize(kValueCount); }

void CAMathMuxData::FillTemplateLists(IDialogControls& c) const {
    for (int nId : kOperatorLists) c.SetEntries(nId, kOperatorTexts);
    for (int nId : kPriorityLists) c.SetEntries(nId, kPriorityTexts);
}

void CAMathMuxData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Text(dx, kDecimals, m_nDecimals);
    for (int k = 0; k < kValueCount; ++k) {
        DDX_Text(dx, kEdits[k], m_nValue[k]);
        DDV_MinMaxInt(dx, m_nValue[k], kValueMin, kValueMax);
    }
    DDX_Radio(dx, {kEnOffZero, kEnOffLast}, m_nEnOffOutput);
    for (int j = 0; j < kOperatorCount; ++j) {
        DDX_CBIndex(dx, kOperatorLists[j], m_nOperator[j]);
        DDX_CBIndex(dx, kPriorityLists[j], m_nPriority[j]);
    }
}

QString CAMathMuxData::ValueCaption(int k) const {
    if (m_nType == kMultiplexer) return QString::asprintf("V%d(S1=%d;S2=%d)", k + 1, (k >> 1) & 1, k & 1);
    return QString::asprintf("V%d", k + 1);
}

void CAMathMuxData::InitControls(IDialogControls& c, const PageTexts&) {
    for (int k = 0; k < kValueCount; ++k) {
        c.SetSpinRange(kSpins[k], kValueMin, kValueMax);
        c.EnableControl(kButtons[k], CanReference());
        ShowReferenceSlot(c, k, m_refs[k].pRefBlock != nullptr);
        c.SetText(kGroups[k], ValueCaption(k));
    }
    c.SetSpinRange(kDecimalsSpin, 0, kMaxDecimals);
    c.LimitText(kDecimals, 1);
    c.SetText(kDecimalsSample, DecimalsSample(m_nDecimals));
    ShowMathControls(c);
}

void CAMathMuxData::ShowMathControls(IDialogControls& c) const {
    const bool bShow = IsMathInstruction();
    for (int j = 0; j < kOperatorCount; ++j)
        for (int nId : {kOperatorLabels[j], kOperatorLists[j], kPriorityLabels[j], kPriorityLists[j]})
            c.ShowControl(nId, bShow);
    for (int nId : {kEnOffLabel, kEnOffZero, kEnOffLast}) c.ShowControl(nId, bShow);
}

void CAMathMuxData::FillReferenceLists(IDialogControls& c) {
    if (!CanReference()) return;
    for (int k = 0; k < kValueCount; ++k) {
        c.ShowControl(kButtons[k], true);
        FillReferenceSlot(c, k);
    }
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
}

ReferenceSlotControls CAMathMuxData::SlotControls(int k) const {
    return {kButtons[k], kLists[k], {kEdits[k], kSpins[k]}, {}};
}

std::vector<int> CAMathMuxData::TabChain(const IDialogControls&) const {
    std::vector<int> chain{PageControl::kName};
    for (int k = 0; k < kValueCount; ++k) {
        chain.push_back(m_refs[k].pRefBlock ? kLists[k] : kEdits[k]);
        chain.push_back(kButtons[k]);
        if (IsMathInstruction() && k < kOperatorCount) {
            chain.push_back(kOperatorLists[k]);
            chain.push_back(kPriorityLists[k]);
        }
    }
    chain.push_back(kDecimals);
    if (IsMathInstruction()) chain.insert(chain.end(), {kEnOffZero, kEnOffLast});
    chain.push_back(PageControl::kProtection);
    return chain;
}

std::vector<PageTip> CAMathMuxData::Tips() const {
    std::vector<PageTip> tips;
    for (int nId : kEdits) tips.push_back({nId, kValueMin, kValueMax});
    tips.push_back({kDecimals, 0, kMaxDecimals});
    return tips;
}

void CAMathMuxData::OnOK(IDialogControls& c) {
    for (int k = 0; k < kValueCount; ++k) {
        if (m_refs[k].bOn) continue;
        c.SetCurSel(kLists[k], 0);
        m_refs[k].nIndex = -1;
        m_refs[k].pRefBlock = nullptr;
    }
}

void CAMathMuxData::OnPriorityChanged(IDialogControls& c, int j) {
    const int nPicked = c.GetCurSel(kPriorityLists[j]);
    if (nPicked < 0) return;
    const int nPrevious = m_nPriority[j];
    for (int i = 0; i < kOperatorCount; ++i) {
        if (i == j || m_nPriority[i] != nPicked) continue;
        m_nPriority[i] = nPrevious;
        c.SetCurSel(kPriorityLists[i], nPrevious);
    }
    m_nPriority[j] = nPicked;
    SetModified();
}

void CAMathMuxData::OnDecimalsChange(IDialogControls& c) {
    bool bOk = false;
    int nDecimals = c.GetText(kDecimals).trimmed().toInt(&bOk);
    if (bOk && nDecimals > kMaxDecimals) {
        nDecimals = kMaxDecimals;
        c.SetText(kDecimals, QString::number(nDecimals));
    }
    c.SetText(kDecimalsSample, bOk ? DecimalsSample(nDecimals) : QString());
    SetModified();
}
