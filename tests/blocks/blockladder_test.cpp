// Ladder elements: contacts following a coil, the inverted coil, the open
// connector coil, the analog elements and the operand names.
#include "blocks/blockladder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blockio.h"
#include "blockscanfixture.h"
#include "model/powerbusobj.h"

namespace {

class Ladder : public BlockScanFixture {
protected:
    Ladder() {
        doc.m_nDiagramKind = DIAGRAM_LAD;
        auto rail = std::make_unique<CPowerBusObj>(951, &view);
        rail->m_nValue[kFirstOutputSlot] = 1;
        doc.m_listPowerRail.push_back(std::move(rail));
    }
    // A contact of the type naming the operand, fed from the power rail.
    CBlockObj& Contact(int nType, int nNumber, int nOperand) {
        CBlockObj& contact = Add(nType, nNumber);
        contact.m_nOperand = nOperand;
        contact.m_nSource[0] = kRail;
        return contact;
    }
    static constexpr int kRail = -1;
};

TEST_F(Ladder, ContactsFollowTheCoilThatTheyName) {
    // Rung 1: rail - make contact on input I1 (closed by the panel) - coil Q1 (21000).
    CBlockObj& input = Contact(700, 20000, 101);
    CBlockObj& coil = Add(703, 21000);
    coil.m_nOperand = 600;
    Wire(coil, 0, input);
    // Rung 2 and 3: a make and a break contact naming the coil element.
    CBlockObj& make = Contact(700, 20001, 21000);
    CBlockObj& brk = Contact(701, 20002, 21000);
    EnterSimulation();
    EXPECT_EQ(input.m_nLadderState, 0);
    EXPECT_EQ(make.m_nLadderState, 0);
    EXPECT_EQ(brk.m_nLadderState, 1);
    Scan();
    EXPECT_EQ(make.OutputValue(), 0);
    EXPECT_EQ(brk.OutputValue(), 1);

    // The panel closes the input contact.
    input.m_nLadderState = 1;
    input.m_nValue[kFirstOutputSlot] = 1;
    Scan();
    EXPECT_EQ(coil.OutputValue(), 1);
    EXPECT_EQ(make.m_nLadderState, 1);
    EXPECT_EQ(make.OutputValue(), 1) << "the same scan";
    EXPECT_EQ(brk.m_nLadderState, 0);
    EXPECT_EQ(brk.OutputValue(), 0);
    Scan();
    EXPECT_EQ(make.OutputValue(), 1);

    input.m_nLadderState = 0;
    input.m_nValue[kFirstOutputSlot] = 0;
    Scan();
    EXPECT_EQ(coil.OutputValue(), 0);
    EXPECT_EQ(make.OutputValue(), 0);
    EXPECT_EQ(brk.OutputValue(), 1);
}

TEST_F(Ladder, ContactPassesPowerOnlyWhileClosed) {
    CBlockObj& make = Contact(700, 20000, 101);
    CBlockObj& next = Add(700, 20001);
    next.m_nOperand = 102;
    Wire(next, 0, make);
    Scan();
    EXPECT_EQ(make.m_nValue[0], 1);
    EXPECT_EQ(make.OutputValue(), 0);
    // A state change while the input stays on is not picked up by the contact itself.
    make.m_nLadderState = 1;
    Scan();
    EXPECT_EQ(make.OutputValue(), 0);
    EXPECT_FALSE(make.Simulate(view));
    // A change of the input is.
    make.m_nSource[0] = SLOT_OPEN;
    Scan();
    make.m_nSource[0] = kRail;
    EXPECT_TRUE(make.Simulate(view));
    EXPECT_EQ(make.OutputValue(), 1);
}

TEST_F(Ladder, InvertedCoilAndOpenConnectorCoil) {
    CBlockObj& input = Contact(700, 20000, 101);
    CBlockObj& inv = Add(704, 21000);
    inv.m_nOperand = 601;
    Wire(inv, 0, input);
    CBlockObj& xcoil = Add(703, 21001);
    xcoil.m_nOperand = 4800;
    Wire(xcoil, 0, input);
    CBlockObj& onInv = Contact(700, 20001, 21000);
    CBlockObj& onX = Contact(700, 20002, 21001);
    EnterSimulation();
    EXPECT_EQ(inv.OutputValue(), 1);
    EXPECT_EQ(inv.m_nLadderState, 1);
    Scan();
    input.m_nLadderState = 1;
    input.m_nValue[kFirstOutputSlot] = 1;
    Scan();
    EXPECT_EQ(inv.OutputValue(), 0);
    EXPECT_EQ(onInv.m_nLadderState, 0);
    EXPECT_EQ(xcoil.OutputValue(), 0) << "an X coil never changes";
    EXPECT_EQ(onX.m_nLadderState, 0);
    input.m_nLadderState = 0;
    input.m_nValue[kFirstOutputSlot] = 0;
    Scan();
    EXPECT_EQ(inv.OutputValue(), 1);
    EXPECT_EQ(onInv.m_nLadderState, 1);
    EXPECT_EQ(onInv.OutputValue(), 1);
    EXPECT_EQ(onX.m_nLadderState, 0);
}

TEST_F(Ladder, StartStatesOfTheContacts) {
    CBlockObj& makeHigh = Contact(700, 20000, 2900);
    CBlockObj& breakHigh = Contact(701, 20001, 2900);
    CBlockObj& makeLow = Contact(700, 20002, 1870);
    CBlockObj& breakInput = Contact(701, 20003, 100);
    Contact(700, 20005, 101);
    CBlockObj& analog = Add(702, 20004);
    analog.m_nOperand = 4000;
    // Records: automatic range, value, minimum, maximum, input kind.
    doc.m_mapSimSettings[100] = {1, 55, 10, 90, SIM_INPUT_FREQUENCY};
    doc.m_mapSimSettings[101] = {SIM_INPUT_FREQUENCY, 55, 10, 90, SIM_INPUT_SWITCH};
    doc.m_mapSimSettings[4000] = {0, 500, 20, 900, 0};
    EnterSimulation();
    EXPECT_EQ(makeHigh.m_nLadderState, 1);
    EXPECT_EQ(breakHigh.m_nLadderState, 0);
    EXPECT_EQ(makeLow.m_nLadderState, 0);
    EXPECT_EQ(breakInput.m_nLadderState, 1);
    EXPECT_EQ(analog.m_nValue[0], 1) << "open input of an analog contact";
    EXPECT_EQ(doc.m_mapSimSettings[100][1], 10) << "a frequency input starts at its minimum";
    EXPECT_EQ(doc.m_mapSimSettings[101][1], 55) << "a switch keeps its value, whatever its range flag";
    EXPECT_EQ(doc.m_mapSimSettings[4000][1], 20);
    for (auto& pObj : doc.m_listObjects) LeaveSimulation(*pObj, view);
    EXPECT_EQ(makeHigh.m_nLadderState, 0);
    EXPECT_EQ(breakInput.m_nLadderState, 0);
}

TEST_F(Ladder, AnalogOutputKeeps16BitsAndAnalogContactReadsWhenConnected) {
    auto& source = Add(800, 9000);
    source.m_dCurrent = 70000;
    CBlockObj& aout = Add(705, 22000);
    Wire(aout, 0, source);
    Scan();
    EXPECT_EQ(aout.m_nWordValue, 4464);
    EXPECT_EQ(aout.m_bChanged[0], 1);

    CBlockObj& analog = Add(702, 20000);
    analog.m_nOperand = 4000;
    analog.m_nWordValue = 321;
    CBlockObj& consumer = Add(609, 4230);
    Wire(consumer, 0, analog);
    Scan();
    EXPECT_EQ(analog.m_nValue[0], 0) << "open: not read";
    EXPECT_EQ(consumer.m_nWordValue, 321);
    analog.m_nSource[0] = kRail;
    Scan();
    EXPECT_EQ(analog.m_nValue[0], 1);
}

TEST_F(Ladder, OperandsNamedInTheAreasOfTheElementsClass) {
    EXPECT_TRUE(HasNameableOperand(Contact(700, 20000, 101)));
    EXPECT_TRUE(HasNameableOperand(Contact(701, 20001, 1870)));
    EXPECT_FALSE(HasNameableOperand(Contact(700, 20005, 21000))) << "a coil element is not a contact's area";
    CBlockObj& coil = Add(703, 21000);
    coil.m_nOperand = 601;
    EXPECT_TRUE(HasNameableOperand(coil));
    coil.m_nOperand = 4800;
    EXPECT_TRUE(HasNameableOperand(coil)) << "open connector X";
    CBlockObj& aout = Add(705, 22000);
    aout.m_nOperand = 4288;
    EXPECT_TRUE(HasNameableOperand(aout));
    aout.m_nOperand = 100;
    EXPECT_FALSE(HasNameableOperand(aout));
}

}  // namespace
