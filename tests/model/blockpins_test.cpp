// Pin kinds, slot set-up, pin geometry and hit tests of the block base class.
#include <gtest/gtest.h>

#include "fakeblocks.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"

namespace {

struct PinRow {
    int nType;
    std::array<int, 4> inputs;
    int nOutput;
};

// A sample of every range of the table.
const PinRow kPinRows[] = {
    {300, {1, 1, 1, 1}, 1}, {306, {1, 1, 0, 0}, 1}, {307, {1, 0, 0, 0}, 1}, {400, {1, 3, 0, 0}, 1},
    {405, {1, 1, 3, 0}, 1}, {410, {3, 3, 3, 0}, 1}, {412, {3, 0, 0, 0}, 1}, {413, {1, 1, 1, 3}, 2},
    {600, {0, 0, 0, 0}, 1}, {606, {1, 0, 0, 0}, 0}, {608, {0, 0, 0, 0}, 2}, {610, {2, 0, 0, 0}, 2},
    {611, {0, 0, 0, 0}, 1}, {700, {1, 0, 0, 0}, 1}, {702, {1, 0, 0, 0}, 2}, {705, {2, 0, 0, 0}, 0},
    {800, {1, 1, 1, 3}, 1}, {803, {2, 2, 3, 0}, 1}, {805, {2, 3, 0, 0}, 2}, {811, {1, 1, 0, 0}, 1},
    {819, {1, 2, 3, 0}, 2}, {827, {1, 2, 3, 0}, 0}, {830, {1, 1, 1, 1}, 1}, {834, {2, 3, 0, 0}, 2},
    {845, {2, 2, 3, 0}, 2}, {853, {1, 2, 0, 0}, 2}, {856, {1, 3, 0, 0}, 2}, {860, {2, 0, 0, 0}, 1},
    {868, {2, 2, 0, 0}, 2}, {879, {1, 2, 3, 0}, 2}, {900, {1, 0, 0, 0}, 0}, {901, {0, 0, 0, 0}, 1},
    {911, {1, 3, 0, 0}, 0},
};

TEST(PinKindTable, RowsOfEveryRange) {
    for (const PinRow& row : kPinRows) {
        SCOPED_TRACE(row.nType);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PinKindTable::KindOf(row.nType, i), row.inputs[i]) << "slot " << i;
        EXPECT_EQ(PinKindTable::KindOf(row.nType, 10), row.nOutput);
        for (int i = 11; i < kPinSlots; ++i) EXPECT_EQ(PinKindTable::KindOf(row.nType, i), 0);
        for (int i = 4; i < 10; ++i) EXPECT_EQ(PinKindTable::KindOf(row.nType, i), 0);
    }
}

TEST(PinKindTable, CodesOutsideTheRangesUseRowZero) {
    for (int nType : {0, 299, -5, 1000, 5000}) {
        EXPECT_EQ(PinKindTable::RowOf(nType), 0) << nType;
        EXPECT_EQ(PinKindTable::KindOf(nType, 3), 1) << nType;
    }
}

TEST(PinKindTable, CodesPastTheTableHaveNoPins) {
    // The power rail and the tops of the ranges point past the 118 rows.
    for (int nType : {951, 999, 510, 599, 900 + 20}) {
        SCOPED_TRACE(nType);
        EXPECT_EQ(PinKindTable::RowOf(nType), -1);
        for (int i = 0; i < kPinSlots; ++i) EXPECT_EQ(PinKindTable::KindOf(nType, i), 0);
    }
    EXPECT_EQ(PinKindTable::RowOf(911), 117);
    EXPECT_EQ(PinKindTable::RowOf(901), 116);
}

TEST(BlockObj, ConstructorSetsSlotsAndDefaults) {
    CBlockObj b(803, 3);
    EXPECT_EQ(b.m_nType, 803);
    EXPECT_EQ(b.m_nInputCount, 3);
    EXPECT_EQ(b.m_nOutputCount, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.m_nSource[i], SLOT_OPEN);
    EXPECT_EQ(b.m_nSource[3], 0);  // record slots are the class constructor's
    EXPECT_EQ(b.m_nSource[10], 0);
    EXPECT_EQ(b.m_nPinKind[0], 2);
    EXPECT_EQ(b.m_nPinKind[2], 3);
    EXPECT_EQ(b.m_nPinKind[10], 1);
    EXPECT_EQ(b.m_nPar4, 1);
    EXPECT_EQ(b.m_nPar5, 2099);
    EXPECT_EQ(b.m_nPar6, 2000);
    EXPECT_EQ(b.m_nPar10, 2);
    EXPECT_EQ(b.m_nPar15, 2);
    EXPECT_EQ(b.m_nPar17, 1);
    EXPECT_EQ(b.m_nPar26, 1);
    EXPECT_EQ(b.m_nPar27, 1);
    EXPECT_EQ(b.m_nRefNumber, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(b.m_byCapability, 0x0F);
    EXPECT_EQ(b.m_nMaxValue, 9999);
    EXPECT_EQ(b.m_nSimMode, 1);
    EXPECT_EQ(b.m_bShowComment, 1);
    EXPECT_EQ(b.m_nFirstLinkedInput, -1);
    EXPECT_EQ(b.m_nReserved1, 1);
    EXPECT_EQ(b.m_nReserved2, 1);
}

TEST(BlockObj, ConstructorTakesTheClockAndTheLadderRuleFromTheView) {
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    ViewContext view;
    view.pDoc = &doc;
    view.stSimNow = {2026, 12, 6, 12, 9, 30, 0, 250};

    CBlockObj input(600, 0, &view);
    EXPECT_EQ(input.m_nPinKind[10], 0);  // no output pin in a ladder diagram
    EXPECT_EQ(input.m_stStart1, view.stSimNow);
    EXPECT_EQ(input.m_stStart2, view.stSimNow);
    for (int nType : {700, 701, 702, 901}) {
        CBlockObj keeps(nType, nType == 901 ? 0 : 1, &view);
        EXPECT_NE(keeps.m_nPinKind[10], 0) << nType;
    }
    CBlockObj gate(300, 4, &view);
    EXPECT_EQ(gate.m_nPinKind[10], 0);
    EXPECT_EQ(gate.m_nPinKind[0], 1);

    doc.m_nDiagramKind = DIAGRAM_FBD;
    CBlockObj fbdInput(600, 0, &view);
    EXPECT_EQ(fbdInput.m_nPinKind[10], 1);
}

TEST(BlockObj, ResetPinKindsAppliesTheLadderRule) {
    CDorvaDoc doc;
    CBlockObj gate(300, 4);
    gate.m_nPinKind = {};
    gate.ResetPinKinds(&doc);
    EXPECT_EQ(gate.m_nPinKind[0], 1);
    EXPECT_EQ(gate.m_nPinKind[10], 1);
    doc.m_nDiagramKind = DIAGRAM_LAD;
    gate.ResetPinKinds(&doc);
    EXPECT_EQ(gate.m_nPinKind[10], 0);
    gate.ResetPinKinds(nullptr);
    EXPECT_EQ(gate.m_nPinKind[10], 1);

    // No outputs: slot 10 is still rewritten, with the table's 0.
    CBlockObj openConnector(606, 1);
    openConnector.m_nOutputCount = 0;
    openConnector.m_nPinKind[10] = 7;
    openConnector.ResetPinKinds(nullptr);
    EXPECT_EQ(openConnector.m_nPinKind[10], 0);
}

TEST(BlockObj, PinRectangles) {
    CBlockObj b(306, 2);
    b.m_ptPos = {100, 50};
    b.m_nWidth = 25;
    b.m_nHeight = 36;
    DiagramRect rc;
    ASSERT_TRUE(b.GetPinRect(rc, 0, 5));
    EXPECT_EQ(rc, (DiagramRect{100 - 9, 50 + 12 - 4, 102, 50 + 12 + 4}));
    ASSERT_TRUE(b.GetPinRect(rc, 1, 5));
    EXPECT_EQ(rc.top, 50 + 24 - 4);
    ASSERT_TRUE(b.GetPinRect(rc, 10, 5));
    EXPECT_EQ(rc, (DiagramRect{123, 50 + 18 - 4, 125 + 7, 50 + 18 + 4}));
    // A small mark: no extent beyond the pin line.
    ASSERT_TRUE(b.GetPinRect(rc, 0, 1));
    EXPECT_EQ(rc, (DiagramRect{98, 50 + 12 - 1, 102, 50 + 12 + 1}));

    CBlockObj three(405, 3);
    EXPECT_FALSE(three.GetPinRect(rc, 5, 5));
    EXPECT_EQ(rc, DiagramRect{});
    CBlockObj noOutputs(606, 1);
    noOutputs.m_nOutputCount = 0;
    EXPECT_FALSE(noOutputs.GetPinRect(rc, 10, 5));
    EXPECT_TRUE(rc.IsEmpty());
}

TEST(BlockObj, HitTest) {
    CBlockObj b(306, 2);
    b.m_ptPos = {100, 50};
    b.m_nWidth = 25;
    b.m_nHeight = 36;
    EXPECT_EQ(b.HitTest({100, 50}), kHitBody);
    EXPECT_EQ(b.HitTest({124, 85}), kHitBody);
    EXPECT_EQ(b.HitTest({92, 62}), 0);
    EXPECT_EQ(b.HitTest({95, 74}), 1);
    EXPECT_EQ(b.HitTest({130, 68}), 10);
    EXPECT_EQ(b.HitTest({90, 62}), -1);
    EXPECT_EQ(b.HitTest({140, 68}), -1);

    // A slot without a pin kind is never hit.
    b.m_nPinKind[10] = 0;
    EXPECT_EQ(b.HitTest({130, 68}), -1);

    CBlockObj noOutputs(606, 1);
    noOutputs.m_ptPos = {0, 0};
    noOutputs.m_nWidth = 25;
    noOutputs.m_nHeight = 36;
    noOutputs.m_nOutputCount = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 25; x < 40; ++x) EXPECT_NE(noOutputs.HitTest({x, y}), 10);
}

TEST(BlockObj, PowerRailBodyIsWidened) {
    CPowerBusObj rail(951);
    rail.m_nWidth = 4;
    rail.m_nHeight = 400;
    EXPECT_EQ(rail.HitTest({rail.m_ptPos.x() - 5, 100}), kHitBody);
    EXPECT_EQ(rail.HitTest({rail.m_ptPos.x() + 8, 100}), kHitBody);
    EXPECT_EQ(rail.HitTest({rail.m_ptPos.x() - 6, 100}), -1);
}

TEST(BlockObj, ClassTestsByName) {
    fake::CBlockBreak contact(701, 1);
    EXPECT_TRUE(contact.IsKindOfClass("CBlockBreak"));
    EXPECT_TRUE(contact.IsKindOfClass("CBlockMake"));
    EXPECT_TRUE(contact.IsKindOfClass("CBlockObj"));
    EXPECT_FALSE(contact.IsKindOfClass("CBlockRelayCoil"));
    CBlockObj plain(601, 4);
    EXPECT_FALSE(plain.IsKindOfClass("CBlockMake"));
}

}  // namespace
