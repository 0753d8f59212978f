#pragma once

// A converted ladder as the tests see it: the block each input reads, whether
// every input that holds a source has its line, the diagram run by the
// simulation's scan, and where it differs from what the ladder's power flow
// gives.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "connecttestsupport.h"
#include "platform/simclock.h"
#include "randomladder.h"
#include "simulation/simulationmode.h"
#include "simulation/simulationscan.h"

inline int CountLinesAt(const CDorvaDoc& doc, const CBlockObj* pBlock, int nPin) {
    int n = 0;
    for (const auto& pLine : doc.m_listLines)
        n += (pLine->m_pSrc == pBlock && pLine->m_nSrcPin == nPin) ||
             (pLine->m_pDst == pBlock && pLine->m_nDstPin == nPin);
    return n;
}

// The block an input takes its value from, a connector pair seen through;
// null when the input, or the pair's Male, has no line.
inline const CBlockObj* DrivingBlock(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    const CBlockObj* p = doc.FindObjectByNumber(block.m_nSource[nPin]);
    // Through a pair, and on through the pairs whose Females feed its Male.
    while (p && p->IsKindOfClass("CBlockFemale")) {
        const CConnectLineObj* pLine = doc.FindLineIntoConnector(doc.FindObjectByNumber(p->m_nNumber - 2000));
        p = pLine ? pLine->m_pSrc : nullptr;
    }
    return p;
}

// Every input that holds a source has one line, and a line from a Female
// has its Male wired: "" when so, else the first input left open.
inline std::string OpenInput(const CDorvaDoc& doc) {
    for (const auto& p : doc.m_listObjects)
        for (int i = 0; i < std::min(p->m_nInputCount, kFirstOutputSlot); ++i) {
            const int n = p->m_nSource[i];
            if (n >= SLOT_OPEN && n <= 75) continue;
            const std::string where = "input " + std::to_string(i) + " of " + std::to_string(p->m_nNumber);
            if (CountLinesAt(doc, p.get(), i) != 1) return where + " has no line of its own";
            if (!DrivingBlock(doc, *p, i)) return where + " reads a connector pair whose Male has no line";
        }
    return {};
}

// The converted diagram in simulation: the inputs I1..I8 set, scans until
// nothing changes.
class ConvertedRun {
public:
    // Of a fixture with the converted document and its editor.
    template <typename Fixture>
    explicit ConvertedRun(Fixture& fbd) : ConvertedRun(fbd.doc, fbd.editor) {}
    ConvertedRun(CDorvaDoc& doc, CViewEditor& editor)
        : m_doc(doc), m_editor(editor), m_scan(m_clock, [] { return nullptr; }) {
        SimulationMode::Enter(m_editor, m_clock.GetSimTime(), nullptr);
    }
    ~ConvertedRun() {
        SimulationMode::LeaveMode(m_editor);
        SimulationMode::ResetAfterLeaving(m_editor);
    }
    ConvertedRun(const ConvertedRun&) = delete;
    ConvertedRun& operator=(const ConvertedRun&) = delete;

    void Run(unsigned nInputs) {
        for (int i = 0; i < kInputs; ++i)
            if (CBlockObj* p = m_doc.FindObjectByNumber(100 + i))
                p->m_nValue[kFirstOutputSlot] = int(nInputs >> i) & 1;
        std::vector<int> before;
        for (int nScan = 0; nScan < 64; ++nScan) {
            m_scan.Scan(m_editor, m_editor.MakeContext());
            std::vector<int> now;
            for (const auto& p : m_doc.m_listObjects) now.push_back(p->OutputValue());
            if (now == before) return;
            before = std::move(now);
        }
        ADD_FAILURE() << "the converted diagram does not settle";
    }

private:
    CDorvaDoc& m_doc;
    CViewEditor& m_editor;
    CSimClock m_clock;
    CSimulationScan m_scan;
};

// Compares the converted diagram with the power flow; the first difference, or "".
inline std::string Difference(const CDorvaDoc& doc, const PowerFlow& expected) {
    std::ostringstream s;
    for (const auto& [nOperand, nState] : expected.coils) {
        const CBlockObj* p = doc.FindObjectByNumber(nOperand);
        if (!p || (p->m_nType != 605 && p->m_nType != 607))
            return "no output element " + std::to_string(nOperand);
        if (p->OutputValue() != nState) {
            s << "output " << nOperand << " is " << p->OutputValue() << ", the ladder gives " << nState;
            return s.str();
        }
    }
    for (const auto& [nOperand, nSource] : expected.analogOuts) {
        const CBlockObj* p = doc.FindObjectByNumber(nOperand);
        if (!p || (p->m_nType != 609 && p->m_nType != 610))
            return "no analog output element " + std::to_string(nOperand);
        const CBlockObj* pDriver = DrivingBlock(doc, *p, 0);
        if (!pDriver || pDriver->m_nNumber != nSource) {
            s << "analog output " << nOperand << " reads " << (pDriver ? pDriver->m_nNumber : -1)
              << ", the ladder gives " << nSource;
            return s.str();
        }
    }
    for (const auto& [key, nValue] : expected.bitInputs) {
        const CBlockObj* p = doc.FindObjectByNumber(key.first);
        if (!p) return "no block " + std::to_string(key.first);
        const CBlockObj* pSource = doc.FindObjectByNumber(p->m_nSource[key.second]);
        const int nRead = (pSource ? pSource->OutputValue() : 0) ^ p->m_bInvert[key.second];
        if (nRead != nValue) {
            s << "input " << key.second << " of " << key.first << " reads " << nRead << ", the ladder gives "
              << nValue;
            return s.str();
        }
    }
    for (const auto& [key, nSource] : expected.wordInputs) {
        const CBlockObj* p = doc.FindObjectByNumber(key.first);
        if (!p) return "no block " + std::to_string(key.first);
        const CBlockObj* pDriver = DrivingBlock(doc, *p, key.second);
        if (!pDriver || pDriver->m_nNumber != nSource) {
            s << "analog input " << key.second << " of " << key.first << " reads "
              << (pDriver ? pDriver->m_nNumber : -1) << ", the ladder gives " << nSource;
            return s.str();
        }
    }
    return {};
}
