#include "model/pairsource.h"

#include "model/dorvadoc.h"

namespace PairSource {

namespace {

struct DocumentLinks {
    const CDorvaDoc& doc;
    CBlockObj* Find(int nNumber) const { return doc.FindObjectByNumber(nNumber); }
    const CConnectLineObj* LineInto(const CBlockObj* pConnector) const {
        return doc.FindLineIntoConnector(pConnector);
    }
};

}  // namespace

CBlockObj* BlockRead(const CDorvaDoc& doc, CBlockObj* pSource) {
    return BlockRead(pSource, DocumentLinks{doc});
}

const CConnectLineObj* LineFeeding(const CDorvaDoc& doc, const CBlockObj& female) {
    return LineFeeding(female, DocumentLinks{doc});
}

}  // namespace PairSource
