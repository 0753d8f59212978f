// The logic gates in simulation: every gate with open, connected and inverted
// inputs, the two edge gates over scan sequences, and the ladder notification
// of the edge gates.
#include "blocks/blocklogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blockscanfixture.h"

namespace {

class LogicGates : public BlockScanFixture {};

// Inputs: 0 or 1 driven by an input element, -1 open. Inversion per input.
struct GateCase {
    int nType;
    std::vector<int> inputs;
    std::vector<int> inverted;
    int nExpected;
};

TEST_F(LogicGates, EveryGateWithOpenConnectedAndInvertedInputs) {
    const GateCase cases[] = {
        {300, {-1, -1, -1, -1}, {0, 0, 0, 0}, 1},
        {300, {1, 1, 1, -1}, {0, 0, 0, 0}, 1},
        {300, {1, 0, 1, 1}, {0, 0, 0, 0}, 0},
        {300, {1, 0, 1, 1}, {0, 1, 0, 0}, 1},
        {300, {-1, 1, 1, 1}, {1, 0, 0, 0}, 0},
        {302, {1, 1, 1, 1}, {0, 0, 0, 0}, 0},
        {302, {-1, -1, -1, -1}, {0, 0, 0, 0}, 0},
        {302, {1, 1, 0, 1}, {0, 0, 0, 0}, 1},
        {302, {1, 1, 0, 1}, {0, 0, 1, 0}, 0},
        {304, {-1, -1, -1, -1}, {0, 0, 0, 0}, 0},
        {304, {0, 0, 1, -1}, {0, 0, 0, 0}, 1},
        {304, {-1, 0, 0, 0}, {1, 0, 0, 0}, 1},
        {304, {1, 0, 0, 0}, {1, 0, 0, 0}, 0},
        {305, {-1, -1, -1, -1}, {0, 0, 0, 0}, 1},
        {305, {0, 1, 0, 0}, {0, 0, 0, 0}, 0},
        {305, {0, 1, 0, 0}, {0, 1, 0, 0}, 1},
        {306, {-1, -1}, {0, 0}, 0},
        {306, {1, 0}, {0, 0}, 1},
        {306, {1, 1}, {0, 0}, 0},
        {306, {1, 1}, {0, 1}, 1},
        {306, {-1, 1}, {1, 0}, 0},
        {307, {-1}, {0}, 0},
        {307, {0}, {0}, 1},
        {307, {1}, {0}, 0},
        {307, {1}, {1}, 1},
        {307, {-1}, {1}, 1},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " case " << (&c - cases));
        doc.m_listObjects.clear();
        auto& gate = Add(c.nType, 9000);
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            gate.m_bInvert[i] = c.inverted[i];
            if (c.inputs[i] < 0) continue;
            CBlockObj& in = Input(100 + int(i));
            Set(in, c.inputs[i]);
            Wire(gate, int(i), in);
        }
        // The gate is evaluated after its inputs.
        auto objects = doc.m_listObjects.TakeAll();
        std::rotate(objects.begin(), objects.begin() + 1, objects.end());
        doc.m_listObjects.Assign(std::move(objects));
        Scan();
        EXPECT_EQ(gate.OutputValue(), c.nExpected);
    }
}

class EdgeGates : public BlockScanFixture {
protected:
    // A gate of the type with two inputs driven by elements A and B.
    CBlockObj& Gate(int nType) {
        a = &Input(100);
        b = &Input(101);
        CBlockObj& gate = Add(nType, 9000);
        Wire(gate, 0, *a);
        Wire(gate, 1, *b);
        return gate;
    }
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
};

TEST_F(EdgeGates, AndEdgeGivesOneScanWhenAnInputChangeMakesAllInputsOne) {
    CBlockObj& gate = Gate(301);
    // Inputs already 1 when the simulation starts: every input counts as changed.
    Set(*a, 1);
    Set(*b, 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);

    Set(*b, 0);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);
    Scan();
    Set(*b, 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);
}

TEST_F(EdgeGates, NandEdgeGivesOneScanWhenTheAndFalls) {
    CBlockObj& gate = Gate(303);
    Set(*a, 1);
    Set(*b, 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0) << "0 -> 1 of the AND";
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);
    Set(*b, 0);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);
    // Both inputs falling together is one fall of the AND.
    Set(*b, 1);
    Scan();
    Set(*a, 0);
    Set(*b, 0);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 1);
    // A change that keeps the AND at 0 gives nothing.
    Set(*a, 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 0);
}

TEST_F(EdgeGates, EdgeGatesPushTheirOutputIntoLadderContacts) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& gate = Gate(301);
    CBlockObj& contact = PoweredContact(gate, 21001);
    Scan();
    Set(*a, 1);
    Set(*b, 1);
    Scan();
    EXPECT_EQ(gate.OutputValue(), 1);
    EXPECT_EQ(contact.m_nLadderState, 1);
    EXPECT_EQ(contact.OutputValue(), 1);
    EXPECT_EQ(gate.m_bChanged[kFirstOutputSlot], 0);
    Scan();
    EXPECT_EQ(contact.m_nLadderState, 0);

    // A plain AND notifies nothing.
    CBlockObj& plain = Add(300, 9001);
    Wire(plain, 0, *a);
    CBlockObj& other = Add(700, 21002);
    other.m_nOperand = plain.m_nNumber;
    Scan();
    EXPECT_EQ(plain.OutputValue(), 1);
    EXPECT_EQ(other.m_nLadderState, 0);
}

}  // namespace
