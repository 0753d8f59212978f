#include "pages/referencegroupsmapping.h"

#include "pages/blockfamilymapping.h"
#include "pages/parampagedata.h"

void FillReferenceGroups(const CBlockObj& block, const CDorvaDoc& doc, std::vector<ReferenceGroup>& refs) {
    for (size_t k = 0; k < refs.size(); ++k) FillReference(block, int(k) + 1, doc, false, 0, refs[k]);
}

void WriteReferenceGroups(CBlockObj& block, const std::vector<ReferenceGroup>& refs) {
    for (size_t k = 0; k < refs.size(); ++k) {
        int nUnused = 0;
        WriteReference(block, int(k) + 1, refs[k], nUnused);
    }
}
