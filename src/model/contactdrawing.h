#pragma once

#include <QColor>
#include <QString>

class CBlockObj;
class DeviceContext;
struct ViewContext;

// The drawing of a make or break contact (CBlockMake and its subclass): pin
// leads, the body outlined in the contact's state colour while simulating,
// the contact symbol, the operand label 12 units above the body and the
// operand's symbol name. CBlockObj::Draw hands these blocks here by class.
void DrawMakeContact(CBlockObj& contact, const ViewContext& view, DeviceContext& dc, QColor colour);

// The label of a ladder element: the document's operand label, except that a
// make or break contact on a shift bit counts in sixteens (S0.5 for 1005).
QString LadderElementLabel(const CBlockObj& element, const ViewContext& view);
