#include "view/pinlabeltable.h"

#include <initializer_list>
#include <vector>

namespace {

// String ids of the input pin names.
enum LabelId : int {
    In1 = 850,
    In2 = 851,
    In3 = 852,
    In4 = 853,
    In = 854,
    Trg = 857,
    R = 858,
    S = 860,
    S1 = 862,
    S2 = 863,
    T = 869,
    Par = 876,
    En = 877,
    Inv = 878,
    No1 = 879,
    No2 = 886,
    No3 = 887,
    Lap = 891,
    No = 899,
    Cnt = 906,
    Dir = 907,
    Ral = 909,
    Fre = 919,
    Ax = 927,
    Ay = 928,
    P = 929,
    Sel = 930,
    St = 931,
    AM = 932,
    PV = 936,
    Y = 942,
};

// One row: consecutive type codes from nFirstType, one title id each, all
// sharing the same input labels.
struct LabelRow {
    int nFirstType;
    std::vector<int> titles;
    std::vector<int> inputs;
};

const std::vector<LabelRow>& Rows() {
    static const std::vector<LabelRow> rows = {
        {300, {450, 451, 455, 456, 452, 457, 454, 453}, {In1, In2, In3, In4}},
        {400, {810}, {Trg, T}},
        {401, {811}, {Trg, R, T}},
        {402, {812}, {Trg, Par}},
        {403, {813}, {Trg, R, T}},
        {404, {814}, {Trg, T}},
        {405, {815}, {Trg, R, Par}},
        {406, {816}, {En, Inv, Par}},
        {407, {824}, {En, Par}},
        {408, {826}, {Trg, T}},
        {409, {825}, {Trg, R, Par}},
        {410, {827}, {No1, No2, No3}},
        {411, {828}, {No}},
        {412, {835}, {Par}},
        {413, {836}, {En, Lap, R, Par}},
        {600, {480, 490, 488, 473, 476}, {}},
        {605, {481, 482, 483}, {In}},
        {608, {486}, {}},
        {609, {487, 491}, {In}},
        {611, {500}, {}},
        {700, {520, 521, 522, 523, 524, 525}, {In}},
        {800, {829}, {R, Cnt, Dir, Par}},
        {801, {841}, {R, En, Ral, Par}},
        {802, {842}, {Fre, Par}},
        {803, {843}, {Ax, Ay, Par}},
        {804, {844, 845}, {Ax, Par}},
        {806, {846}, {En, Ax, Par}},
        {807, {847}, {Ax, Par}},
        {808, {848}, {S, R, Par}},
        {809, {849}, {Trg, S, R, Par}},
        {810, {902}, {En, P, Par}},
        {811, {903}, {En, Par}},
        {812, {904}, {In, Trg, Dir, Par}},
        {813, {905, 910}, {En, R, Par}},
        {815, {859}, {En, Par}},
        {816, {861}, {En, S1, S2, Par}},
        {817, {864}, {En, Sel, St, Par}},
        {818, {865}, {AM, R, PV, Par}},
        {819, {866}, {En, Ax, Par}},
        {820, {867}, {Ax, Par}},
        {821, {868}, {En, S1, Ax, Par}},
        {822, {870}, {En, R, Ax, Par}},
        {823, {871}, {En, R, Par}},
        {824, {880}, {En, Par}},
        {825, {881}, {En, In1, Par}},
        {826, {882}, {En, Par}},
        {827, {883}, {En, In1, Par}},
        {830, {529}, {In1, In2, In3, In4}},
        {831, {530}, {Trg, R}},
        {832, {531, 532}, {In1}},
        {834, {533, 534, 535, 536, 537, 538, 539, 540, 541, 542}, {In1, Par}},
        {844, {543}, {Par}},
        {845, {544}, {In1, In2, Par}},
        {846, {545}, {Par}},
        {847, {568, 569}, {R, Par}},
        {849, {572}, {En, Dir, Par}},
        {850, {573}, {Trg, R, Dir, Par}},
        {851, {574}, {En, Par}},
        {852, {575}, {Trg, R, Par}},
        {853, {576}, {Trg, Ax}},
        {854, {577}, {Ax, Par}},
        {855, {564, 578}, {En, Par}},
        {860, {546, 547}, {In1}},
        {862, {548, 549, 550, 551}, {In1, Par}},
        {866, {552}, {In1}},
        {867, {553, 554}, {In1, In2}},
        {869, {555, 556, 557, 558, 559, 560, 561, 562, 563, 566}, {In1, Par}},
        {879, {567}, {R, Y, Par}},
        {911, {955}, {En, Par}},
        {951, {526}, {}},
    };
    return rows;
}

const QString& EmptyLabel() {
    static const QString empty;
    return empty;
}

}  // namespace

int CPinLabelTable::KindIndex(int nType) {
    // Ranges of type codes and the offset that gives their kind index.
    static constexpr struct {
        int nFirst;
        int nLast;
        int nOffset;
    } kRanges[] = {{300, 399, 300}, {400, 599, 392}, {600, 699, 578},
                   {700, 799, 666}, {800, 829, 760}, {830, 859, 762},
                   {860, 899, 765}, {911, 950, 796}, {951, 951, 951 - kPowerRailKind}};
    for (const auto& r : kRanges) {
        if (nType < r.nFirst || nType > r.nLast) continue;
        const int nKind = nType - r.nOffset;
        return nKind >= 0 && nKind < kKinds ? nKind : -1;
    }
    return -1;
}

void CPinLabelTable::Load(const StringLoader& loader) {
    for (QString& s : m_labels) s.clear();
    const auto text = [&loader](int nId) { return loader ? loader(nId) : BuiltInText(nId); };
    for (const LabelRow& row : Rows()) {
        for (size_t i = 0; i < row.titles.size(); ++i) {
            const int nKind = KindIndex(row.nFirstType + static_cast<int>(i));
            if (nKind < 0) continue;
            QString* pEntry = &m_labels[static_cast<size_t>(nKind) * kSlots];
            pEntry[kTitleSlot] = text(row.titles[i]);
            for (size_t s = 0; s < row.inputs.size(); ++s) pEntry[s] = text(row.inputs[s]);
        }
    }
}

const QString& CPinLabelTable::Label(int nKind, int nSlot) const {
    if (nKind < 0 || nKind >= kKinds || nSlot < 0 || nSlot >= kSlots) return EmptyLabel();
    return m_labels[static_cast<size_t>(nKind) * kSlots + nSlot];
}

const QString& CPinLabelTable::LabelOfType(int nType, int nSlot) const {
    return Label(KindIndex(nType), nSlot);
}
