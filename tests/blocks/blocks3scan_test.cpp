// Every type code of the motion, communication, clock and pulse timer,
// message-text and data-log families: built by the factory, simulated with
// toggling inputs in both diagram kinds through the whole simulation life
// cycle, then saved and loaded to the same bytes.
#include "blocks3fixture.h"

namespace {

constexpr int kTypes[] = {405, 406, 407, 408, 409, 410, 411, 412, 413, 810, 813, 814, 824,
                          825, 826, 827, 847, 848, 849, 850, 851, 852, 853, 854, 855, 911};

class Blocks3ScanTest : public Blocks3Fixture, public testing::WithParamInterface<int> {};

TEST_P(Blocks3ScanTest, ScansHeadlessAndRoundTrips) {
    doc.m_nDiagramKind = GetParam();
    view.pServices = nullptr;
    auto& a = Input(100);
    auto& b = Input(101);
    std::vector<CBlockObj*> blocks;
    int nNumber = 9001;
    for (int nType : kTypes) {
        CBlockObj& block = Add(nType, nNumber++);
        for (int i = 0; i < block.m_nInputCount; ++i)
            if (block.m_nSource[size_t(i)] == SLOT_OPEN) Wire(block, i, i % 2 ? b : a);
        blocks.push_back(&block);
    }
    EnterSimulation();
    for (int t = 0; t < 400; ++t) {
        Set(a, (t / 3) % 2);
        Set(b, (t / 7) % 2);
        Tick();
    }
    for (CBlockObj* block : blocks) {
        ResetBlockState(*block, view);
        LeaveSimulation(*block, view);
        EXPECT_EQ(block->OutputValue(), 0) << block->m_nType;
        QByteArray bytes;
        auto loaded = RoundTrip(*block, &bytes);
        ASSERT_TRUE(loaded) << block->m_nType;
        EXPECT_EQ(Bytes(*loaded), bytes) << block->m_nType;
        EXPECT_EQ(loaded->GetRuntimeClass(), block->GetRuntimeClass()) << block->m_nType;
    }
}

INSTANTIATE_TEST_SUITE_P(DiagramKinds, Blocks3ScanTest, testing::Values(DIAGRAM_FBD, DIAGRAM_LAD));

}  // namespace
