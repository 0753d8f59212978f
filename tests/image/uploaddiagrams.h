// Diagrams whose uploads give the rebuild most lines to draw and to separate
// into connector pairs, for its tests and benchmarks. The blocks stand where
// the factory leaves them: the rebuild lays them out anew.
#pragma once

#include <memory>
#include <vector>

#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"

namespace upload {

// Gates, each fed by one of 16 inputs and every other one also by the gate
// before it; every sixteenth feeds an output or a flag.
inline std::unique_ptr<CDorvaDoc> MakeGateDiagram(int nGates) {
    auto pDoc = std::make_unique<CDorvaDoc>();
    ViewContext view;
    view.pDoc = pDoc.get();
    std::vector<CBlockObj*> inputs;
    for (int i = 0; i < 16; ++i) inputs.push_back(pDoc->AddObject(CreateBlockByType(600, &view)));
    CBlockObj* pPrevious = nullptr;
    for (int n = 0; n < nGates; ++n) {
        CBlockObj* pBlock = pDoc->AddObject(CreateBlockByType(n % 3 ? 300 : 304, &view));
        pBlock->m_nSource[0] = inputs[size_t(n % 16)]->m_nNumber;
        if (pPrevious && n % 2) pBlock->m_nSource[1] = pPrevious->m_nNumber;
        pPrevious = pBlock;
    }
    for (int i = 0; i < nGates / 16; ++i) {
        CBlockObj* pOut = pDoc->AddObject(CreateBlockByType(i % 2 ? 605 : 607, &view));
        pOut->m_nSource[0] = kFirstFunctionBlock + 16 * i + 15;
    }
    return pDoc;
}

// A full flag region: every flag the device has is fed by the same input,
// which also feeds an output through a gate. The output comes first, so the
// input stands left of the gate, and the line to every flag runs down across
// the gate's column and becomes a connector pair.
inline std::unique_ptr<CDorvaDoc> MakeFlagFanOut(int nFlags = 512) {
    auto pDoc = std::make_unique<CDorvaDoc>();
    ViewContext view;
    view.pDoc = pDoc.get();
    const CBlockObj* pInput = pDoc->AddObject(CreateBlockByType(600, &view));
    CBlockObj* pGate = pDoc->AddObject(CreateBlockByType(300, &view));
    pGate->m_nSource[0] = pInput->m_nNumber;
    pDoc->AddObject(CreateBlockByType(605, &view))->m_nSource[0] = pGate->m_nNumber;
    for (int i = 0; i < nFlags; ++i)
        pDoc->AddObject(CreateBlockByType(607, &view))->m_nSource[0] = pInput->m_nNumber;
    return pDoc;
}

}  // namespace upload
