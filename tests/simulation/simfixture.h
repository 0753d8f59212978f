#pragma once

// A diagram view's simulation without widgets: a document, the edit-mode
// machine with a fake window, the frame part with its clock and panel state,
// and helpers that make blocks by type code and run ticks and scans.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "model/blockfactory.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "simulation/simframe.h"
#include "simulation/simulatingviewslot.h"
#include "view/vieweditor.h"
#include "view/viewtestsupport.h"

class SimFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBlockLibrary(); }

    SimFixture() { TestApplication(); }

    // A block made by the library's factory, numbered and appended.
    CBlockObj& Add(int nType, int nNumber) {
        std::unique_ptr<CBlockObj> p;
        if (nType == 900)
            p = std::make_unique<CBlockMale>(nType);
        else if (nType == 901)
            p = std::make_unique<CBlockFemale>(nType);
        else
            p = CreateBlockByType(nType, nullptr);
        p->m_nNumber = nNumber;
        doc.m_listObjects.push_back(std::move(p));
        return *doc.m_listObjects.back();
    }

    // The same, placed at a point.
    CBlockObj& Put(int nType, int nNumber, QPoint pt) {
        CBlockObj& b = Add(nType, nNumber);
        b.m_ptPos = pt;
        return b;
    }

    // Enters simulation with the clock at a fixed time.
    void Enter(const SYSTEMTIME& st = {2026, 12, 2, 8, 9, 5, 3, 0}) {
        frame.Clock().m_stSimTime = st;
        frame.ToggleSimulation();
        frame.Clock().m_stSimTime = st;
        frame.Clock().m_stPrevSimTime = st;
    }
    CSimControlBar& Bar() { return *frame.ControlBar(); }
    SYSTEMTIME Now() { return frame.Clock().GetSimTime(); }

    // One scan, as the view's paint runs it.
    void Scan() { frame.Scan().Scan(editor, editor.MakeContext()); }
    // n ticks of the clock, each followed by a scan.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frame.OnSimClockTick();
            Scan();
        }
    }

    CDorvaDoc doc;
    FakeViewHost host;
    CViewEditor editor{doc, host};
    CSimulatingViewSlot slot;
    CSimFrame frame{editor, host, slot};
};
