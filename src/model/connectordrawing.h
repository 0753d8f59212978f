#pragma once

#include <QColor>

class CBlockObj;
class CDorvaDoc;
class DeviceContext;
struct ViewContext;

// Drawing of the wire-break connector pair and of the ladder power rail,
// which do not use the block drawing. CBlockObj::Draw hands these objects
// here by their class.

// A CBlockMale or CBlockFemale: its mark, its pin stub (a male's in the given
// colour, a female's black) and the label naming the far end of the pair.
void DrawConnector(const CBlockObj& connector, const ViewContext& view, DeviceContext& dc, QColor colour);
// The label of a connector: the far end of the pair (a male's with its pin).
QString ConnectorLabel(const CBlockObj& connector, const ViewContext& view);
// That label for the far end found: the operand name of end, for a Male
// with the input pin it feeds, "%s/%d".
QString ConnectorLabelOf(const CDorvaDoc& doc, const CBlockObj& end, int nPin, bool bMale);
// The connector's mark: an arrow (male) or a notched box (female), black
// outline, green fill.
void DrawConnectorMark(const CBlockObj& connector, DeviceContext& dc);
// The power rail: a line 4 wide from its position down to m_nHeight.
void DrawPowerRail(const CBlockObj& rail, DeviceContext& dc, QColor colour);
