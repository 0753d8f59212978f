#pragma once

// A 1024-block diagram with 1500 lines and a headless view, for the
// benchmarks of the view's editing features.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

namespace viewbench {

class NullHost : public QuietHost {
public:
    void ShowBalloonTip(const QString& strText, QPoint, const CBlockObj*) override {
        benchmark::DoNotOptimize(strText.size());
    }
};

inline QPoint PinCentre(const CDorvaDoc& doc, const CBlockObj* p, int nPin) {
    DiagramRect rc;
    doc.GetObjectPinRect(rc, p, nPin);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// 1023 blocks in one chain (each block's output drives the next block's
// first input, and every other block also feeds the second input of the
// block two further on: 1500 lines), and one free block apart, with a
// headless view over them.
struct Diagram {
    explicit Diagram(int nKind) : editor(doc, host), ops(editor, host, ui) {
        RegisterBlockLibrary();
        doc.m_nDiagramKind = nKind;
        doc.m_rcExtent = {0, 0, 32 * 90 + 200, 33 * 70 + 200};
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
        const bool bLadder = nKind == DIAGRAM_LAD;
        if (bLadder) {
            auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
            pRail->m_nWidth = 4;
            pRail->m_nHeight = doc.m_rcExtent.bottom - 4;
            doc.m_listPowerRail.push_back(std::move(pRail));
        }
        const ViewContext ctx = editor.MakeContext();
        // Ladder contacts have one input: there the extra lines join the same input.
        const int nChainType = bLadder ? 700 : 304;
        for (int i = 0; i < 1023; ++i) {
            auto p = CreateBlockByType(nChainType, &ctx);
            p->m_ptPos = QPoint(100 + (i % 32) * 90, 40 + (i / 32) * 70);
            chain.push_back(doc.AddObject(std::move(p)));
        }
        // The end block: an on-delay (a function block, a chain end in a ladder diagram).
        auto pEnd = CreateBlockByType(400, &ctx);
        pEnd->m_ptPos = QPoint(100, 40 + 33 * 70);
        end = doc.AddObject(std::move(pEnd));
        for (int i = 0; i + 1 < 1023; ++i) Join(chain[i], chain[i + 1], 0);
        for (int i = 0, n = 0; n < 1500 - 1022; i += 2, ++n) Join(chain[i], chain[i + 2], bLadder ? 0 : 1);
    }

    void Join(CBlockObj* a, CBlockObj* b, int nPin) {
        ops.CreateLineBetweenPins(PinCentre(doc, a, 10), a, 10, PinCentre(doc, b, nPin), b, nPin);
    }

    CDorvaDoc doc;
    NullHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
    std::vector<CBlockObj*> chain;
    CBlockObj* end = nullptr;
};

}  // namespace viewbench
