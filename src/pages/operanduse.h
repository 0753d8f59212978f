#pragma once

#include <vector>

class CBlockObj;
class CDorvaDoc;

// Which operands of one element type the elements of a document take, so
// that the operand pages offer only free operands and two elements never
// share a number.
struct OperandUse {
    enum State { kFree = 0, kUsed = 1, kOwn = 2 };
    std::vector<State> states;  // per operand number 0 .. count - 1
    CBlockObj* pOwn = nullptr;  // the element that has the page's own operand

    bool IsOffered(int nOperand) const {
        return nOperand >= 0 && nOperand < static_cast<int>(states.size()) && states[nOperand] != kUsed;
    }
};

// Walks the document's objects of the type: each marks its operand used, the
// first whose operand is nOwnOperand marks it own and becomes pOwn. Operands
// outside 0 .. nCount - 1 (a damaged project) mark nothing.
OperandUse MarkOperandUse(const CDorvaDoc* pDoc, int nType, int nOwnOperand, int nCount);
