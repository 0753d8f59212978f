#include "view/blockparamrecords.h"

namespace {

bool In(int n, int nLow, int nHigh) { return n >= nLow && n <= nHigh; }

bool IsGeneral(int t) {
    return In(t, 400, 409) || In(t, 411, 413) || In(t, 800, 802) || In(t, 820, 823) || In(t, 834, 852) ||
           In(t, 854, 856) || In(t, 862, 865) || In(t, 869, 879) || t == 911;
}

bool IsAnalog(int t) { return In(t, 803, 807) || In(t, 815, 819); }

bool IsMisc(int t) {
    return t == 808 || t == 809 || t == 811 || t == 812 || In(t, 824, 827) || In(t, 830, 833) || t == 853 ||
           t == 860 || t == 861 || In(t, 866, 868);
}

}  // namespace

BlockParamRecord EmptyRecordForType(int nTypeCode) {
    if (IsGeneral(nTypeCode)) return GeneralBlockParams{};
    if (nTypeCode == 410) return WeeklyTimerParams{};
    if (IsAnalog(nTypeCode)) return AnalogBlockParams{};
    if (IsMisc(nTypeCode)) return MiscBlockParams{};
    if (nTypeCode == 810) return MsgTextBlockParams{};
    if (nTypeCode == 813 || nTypeCode == 814) return ModbusBlockParams{};
    return IoBlockParams{};
}
