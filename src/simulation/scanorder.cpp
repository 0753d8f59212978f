#include "simulation/scanorder.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace ScanOrder {

int GroupOf(const CBlockObj& b) {
    if (b.IsKindOfAnyClass({"CBlockIn", "CBlockShift", "CBlockHigh", "CBlockLow", "CBlockAnalogIn",
                            "CBlockFKey", "CBlockMake", "CBlockBreak", "CBlockAContact"}))
        return 0;
    if (b.IsKindOfClass("CBlockMale")) return 7;
    if (b.IsKindOfClass("CBlockFemale")) return 8;
    if (CDorvaDoc::ClassifyTypeCode(b.m_nType) == 2) return 1;
    if (b.IsKindOfAnyClass({"CBlockOut", "CBlockRelayCoil", "CBlockInvOut"})) return 2;
    if (b.IsKindOfClass("CBlockFlag")) return 3;
    if (b.IsKindOfAnyClass({"CBlockAnalogOut", "CBlockAOutLAD"})) return 4;
    if (b.IsKindOfClass("CBlockAnalogFlag")) return 5;
    if (b.IsKindOfClass("CBlockOpenX")) return 6;
    if (b.IsKindOfClass("CBlockDataLog")) return 9;
    return kUngrouped;
}

}  // namespace ScanOrder

void BuildScanOrder(CDorvaDoc& doc) {
    struct Entry {
        int nGroup;
        int nNumber;
        std::unique_ptr<CBlockObj> pObj;
    };
    std::vector<Entry> entries;
    entries.reserve(doc.m_listObjects.size());
    for (auto& pObj : doc.m_listObjects.TakeAll()) {
        const int nGroup = ScanOrder::GroupOf(*pObj);
        // Ungrouped objects keep their previous order: they all compare equal.
        const int nNumber = nGroup == ScanOrder::kUngrouped ? 0 : pObj->m_nNumber;
        entries.push_back({nGroup, nNumber, std::move(pObj)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.nGroup != b.nGroup ? a.nGroup < b.nGroup : a.nNumber < b.nNumber;
    });
    std::vector<std::unique_ptr<CBlockObj>> objects;
    objects.reserve(entries.size());
    for (Entry& e : entries) objects.push_back(std::move(e.pObj));
    doc.m_listObjects.Assign(std::move(objects));
}
