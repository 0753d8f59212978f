#include "pages/livevalues.h"

#include <cmath>

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "model/blockobj.h"

namespace {

bool In(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }

long Truncated(double d) { return std::isfinite(d) ? long(std::trunc(d)) : 0L; }

QString HoursCounterText(const CBlockObj& block) {
    const auto* p = dynamic_cast<const CBlockHCOUNTER*>(&block);
    const long nRemaining = p ? p->m_nMnRemaining : 0;
    const long nOperating = p ? p->m_nOtMinutes : 0;
    return QString::asprintf("MI=%4ldh%2ldm", long(block.m_nPar9), long(block.m_nPar8)) + QLatin1Char('/') +
           QString::asprintf("MN=%5ldh%2ldm", nRemaining / 60, nRemaining % 60) + QLatin1Char('/') +
           QString::asprintf("OT=%5ldh%2ldm", nOperating / 60, nOperating % 60);
}

QString ThresholdTriggerText(const CBlockObj& block) {
    const auto* p = dynamic_cast<const CBlockTHTRG*>(&block);
    const long t = Truncated(block.m_dCurrent * 0.1);
    return QString::asprintf("%6ld", long(p ? p->m_nLastCount : 0)) + QLatin1Char('/') +
           QString::asprintf("%02ld:%02ld%s", t / 100, t % 100, "s");
}

}  // namespace

namespace LiveValues {

std::optional<QString> Text(int t, CBlockObj& block, const ViewContext& view) {
    const long x = Truncated(block.m_dCurrent);
    int v = 0;
    block.GetActualValue(v);
    if (t == 400 || t == 401 || t == 403 || t == 404 || t == 831) return block.m_strValueText;
    if (In(t, 402, 413) || t == 823) {
        QString strText;
        block.FormatTimeParam(view, strText);
        return strText;
    }
    if (t == 800 || t == 848) return QString::asprintf("%6ld", x);
    if (t == 801) return HoursCounterText(block);
    if (t == 802) return ThresholdTriggerText(block);
    if (t == 806) {
        const auto* p = dynamic_cast<const CBlockAnalog*>(&block);
        return QString::asprintf("%6ld/%6ld", long(v), long(p ? p->m_nEnableValue : 0));
    }
    if (t == 807) {
        const auto* p = dynamic_cast<const CBlockAnalog*>(&block);
        const int nSum = p ? int(int64_t(p->m_nThreshold1) + p->m_nThreshold2) : 0;
        return QString::asprintf("%6ld/%d", long(v), nSum);
    }
    if (In(t, 803, 805) || In(t, 815, 822)) return QString::asprintf("%6ld", long(v));
    if (t == 832 || t == 856) return QString::asprintf("0x%04lX", x & 0xFFFF);
    if (t == 833) return QString::asprintf("%4ld", x);
    if (t == 853) return QString::asprintf("0x%02lX", x & 0xFF);
    if (In(t, 866, 868)) return QString::asprintf("%6ld", x);
    if (In(t, 834, 843) || t == 846 || t == 862 || t == 863) return QString::asprintf("%-6ld", x);
    // The single-operand math functions (864, 865, 869..878) show no value on their page.
    if (t == 844 || t == 845 || t == 879) return QString::asprintf("%ld", x);
    return std::nullopt;
}

void Refresh(const std::vector<ILiveValueSheet*>& sheets, CBlockObj& block, const ViewContext& view) {
    for (ILiveValueSheet* pSheet : sheets) {
        if (pSheet->ShowsCommentPage()) return;
        if (pSheet->BlockNumber() != block.m_nNumber) continue;
        const std::optional<QString> text = Text(pSheet->Type(), block, view);
        if (!text) continue;
        if (!text->isEmpty()) pSheet->ShowCurrentValue(*text);
        return;
    }
}

}  // namespace LiveValues
