// Inputs, outputs, constants and flags in simulation, and their part in
// entering and leaving simulation.
#include "blocks/blockio.h"

#include <gtest/gtest.h>

#include "blocks/blockcounters.h"
#include "blockscanfixture.h"

namespace {

class IoElements : public BlockScanFixture {};

TEST_F(IoElements, OutputCopiesItsSourceAndRefreshesThePanelOnChange) {
    auto& in = Input(100);
    auto& out = Add(605, 600);
    Wire(out, 0, in);
    out.m_bInvert[0] = 1;  // the inversion is not applied by an output
    Scan();
    EXPECT_EQ(out.OutputValue(), 0);
    EXPECT_EQ(services.m_mapOutputRefresh[&out], 0);
    Set(in, 1);
    Scan();
    EXPECT_EQ(out.OutputValue(), 1);
    EXPECT_EQ(services.m_mapOutputRefresh[&out], 1);
    Scan();
    EXPECT_EQ(services.m_mapOutputRefresh[&out], 1);
    // An open input reads 0: the panel hears of it only because the output was 1.
    out.m_nSource[0] = SLOT_OPEN;
    Scan();
    EXPECT_EQ(out.OutputValue(), 0);
    EXPECT_EQ(services.m_mapOutputRefresh[&out], 2);
    Scan();
    EXPECT_EQ(services.m_mapOutputRefresh[&out], 2);
    // A source number that names nothing reads 0 as well.
    out.m_nSource[0] = 4711;
    Scan();
    EXPECT_EQ(out.OutputValue(), 0);
    EXPECT_EQ(out.m_bChanged[0], 0);
}

TEST_F(IoElements, FlagIsTheOrOfItsInputAndOpenConnectorTakesItsInput) {
    auto& in = Input(100);
    auto& flag = Add(607, 1316);
    auto& open = Add(606, 4800);
    Wire(flag, 0, in);
    Wire(open, 0, in);
    Set(in, 1);
    Scan();
    EXPECT_EQ(flag.OutputValue(), 1);
    EXPECT_EQ(open.m_nValue[0], 1);
    EXPECT_EQ(open.OutputValue(), 0);
    Set(in, 0);
    Scan();
    EXPECT_EQ(flag.OutputValue(), 0);
    EXPECT_EQ(open.m_nValue[0], 0);
}

TEST_F(IoElements, InputRefreshesThePanelOnChangeOrNewFrequency) {
    auto& in = Input(100);
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&in], 0);
    Set(in, 1);
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&in], 1);
    EXPECT_EQ(in.m_bChanged[kFirstOutputSlot], 0);
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&in], 1);

    in.m_nPar25 = SIM_INPUT_FREQUENCY;
    in.m_nSimValue = 40;
    Scan();
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&in], 2);
    EXPECT_EQ(static_cast<CBlockIn&>(in).m_nLastShownValue, 40);
}

TEST_F(IoElements, BreakButtonInputStartsOnAndHighStartsAtOne) {
    auto& brk = Input(100);
    brk.m_nPar25 = SIM_INPUT_BREAK;
    auto& key = Add(611, 1300);
    key.m_nPar25 = SIM_INPUT_FREQUENCY;
    key.m_nMinValue = 7;
    auto& high = Add(604, 2900);
    high.m_nValue[kFirstOutputSlot] = 0;
    EnterSimulation();
    EXPECT_EQ(brk.OutputValue(), 1);
    EXPECT_EQ(high.OutputValue(), 1);
    EXPECT_EQ(key.m_nSimValue, 7);
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&brk], 1) << "the first scan shows ON";
}

TEST_F(IoElements, AnalogOutputTakesTheSourceWordAsSigned16Bits) {
    auto& counter = Add(800, 9000);
    counter.m_dCurrent = 40000;
    auto& aq = Add(609, 4230);
    auto& am = Add(610, 4288);
    Wire(aq, 0, counter);
    Wire(am, 0, counter);
    Scan();
    EXPECT_EQ(aq.m_nWordValue, -25536);
    EXPECT_EQ(services.m_mapOutputRefresh[&aq], 1);
    EXPECT_EQ(aq.m_bChanged[0], 0);
    EXPECT_EQ(am.m_nWordValue, -25536);
    EXPECT_EQ(am.m_bChanged[0], 1) << "an analog flag keeps the mark";
    EXPECT_EQ(services.m_mapOutputRefresh[&am], 0);
    Scan();
    EXPECT_EQ(services.m_mapOutputRefresh[&aq], 1);
}

TEST_F(IoElements, AnalogInputPushesNewValuesAndResetsOnLeaving) {
    auto& ai = Add<CBlockAnalogIn>(608, 4000);
    ai.m_nMinValue = 100;
    ai.m_nSimValue = 555;
    ai.m_nWordValue = 42;
    EnterSimulation();
    EXPECT_EQ(ai.m_nSimValue, 100);
    EXPECT_EQ(ai.m_nLastShownValue, 100);
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&ai], 0);
    ai.m_nSimValue = 300;
    Scan();
    EXPECT_EQ(services.m_mapInputRefresh[&ai], 1);
    EXPECT_EQ(ai.m_nLastShownValue, 300);
    LeaveSimulation(ai, view);
    EXPECT_EQ(ai.m_nSimValue, 100);
    EXPECT_EQ(ai.m_nWordValue, 0);
}

TEST_F(IoElements, EnteringAndLeavingSetTheFirstLinkedInputAndClearPins) {
    auto& in = Input(100);
    auto& gate = Add(300, 9000);
    Wire(gate, 2, in);
    EnterSimulation();
    EXPECT_EQ(gate.m_nFirstLinkedInput, 2);
    EXPECT_EQ(in.m_nFirstLinkedInput, -1);
    Set(in, 1);
    Scan();
    gate.m_bRestart1 = 1;
    LeaveSimulation(gate, view);
    EXPECT_EQ(gate.m_nFirstLinkedInput, -1);
    EXPECT_EQ(gate.m_bRestart1, 0);
    EXPECT_EQ(gate.m_nValue, (std::array<int, kPinSlots>{}));
    EXPECT_EQ(gate.m_bChanged, (std::array<int, kPinSlots>{}));
}

}  // namespace
