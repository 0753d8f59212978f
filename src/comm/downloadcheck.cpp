#include "comm/downloadcheck.h"

#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {

constexpr int kFirstCoil = 21000;
constexpr int kLastCoil = 21767;
constexpr int kFirstAnalogOutElement = 22000;
constexpr int kLastAnalogOutElement = 22543;

bool AllOutputsConnected(const CBlockObj& obj) {
    for (int i = 0; i < obj.m_nOutputCount && kFirstOutputSlot + i < kPinSlots; ++i)
        if (obj.m_nSource[size_t(kFirstOutputSlot + i)] == 0) return false;
    return true;
}

bool IsConnector(const CBlockObj& obj) { return CDorvaDoc::ClassifyTypeCode(obj.m_nType) == TYPE_CONNECTOR; }

// A function block of a ladder diagram passes its result on when a contact
// names it and leads on.
bool IsUsedFunctionBlock(const CDorvaDoc& doc, const CBlockObj& block) {
    for (const auto& pObj : doc.m_listObjects) {
        const CBlockObj& user = *pObj;
        if (user.m_nOperand != block.m_nNumber || user.m_nSource[kFirstOutputSlot] == 0) continue;
        if (user.IsKindOfClass("CBlockAContact") || user.m_nSource[0] != SLOT_OPEN) return true;
    }
    return false;
}

bool IsGoodLadderObject(const CDorvaDoc& doc, const CBlockObj& obj, bool& bSink) {
    if (obj.IsKindOfAnyClass({"CBlockRelayCoil", "CBlockAOutLAD", "CBlockDataLog"})) {
        bSink = true;
        return true;
    }
    if (obj.IsKindOfAnyClass({"CBlockMake", "CBlockAContact"})) {
        const int nOperand = obj.m_nOperand;
        if ((nOperand >= kFirstCoil && nOperand <= kLastCoil) ||
            (nOperand >= kFirstAnalogOutElement && nOperand <= kLastAnalogOutElement))
            return true;
        if (nOperand >= kFirstFunctionBlock && nOperand <= kLastFunctionBlock)
            return !(obj.m_nSource[kFirstOutputSlot] == 0 && obj.m_nSource[0] == SLOT_OPEN);
        return AllOutputsConnected(obj);
    }
    if (CDorvaDoc::ClassifyTypeCode(obj.m_nType) == TYPE_FUNCTION_BLOCK) return IsUsedFunctionBlock(doc, obj);
    return true;
}

}  // namespace

DownloadRefusal CheckDiagramForDownload(const CDorvaDoc& doc) {
    if (doc.CountNonConnectorObjects() == 0) return DOWNLOAD_NO_BLOCKS;
    bool bSink = false;
    if (doc.IsLadder()) {
        for (const auto& pObj : doc.m_listObjects) {
            if (IsConnector(*pObj)) continue;
            if (!IsGoodLadderObject(doc, *pObj, bSink)) return DOWNLOAD_NOT_CONNECTED;
        }
    } else if (doc.m_nDiagramKind == DIAGRAM_FBD) {
        for (const auto& pObj : doc.m_listObjects) {
            if (pObj->IsKindOfAnyClass({"CBlockOut", "CBlockOpenX", "CBlockFlag", "CBlockAnalogOut",
                                        "CBlockAnalogFlag", "CBlockDataLog", "CBlockWIFIOut",
                                        "CBlockWIFIAOut"})) {
                bSink = true;
            } else if (!AllOutputsConnected(*pObj)) {
                return DOWNLOAD_NOT_CONNECTED;
            }
        }
    }
    return bSink ? DOWNLOAD_ACCEPTED : DOWNLOAD_NOT_CONNECTED;
}
