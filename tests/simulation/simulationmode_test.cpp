// Entering and leaving simulation: the scan order, the resets of each block
// class, the one-simulation rule and the ladder power rail.
#include <functional>

#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
#include "blocks/blocktime.h"
#include "model/powerbusobj.h"
#include "platform/commandids.h"
#include "simfixture.h"
#include "simulation/scanorder.h"

namespace {

class SimulationMode : public SimFixture {
protected:
    // The list as (type, number) pairs.
    std::vector<std::pair<int, int>> Order() const {
        std::vector<std::pair<int, int>> order;
        for (const auto& p : doc.m_listObjects) order.push_back({p->m_nType, p->m_nNumber});
        return order;
    }
};

TEST_F(SimulationMode, ScanOrderSortsByGroupAndNumberKeepingEqualsAndUngroupedObjects) {
    Add(607, 1316);                    // flag
    Add(300, 9001);                    // AND
    Add(600, 102);                     // I3
    CBlockObj& plain = Add(601, 101);  // a plain object no group takes
    CBlockObj& firstI1 = Add(600, 100);
    Add(901, 7000);  // female connector
    Add(900, 5000);  // male connector
    Add(911, 8950);  // data log
    Add(606, 4800);  // open connector
    Add(610, 4288);  // analog flag
    Add(609, 4230);  // analog output
    Add(605, 600);   // output
    Add(400, 9000);  // on-delay
    CBlockObj& secondI1 = Add(600, 100);
    Add(608, 4000);  // analog input
    ASSERT_EQ(ScanOrder::GroupOf(plain), ScanOrder::kUngrouped);

    Enter();

    const std::vector<std::pair<int, int>> expected = {
        {600, 100},  {600, 100},  {600, 102},  {608, 4000}, {400, 9000}, {300, 9001}, {605, 600}, {607, 1316},
        {609, 4230}, {610, 4288}, {606, 4800}, {900, 5000}, {901, 7000}, {911, 8950}, {601, 101}};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(doc.m_listObjects[0].get(), &firstI1) << "equal numbers keep their order";
    EXPECT_EQ(doc.m_listObjects[1].get(), &secondI1);
    EXPECT_EQ(doc.m_listObjects.back().get(), &plain) << "the ungrouped object is kept, last";

    frame.ToggleSimulation();
    EXPECT_EQ(Order(), expected) << "the order stays after leaving";
}

TEST_F(SimulationMode, EnteringResetsEachClass) {
    const SYSTEMTIME stopTime{2025, 1, 3, 2, 10, 0, 0, 0};
    frame.Clock().m_stSimTime = stopTime;  // the time the clock last stopped
    struct Row {
        const char* pszWhat;
        int nType;
        int nOperand;
        std::function<void(CBlockObj&)> prepare;
        std::function<void(const CBlockObj&)> check;
    };
    const std::vector<Row> rows = {
        {"break button", 600, 0, [](CBlockObj& b) { b.m_nPar25 = SIM_INPUT_BREAK; },
         [](const CBlockObj& b) {
             EXPECT_EQ(b.OutputValue(), 1);
             EXPECT_EQ(b.m_bChanged[kFirstOutputSlot], 1);
         }},
        {"frequency input", 611, 0,
         [](CBlockObj& b) {
             b.m_nPar25 = SIM_INPUT_FREQUENCY;
             b.m_nMinValue = 7;
             b.m_nSimValue = 99;
         },
         [](const CBlockObj& b) { EXPECT_EQ(b.m_nSimValue, 7); }},
        {"status high", 604, 0, [](CBlockObj& b) { b.m_nValue[kFirstOutputSlot] = 0; },
         [](const CBlockObj& b) { EXPECT_EQ(b.OutputValue(), 1); }},
        {"analog input", 608, 0,
         [](CBlockObj& b) {
             b.m_nSimMode = 0;  // a fixed range keeps its minimum over the range update
             b.m_nMinValue = 20;
             b.m_nSimValue = 500;
             b.m_nWordValue = 300;
         },
         [](const CBlockObj& b) {
             EXPECT_EQ(b.m_nSimValue, 20);
             EXPECT_EQ(b.m_nWordValue, 0);
         }},
        {"analog output", 609, 0, [](CBlockObj& b) { b.m_nWordValue = 12; },
         [](const CBlockObj& b) { EXPECT_EQ(b.m_nWordValue, 0); }},
        {"analog comparator, inputs open", 803, 0,
         [](CBlockObj& b) {
             auto& a = dynamic_cast<CBlockAnalog&>(b);
             a.m_nOffset = 15;
             a.m_nActual = 4;
         },
         [](const CBlockObj& b) {
             const auto& a = dynamic_cast<const CBlockAnalog&>(b);
             EXPECT_EQ(a.m_nAx, 15);
             EXPECT_EQ(a.m_nAy, 15);
             EXPECT_EQ(a.m_nActual, 0);
         }},
        {"AND gate", 300, 0, [](CBlockObj& b) { b.m_dCurrent = 5.0; },
         [&](const CBlockObj& b) {
             EXPECT_EQ(b.m_dCurrent, 0.0);
             EXPECT_EQ(SystemTimeToMs(b.m_stStart1), SystemTimeToMs(stopTime));
         }},
        {"on-delay", 400, 0,
         [](CBlockObj& b) {
             b.m_dCurrent = 5.0;
             b.m_dAux1 = 7.0;
             dynamic_cast<CBlockTime&>(b).m_nTimerRunning = 1;
         },
         [&](const CBlockObj& b) {
             EXPECT_EQ(b.m_dCurrent, 0.0);
             EXPECT_EQ(b.m_dAux1, 0.0);
             EXPECT_EQ(dynamic_cast<const CBlockTime&>(b).m_nTimerRunning, 0);
             EXPECT_EQ(SystemTimeToMs(b.m_stStart1), SystemTimeToMs(stopTime));
         }},
        {"counter", 800, 0, [](CBlockObj& b) { b.m_nPar7 = 42; },
         [](const CBlockObj& b) { EXPECT_EQ(b.m_dCurrent, 42.0); }},
        {"word block", 832, 0, [](CBlockObj& b) { b.m_dCurrent = 9.0; },
         [](const CBlockObj& b) { EXPECT_EQ(b.m_dCurrent, 0.0); }},
    };
    for (const Row& row : rows) {
        CBlockObj& b = Add(row.nType, 9000 + static_cast<int>(doc.m_listObjects.size()));
        b.m_nOperand = row.nOperand;
        row.prepare(b);
    }
    frame.ToggleSimulation();
    ASSERT_EQ(editor.m_nEditMode, MODE_SIMULATION);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        for (const auto& p : doc.m_listObjects)
            if (p->m_nType == row.nType) row.check(*p);
    }
}

TEST_F(SimulationMode, LadderContactsAndCoilsStartByTheirOperands) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    doc.m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail, nullptr));
    struct Row {
        int nType;
        int nOperand;
        int nLadderState;
        int nOutput;
    } rows[] = {
        {700, 2900, 1, -1},  // make contact on "Status 1 (high)"
        {700, 100, 0, -1},   // make contact on an input
        {701, 100, 1, -1},   // break contact on an input
        {701, 2900, 0, -1},  // break contact on "Status 1 (high)"
        {704, 4800, -1, 0},  // inverted coil on an open connector
        {704, 600, 1, 1},    // inverted coil on an output
    };
    std::vector<CBlockObj*> blocks;
    int nNumber = 12000;
    for (const Row& row : rows) {
        CBlockObj& b = Add(row.nType, nNumber++);
        b.m_nOperand = row.nOperand;
        blocks.push_back(&b);
    }
    Enter();
    EXPECT_EQ(doc.m_listPowerRail.front()->OutputValue(), 1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].nType * 100000 + rows[i].nOperand);
        if (rows[i].nLadderState >= 0) {
            EXPECT_EQ(blocks[i]->m_nLadderState, rows[i].nLadderState);
        }
        if (rows[i].nOutput >= 0) {
            EXPECT_EQ(blocks[i]->OutputValue(), rows[i].nOutput);
        }
    }
    frame.ToggleSimulation();
    EXPECT_EQ(doc.m_listPowerRail.front()->OutputValue(), 0);
    for (CBlockObj* p : blocks) EXPECT_EQ(p->m_nLadderState, 0);
}

TEST_F(SimulationMode, LeavingClearsRunTimeStateAndGivesTheSlotBack) {
    CBlockObj& in = Add(600, 100);
    CBlockObj& gate = Add(300, 9000);
    gate.m_nSource[0] = in.m_nNumber;
    CBlockObj& ain = Add(608, 4000);
    ain.m_nSimMode = 0;
    ain.m_nMinValue = 3;
    Enter();
    EXPECT_TRUE(slot.IsHeldBy(&frame));
    EXPECT_EQ(doc.m_bSimulating, 1);
    EXPECT_EQ(gate.m_nFirstLinkedInput, 0);
    EXPECT_TRUE(frame.IsClockRunning());
    in.m_nValue[kFirstOutputSlot] = 1;
    Tick(3);
    EXPECT_EQ(gate.m_nValue[0], 1);
    gate.m_bRestart1 = 1;
    ain.m_nSimValue = 80;
    ain.m_nWordValue = 80;

    frame.ToggleSimulation();
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(doc.m_bSimulating, 0);
    EXPECT_FALSE(slot.IsHeld());
    EXPECT_FALSE(frame.IsClockRunning());
    EXPECT_EQ(frame.ControlBar(), nullptr);
    for (const auto& p : doc.m_listObjects) {
        EXPECT_EQ(p->OutputValue(), 0);
        EXPECT_EQ(p->m_bChanged[kFirstOutputSlot], 0);
        EXPECT_EQ(p->m_nFirstLinkedInput, -1);
        EXPECT_EQ(p->m_bRestart1, 0);
    }
    EXPECT_EQ(gate.m_nValue[0], 0);
    EXPECT_EQ(ain.m_nSimValue, 3);
    EXPECT_EQ(ain.m_nWordValue, 0);
}

TEST_F(SimulationMode, OnlyOneViewSimulatesAtATime) {
    CDorvaDoc otherDoc;
    FakeViewHost otherHost;
    CViewEditor otherEditor(otherDoc, otherHost);
    CSimFrame other(otherEditor, otherHost, slot);
    bool bEnabled = false, bChecked = false;
    frame.OnUpdateSimulation(bEnabled, bChecked);
    EXPECT_FALSE(bEnabled) << "an empty document has nothing to simulate";
    otherDoc.m_listObjects.push_back(std::make_unique<CBlockObj>(300, 4));
    Add(300, 9000);

    frame.OnUpdateSimulation(bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
    EXPECT_FALSE(bChecked);
    Enter();
    frame.OnUpdateSimulation(bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
    EXPECT_TRUE(bChecked);
    other.OnUpdateSimulation(bEnabled, bChecked);
    EXPECT_FALSE(bEnabled) << "another view simulates";
    other.ToggleSimulation();
    EXPECT_EQ(otherEditor.m_nEditMode, MODE_SELECT) << "the refused command changes nothing";

    frame.ToggleSimulation();
    other.OnUpdateSimulation(bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
}

TEST_F(SimulationMode, AViewClosedWhileSimulatingEndsItsSimulation) {
    Add(300, 9000);
    Enter();
    frame.Scan().OnViewClosed();
    EXPECT_FALSE(slot.IsHeld());
    EXPECT_FALSE(frame.IsClockRunning());
    EXPECT_EQ(doc.m_bSimulating, 0);
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
}

TEST_F(SimulationMode, TicksAdvanceTheClockAndRepaintTheViewAndTheBarsOnce) {
    Add(300, 9000);
    int nBarRepaints = 0;
    frame.m_pfnRepaintBars = [&] { ++nBarRepaints; };
    frame.OnSimClockTick();
    EXPECT_EQ(host.nRepaints, 0) << "no tick outside simulation";
    Enter({2026, 12, 2, 8, 23, 59, 59, 975});
    const int nRepaints = host.nRepaints;
    frame.OnSimClockTick();
    EXPECT_EQ(Now().wHour, 0);
    EXPECT_EQ(Now().wDay, 9);
    EXPECT_EQ(host.nRepaints, nRepaints + 1);
    frame.OnSimClockTick();
    EXPECT_EQ(nBarRepaints, 1);
    frame.Scan().OnViewResized();
    frame.OnSimClockTick();
    EXPECT_EQ(nBarRepaints, 2) << "a resize repaints the bars on the next tick";
}

}  // namespace
