#pragma once

#include <QString>

class CDorvaDoc;
class CViewEditOps;

// Builds a function block diagram in the (new, empty) document of the view
// from a ladder diagram: contacts become input elements, series contacts AND
// gates, parallel branches OR gates, break contacts inverted inputs, coils
// output elements, the power rail a status High block. The ladder document is
// only read. Returns false with a message naming the offending element when
// the ladder cannot be converted (unknown operand, wiring loop); the target
// document is then left partly filled and is to be discarded by the caller.
bool ConvertLadToFbd(CViewEditOps& ops, const CDorvaDoc& ladder, QString* pError);
