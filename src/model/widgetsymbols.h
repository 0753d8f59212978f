#pragma once

#include <QPoint>

class DeviceContext;

// The mini symbols of the block families in the symbol box of a message-text
// field (editor look): a small black drawing and a label in the 23 x 34
// inner box whose top-left corner is given.
namespace WidgetSymbols {
// The symbol of a block type (nType), or, for a field without a block
// (nType -1), of its operand number: AI for 4000-4127, AM for 4288-4799.
// Nothing for a type or number without a symbol. The text background is
// the symbol box's colour; pen and font are left to the caller to restore.
void Draw(DeviceContext& dc, QPoint box, int nType, int nNumber);
}  // namespace WidgetSymbols
