#include "pages/operanduse.h"

#include "model/dorvadoc.h"

OperandUse MarkOperandUse(const CDorvaDoc* pDoc, int nType, int nOwnOperand, int nCount) {
    OperandUse use;
    use.states.assign(static_cast<size_t>(std::max(0, nCount)), OperandUse::kFree);
    if (!pDoc) return use;
    for (const auto& pObj : pDoc->m_listObjects) {
        if (pObj->m_nType != nType) continue;
        const int n = pObj->m_nOperand;
        if (n == nOwnOperand && !use.pOwn) use.pOwn = pObj.get();
        if (n < 0 || n >= nCount) continue;
        if (n == nOwnOperand)
            use.states[n] = OperandUse::kOwn;
        else if (use.states[n] != OperandUse::kOwn)
            use.states[n] = OperandUse::kUsed;
    }
    return use;
}
