#include "pages/miscrelaydata.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace MiscRelayControl;

namespace {
constexpr int kRegisterLabelKey = 1115;

bool In(int nType, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), nType) != codes.end();
}
}  // namespace

bool CMiscRelayData::HasCurrentValueGroup() const { return !In(m_nType, {808, 809, 860, 861}); }

LiveGroupLayout CMiscRelayData::LiveGroupOf(const QSize& sizePage) {
    LiveGroupLayout l = ComputeLiveGroup(sizePage, LiveGroupVariant::kFullHeight);
    l.rcGroup.setBottom(l.rcGroup.bottom() - 5);
    l.rcText.setBottom(l.rcText.bottom() - 5);
    return l;
}

void CMiscRelayData::FillTemplateLists(IDialogControls& c) const {
    QStringList bits;
    for (int i = 0; i < 16; ++i) bits << QString::number(i);
    c.SetEntries(kOutputBit, bits);
    c.SetEntries(kRegister, bits.mid(0, kRegisters));
}

void CMiscRelayData::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    ExchangeName(dx, m_strName);
    DDX_CBIndex(dx, kOutputBit, m_nOutputBit);
    if (dx.IsSaving()) {
        IDialogControls& c = dx.Controls();
        if (c.GetCheck(kPriorityS))
            m_nPriority = 1;
        else if (c.GetCheck(kPriorityR))
            m_nPriority = 0;
    } else {
        dx.Controls().SetCheck(kPriorityR, m_nPriority == 0);
        dx.Controls().SetCheck(kPriorityS, m_nPriority == 1);
    }
    // The list shows only some indices: the number of the selected entry counts.
    DDX_CBIndex(dx, kRegister, m_nRegister);
    if (dx.IsSaving() && !dx.Failed()) {
        bool bOk = false;
        const int nShown = dx.Controls().GetText(kRegister).toInt(&bOk);
        if (dx.Controls().GetCurSel(kRegister) >= 0 && bOk) m_nRegister = nShown;
    }
}

QStringList CMiscRelayData::RegisterEntries() const {
    std::array<bool, kRegisters> taken{};
    const int nOwn = m_pBlock ? m_pBlock->m_nPar23 : m_nRegister;
    if (m_context.pDoc)
        for (const auto& pBlock : m_context.pDoc->m_listObjects) {
            if (pBlock.get() == m_pBlock || pBlock->m_nType != kShiftRegister) continue;
            if (pBlock->m_nPar23 >= 0 && pBlock->m_nPar23 < kRegisters)
                taken[size_t(pBlock->m_nPar23)] = true;
        }
    QStringList entries;
    for (int i = 0; i < kRegisters; ++i)
        if (!taken[size_t(i)] || i == nOwn) entries << QString::number(i);
    return entries;
}

void CMiscRelayData::InitControls(IDialogControls& c, const PageTexts& texts) {
    if (m_nType == kShiftRegister) {
        c.MoveControl(kOutputBitLabel, c.ControlRect(kPriorityS));
        c.ShowControl(kOutputBitLabel, true);
        const bool bNewer = m_context.IsNewerSeries();
        c.ShowControl(kRegisterLabel, bNewer);
        c.ShowControl(kRegister, bNewer);
        if (bNewer) {
            c.MoveControl(kRegisterLabel, c.ControlRect(kPriorityR));
            if (const QString strChinese = texts.Chinese(kRegisterLabelKey); !strChinese.isEmpty())
                c.SetText(kRegisterLabel, strChinese);
            const QStringList entries = RegisterEntries();
            c.SetEntries(kRegister, entries);
            const int nOwn = m_pBlock ? m_pBlock->m_nPar23 : m_nRegister;
            c.SetCurSel(kRegister, int(entries.indexOf(QString::number(nOwn))));
        }
        c.ShowControl(kPriorityR, false);
        c.ShowControl(kPriorityS, false);
        c.ShowControl(kOutputBit, true);
        return;
    }
    c.ShowControl(kOutputBitLabel, false);
    c.ShowControl(kRegisterLabel, false);
    c.ShowControl(kRegister, false);
    c.ShowControl(kOutputBit, false);
    const bool bPriority = m_nType == 809;
    c.ShowControl(kPriorityR, bPriority);
    c.ShowControl(kPriorityS, bPriority);
    c.ShowControl(PageControl::kRetentivity, In(m_nType, {808, 809, 831}));
}

void CMiscRelayData::OnPriority(int nPriority) {
    m_nPriority = nPriority;
    SetModified();
}
