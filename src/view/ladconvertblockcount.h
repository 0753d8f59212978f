#pragma once

#include "model/dorvadoc.h"

// The number of function blocks in a document's object list (numbers 9000 ..
// 10999), as CDorvaDoc::CountFunctionBlocks counts them, kept through the
// changes its owner reports: a conversion numbers each gate it adds after the
// function blocks in the list, and would otherwise walk the list per gate.
class CLadConvertBlockCount {
public:
    explicit CLadConvertBlockCount(const CDorvaDoc& doc) : m_doc(doc) {}

    // Counted by a walk of the list when first asked (again, after Forget).
    int Count() {
        if (m_nCount < 0) m_nCount = m_doc.CountFunctionBlocks();
        return m_nCount;
    }
    // An object of the number came into the list, or left it.
    void Added(int nNumber) { Changed(nNumber, +1); }
    void Erased(int nNumber) { Changed(nNumber, -1); }
    // An object of the list took a new number.
    void Renumbered(int nOld, int nNew) {
        Erased(nOld);
        Added(nNew);
    }
    // The list changed in ways not reported.
    void Forget() { m_nCount = -1; }

private:
    void Changed(int nNumber, int nBy) {
        if (m_nCount >= 0 && nNumber >= kFirstFunctionBlock && nNumber <= kLastFunctionBlock) m_nCount += nBy;
    }

    const CDorvaDoc& m_doc;
    int m_nCount = -1;  // -1: not known
};
