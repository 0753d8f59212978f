#include "model/pincentre.h"

#include "model/dorvadoc.h"

std::optional<QPoint> PinCentre(const CDorvaDoc& doc, const CBlockObj* pBlock, int nPin) {
    DiagramRect rc;
    if (!doc.GetObjectPinRect(rc, pBlock, nPin)) return std::nullopt;
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}
