#pragma once

#include <QPoint>
#include <optional>

class CBlockObj;
class CDorvaDoc;

// The centre of a pin's mark (CDorvaDoc::GetObjectPinRect), where a line's
// route ends; none where the block has no such pin.
std::optional<QPoint> PinCentre(const CDorvaDoc& doc, const CBlockObj* pBlock, int nPin);
