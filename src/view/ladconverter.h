#pragma once

#include <QString>

class CDorvaDoc;
class CViewEditOps;

// The refusal of a ladder diagram that has no function block equivalent;
// %1 is the operand name of the element that stops it.
inline constexpr int kStrLadConvertRefused = 30150;
QString LadConvertRefusedEnglishText();
// An input the conversion could not wire, or wired only to a connector pair
// whose other half has no line; %1 is the input (from 1), %2 the block.
inline constexpr int kStrLadConvertInputOpen = 30151;
QString LadConvertInputOpenEnglishText();

// Builds a function block diagram in the (new, empty) document of the view
// from a ladder diagram: contacts become input elements, series contacts AND
// gates, parallel branches OR gates, break contacts inverted gate inputs,
// inverted coils NOT gates, coils output elements and the power rail a status
// High block; the result is laid out on a grid, each block with room for what
// it draws beside itself as in an upload, and wired. The ladder document
// is only read. Returns false with the message naming the element when the
// ladder cannot be converted (a contact or coil on an operand without an
// element, a wiring loop) or when an input that holds a source is left
// without its line; the view's document is then half built and is to be
// discarded by the caller.
bool ConvertLadToFbd(CViewEditOps& ops, const CDorvaDoc& ladder, QString* pError);
