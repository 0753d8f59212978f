// The type table over every type code, and the factory and class registry
// that build blocks from it.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blocks/blockladder.h"
#include "blocks/blocklogic.h"
#include "blocks/blocktimers.h"
#include "blocks/blocktypetable.h"
#include "blockscanfixture.h"
#include "model/blockfactory.h"
#include "platform/archive.h"

namespace {

// The families whose classes the library registers: all of them.
const std::set<BlockFamily> kBuiltFamilies = {
    BlockFamily::InputOutput,   BlockFamily::Logic,      BlockFamily::Timer,
    BlockFamily::PulseTimer,    BlockFamily::ClockTimer, BlockFamily::Ladder,
    BlockFamily::CounterRelay,  BlockFamily::Analog,     BlockFamily::MessageTextDataLog,
    BlockFamily::Communication, BlockFamily::WordBit,    BlockFamily::Mathematics,
    BlockFamily::Motion};

class BlockTypes : public BlockScanFixture {};

TEST_F(BlockTypes, TableCoversEveryTypeCodeOnceInAscendingOrder) {
    std::set<int> codes;
    for (const BlockTypeInfo& row : AllBlockTypes()) codes.insert(row.nType);
    std::set<int> expected;
    for (int t = 300; t <= 307; ++t) expected.insert(t);
    for (int t = 400; t <= 413; ++t) expected.insert(t);
    for (int t = 600; t <= 611; ++t) expected.insert(t);
    for (int t = 700; t <= 705; ++t) expected.insert(t);
    for (int t = 800; t <= 827; ++t) expected.insert(t);
    for (int t = 830; t <= 856; ++t) expected.insert(t);
    for (int t = 860; t <= 879; ++t) expected.insert(t);
    expected.insert(911);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(AllBlockTypes().size(), expected.size());
    for (int t : {299, 308, 414, 599, 612, 706, 828, 829, 857, 880, 900, 901, 951, 1000})
        EXPECT_EQ(FindBlockType(t), nullptr) << t;
}

// The table agrees with the pin kind table, which was written apart: an input
// marked 55 is a parameter pin, every parameter pin carries a slot code, a
// type without outputs has no output pin, and slot 10 never holds a code.
TEST_F(BlockTypes, SlotCodesAgreeWithThePinKindTable) {
    for (const BlockTypeInfo& row : AllBlockTypes()) {
        SCOPED_TRACE(row.nType);
        std::set<int> codedSlots;
        for (const SlotCodeEntry& e : row.SlotCodes()) {
            EXPECT_NE(e.nSlot, kFirstOutputSlot);
            EXPECT_LT(e.nSlot, kPinSlots);
            EXPECT_TRUE(codedSlots.insert(e.nSlot).second) << "slot " << int(e.nSlot) << " twice";
            if (e.nSlot < row.nInputCount && e.nCode == SLOT_PARAM) {
                EXPECT_EQ(PinKindTable::KindOf(row.nType, e.nSlot), PIN_PARAM);
            }
        }
        for (int i = 0; i < row.nInputCount; ++i)
            if (PinKindTable::KindOf(row.nType, i) == PIN_PARAM) {
                EXPECT_TRUE(codedSlots.count(i)) << "slot " << i;
            }
        if (row.nType != 601 && row.nType != 811) {
            EXPECT_EQ(PinKindTable::KindOf(row.nType, kFirstOutputSlot) != PIN_NONE, row.nOutputCount == 1);
        }
    }
}

TEST_F(BlockTypes, SelectedRowsHoldTheirConstants) {
    struct Case {
        int nType;
        const char* pszClass;
        int nInputs;
        int nOlder;
        int nNewer;
        int nSlotCount;
        uint8_t byMask;
        int nMin;
        int nMax;
        int nLastCodeSlot;  // slot of the last slot code, -1 when none
        int nLastCode;
    };
    const Case cases[] = {
        {300, "CBlockLogic", 4, 12, 12, 0, 0x00, 0, 9999, 4, 53},
        {306, "CBlockLogic", 2, 8, 8, 0, 0x00, 0, 9999, 2, 53},
        {307, "CBlockLogic", 1, 4, 4, 0, 0x00, 0, 9999, -1, 0},
        {400, "CBlockDPR", 2, 8, 8, 0, 0x0F, 0, 99, 2, 53},
        {407, "CBlockRG", 2, 12, 12, 0, 0x06, 0, 99, 4, 53},
        {410, "CBlockWT", 3, 20, 20, 0, 0x06, 0, 99, 9, 56},
        {411, "CBlockYT", 1, 8, 14, 0, 0x06, 0, 99, 5, 53},
        {412, "CBlockAC", 1, 16, 16, 0, 0x0E, 0, 99, 11, 53},
        {413, "CBlockSW", 4, 16, 16, 5, 0x3F, 0, 99, 4, 53},
        {601, "CBlockObj", 4, 0, 0, 0, 0x0F, 0, 9999, -1, 0},
        {608, "CBlockAnalogIn", 0, 0, 0, 0, 0x2F, 0, 1000, -1, 0},
        {702, "CBlockAContact", 1, 0, 0, 0, 0x2F, 0, 9999, -1, 0},
        {800, "CBlockCOUNTER", 4, 24, 24, 6, 0x1F, 0, 999999, 5, 53},
        {801, "CBlockHCOUNTER", 4, 24, 24, 7, 0x1E, 0, 1023, 6, 53},
        {812, "CBlockSREG", 4, 12, 16, 5, 0x04, 0, 9999, 4, 53},
        {814, "CBlockMW", 3, 18, 22, 8, 0x00, 0, 9999, 9, 53},
        {818, "CBlockPI", 4, 28, 28, 14, 0x3F, -20000, 20000, 14, 53},
        {849, "CBlockSMC", 3, 16, 16, 6, 0x0E, 0, 99999999, 5, 53},
        {855, "CBlockUDC", 2, 24, 24, 15, 0x08, 0, 9999, 15, 63},
        {911, "CBlockDataLog", 2, 0, 0, 0, 0x00, 0, 9999, 1, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        const BlockTypeInfo* row = FindBlockType(c.nType);
        ASSERT_TRUE(row);
        EXPECT_STREQ(row->pszClassName, c.pszClass);
        EXPECT_EQ(row->nInputCount, c.nInputs);
        EXPECT_EQ(row->RecordSizeFor(0x1188), c.nOlder);
        EXPECT_EQ(row->RecordSizeFor(0x5188), c.nNewer);
        EXPECT_EQ(row->nSlotCount, c.nSlotCount);
        EXPECT_EQ(row->byCapability, c.byMask);
        EXPECT_EQ(row->nMinValue, c.nMin);
        EXPECT_EQ(row->nMaxValue, c.nMax);
        const auto codes = row->SlotCodes();
        if (c.nLastCodeSlot < 0) {
            EXPECT_TRUE(codes.empty());
        } else {
            ASSERT_FALSE(codes.empty());
            EXPECT_EQ(codes.back().nSlot, c.nLastCodeSlot);
            EXPECT_EQ(codes.back().nCode, c.nLastCode);
        }
    }
    // The size switches with the series byte, from 0x51 on.
    EXPECT_EQ(FindBlockType(411)->RecordSizeFor(0x5100), 14);
    EXPECT_EQ(FindBlockType(411)->RecordSizeFor(0x2188), 8);
}

// Every type code: the factory builds the table's class with the table's
// constants, or nothing for a family without classes yet; a class made by
// name for loading carries the same capability mask.
TEST_F(BlockTypes, FactoryBuildsEveryTypeWithItsConstants) {
    for (const BlockTypeInfo& row : AllBlockTypes()) {
        SCOPED_TRACE(row.nType);
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(row.nType, &view);
        if (row.family == BlockFamily::Base) {
            EXPECT_FALSE(pBlock);
            continue;
        }
        if (!pBlock) {
            EXPECT_FALSE(kBuiltFamilies.count(row.family)) << "no class for a built family";
            continue;
        }
        const CBlockObj& b = *pBlock;
        EXPECT_EQ(b.GetRuntimeClass()->m_strClassName, row.pszClassName);
        EXPECT_EQ(b.GetRuntimeClass()->m_wSchema, 1);
        EXPECT_TRUE(b.GetRuntimeClass()->m_bVersionable);
        EXPECT_EQ(b.m_nType, row.nType);
        EXPECT_EQ(b.m_nInputCount, row.nInputCount);
        EXPECT_EQ(b.m_nOutputCount, row.nOutputCount);
        EXPECT_EQ(b.m_nRecordSize, row.nRecordSizeOlder);
        EXPECT_EQ(b.m_nSlotCount, row.nSlotCount);
        EXPECT_EQ(b.m_byCapability, row.byCapability);
        EXPECT_EQ(b.m_nMinValue, row.nMinValue);
        EXPECT_EQ(b.m_nMaxValue, row.nMaxValue);
        std::set<int> codedSlots;
        for (const SlotCodeEntry& e : row.SlotCodes()) {
            EXPECT_EQ(b.m_nSource[e.nSlot], e.nCode) << "slot " << int(e.nSlot);
            codedSlots.insert(e.nSlot);
        }
        for (int i = 0; i < row.nInputCount; ++i)
            if (!codedSlots.count(i)) {
                EXPECT_EQ(b.m_nSource[i], SLOT_OPEN) << "slot " << i;
            }

        const CRuntimeClass* pClass = CRuntimeClassRegistry::Find(row.pszClassName);
        ASSERT_TRUE(pClass);
        std::unique_ptr<CObject> pLoaded = pClass->CreateObject();
        EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_byCapability, row.byCapability);
    }
}

TEST_F(BlockTypes, EveryBuiltFamilyHasAClassForEachOfItsCodes) {
    for (const BlockTypeInfo& row : AllBlockTypes())
        if (kBuiltFamilies.count(row.family)) {
            EXPECT_TRUE(HasBlockClass(row.nType)) << row.nType;
        }
}

TEST_F(BlockTypes, ModelFactorySizesBlocksAndFallsBackToThePlainBlock) {
    std::unique_ptr<CBlockObj> pAnd = CreateBlockByType(300, &view);
    EXPECT_TRUE(pAnd->IsKindOfClass("CBlockLogic"));
    EXPECT_EQ(pAnd->m_nWidth, 25);
    EXPECT_EQ(pAnd->m_nHeight, 40);
    EXPECT_EQ(CreateBlockByType(306, &view)->m_nHeight, 36);
    for (int t : {601, 811}) {
        std::unique_ptr<CBlockObj> p = CreateBlockByType(t, &view);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, "CBlockObj");
        EXPECT_EQ(p->m_nInputCount, 4);
        EXPECT_EQ(p->m_nWidth, 25);
        EXPECT_EQ(p->m_nHeight, 40);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p->m_nSource[i], SLOT_OPEN);
        EXPECT_FALSE(CreateRegisteredBlock(t, &view));
    }
}

TEST_F(BlockTypes, DerivedClassesKeepTheirParentsConstants) {
    const std::pair<int, int> pairs[] = {{603, 604}, {700, 701}, {703, 704}};
    for (auto [nParent, nChild] : pairs) {
        SCOPED_TRACE(nChild);
        std::unique_ptr<CBlockObj> p = CreateBlockOfType(nParent, &view);
        std::unique_ptr<CBlockObj> c = CreateBlockOfType(nChild, &view);
        EXPECT_EQ(c->m_nType, nChild);
        EXPECT_NE(c->GetRuntimeClass(), p->GetRuntimeClass());
        EXPECT_TRUE(c->GetRuntimeClass()->IsDerivedFrom(p->GetRuntimeClass()));
        EXPECT_EQ(c->m_nInputCount, p->m_nInputCount);
        EXPECT_EQ(c->m_nOutputCount, p->m_nOutputCount);
        EXPECT_EQ(c->m_byCapability, p->m_byCapability);
        EXPECT_EQ(c->m_nSource, p->m_nSource);
    }
    EXPECT_EQ(CreateBlockOfType(604, &view)->OutputValue(), 1);
    EXPECT_EQ(CreateBlockOfType(603, &view)->OutputValue(), 0);
}

TEST_F(BlockTypes, ClassDefaultsOfTheFamilies) {
    auto make = [this](int t) { return CreateBlockOfType(t, &view); };
    for (int t : {302, 303, 305, 307}) EXPECT_EQ(make(t)->m_bInvert[kFirstOutputSlot], 1) << t;
    for (int t : {300, 301, 304, 306}) EXPECT_EQ(make(t)->m_bInvert[kFirstOutputSlot], 0) << t;
    EXPECT_EQ(static_cast<CBlockLogic*>(make(300).get())->m_nLogicFlag, 1);
    for (int t : {400, 401, 402, 403, 404}) {
        std::unique_ptr<CBlockObj> p = make(t);
        auto* time = dynamic_cast<CBlockTime*>(p.get());
        ASSERT_TRUE(time) << t;
        EXPECT_EQ(time->m_nSimState, -1);
        EXPECT_EQ(time->m_nCamOnUnset, (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(time->m_nCamOffUnset, (std::array<int, 3>{1, 1, 1}));
    }
    std::unique_ptr<CBlockObj> hours = make(801);
    EXPECT_EQ(hours->m_nPar0, 1);
    EXPECT_EQ(hours->m_nPar17, 0);
    EXPECT_EQ(make(802)->m_nPar14, 1);
    EXPECT_EQ(make(808)->m_nPar1, 1);
    EXPECT_EQ(make(809)->m_nPar1, 1);
    EXPECT_EQ(make(823)->m_nPar17, 0);
    EXPECT_EQ(make(606)->m_nOutputCount, 0);
    EXPECT_EQ(make(703)->m_nOutputCount, 0);
    EXPECT_EQ(make(705)->m_nOutputCount, 0);
    EXPECT_EQ(make(700)->m_nOutputCount, 1);
}

TEST_F(BlockTypes, LadderDocumentsDropOutputPinsExceptOnContacts) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    EXPECT_EQ(CreateBlockOfType(600, &view)->m_nPinKind[kFirstOutputSlot], PIN_NONE);
    EXPECT_EQ(CreateBlockOfType(400, &view)->m_nPinKind[kFirstOutputSlot], PIN_NONE);
    EXPECT_EQ(CreateBlockOfType(700, &view)->m_nPinKind[kFirstOutputSlot], PIN_BIT);
    EXPECT_EQ(CreateBlockOfType(702, &view)->m_nPinKind[kFirstOutputSlot], PIN_WORD);
}

TEST_F(BlockTypes, NewShiftRegisterTakesTheLowestFreeRegisterOnNewerHardware) {
    doc.m_hardware.wHardwareType = 0x5188;
    int nExpected[] = {0, 1, 2, 3, 0};
    for (int n : nExpected) EXPECT_EQ(Add(812, 9000 + int(doc.m_listObjects.size())).m_nPar23, n);
    doc.m_listObjects.erase(doc.m_listObjects.begin() + 1);  // frees index 1
    EXPECT_EQ(CreateBlockOfType(812, &view)->m_nPar23, 1);

    doc.m_hardware.wHardwareType = 0x1188;
    EXPECT_EQ(CreateBlockOfType(812, &view)->m_nPar23, 0);
}

TEST_F(BlockTypes, RegisteringAClassUnderAnotherClassesCodeFails) {
    EXPECT_THROW(RegisterBlockClass<CBlockLogic>({400}), std::logic_error);
    EXPECT_THROW(RegisterBlockClass<CBlockLogic>({999}), std::logic_error);
    EXPECT_EQ(CreateBlockOfType(400, &view)->GetRuntimeClass()->m_strClassName, "CBlockDPR");
}

TEST_F(BlockTypes, TypeCodeConstructorRefusesACodeOutsideTheTable) {
    EXPECT_THROW(CBlockLogic(999, &view), std::invalid_argument);
    EXPECT_THROW(CBlockDPR(308, &view), std::invalid_argument);
}

TEST_F(BlockTypes, ArchiveKnowsTheIntermediateTimeBase) {
    const CRuntimeClass* pTime = CRuntimeClassRegistry::Find("CBlockTime");
    ASSERT_TRUE(pTime);
    EXPECT_EQ(pTime->m_wSchema, 0);
    EXPECT_FALSE(pTime->m_bVersionable);
    EXPECT_TRUE(CRuntimeClassRegistry::Find("CBlockDPR")->IsDerivedFrom(pTime));
    EXPECT_TRUE(CRuntimeClassRegistry::Find("CPowerBusObj"));
}

}  // namespace
