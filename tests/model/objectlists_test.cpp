// Numbering, lookup, hit tests, counts and resource limits of the document's lists.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fakeblocks.h"
#include "model/blockcomment.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/elementroom.h"
#include "model/powerbusobj.h"

namespace {

template <class T>
std::unique_ptr<CBlockObj> Make(int nType, int nInputs = 1) {
    if constexpr (std::is_constructible_v<T, int, int>)
        return std::make_unique<T>(nType, nInputs);
    else
        return std::make_unique<T>(nType);
}

class ObjectLists : public ::testing::Test {
protected:
    CDorvaDoc doc;
};

TEST_F(ObjectLists, InputsSkipTheUpperHalfOfEachGroup) {
    CBlockObj* first = doc.AddObject(Make<fake::CBlockIn>(600, 0));
    EXPECT_EQ(first->m_nNumber, 100);
    EXPECT_EQ(first->m_nOperand, 0);
    EXPECT_TRUE(doc.IsModified());
    for (int i = 1; i < 16; ++i) EXPECT_EQ(doc.AddObject(Make<fake::CBlockIn>(600, 0))->m_nNumber, 100 + i);
    CBlockObj* next = doc.AddObject(Make<fake::CBlockIn>(600, 0));
    EXPECT_EQ(next->m_nNumber, 132);
    EXPECT_EQ(next->m_nOperand, 32);
}

TEST_F(ObjectLists, OutputsUseEightOfEachSixteen) {
    std::vector<int> numbers;
    for (int i = 0; i < 9; ++i) numbers.push_back(doc.AddObject(Make<fake::CBlockOut>(605))->m_nNumber);
    EXPECT_EQ(numbers.front(), 600);
    EXPECT_EQ(numbers[7], 607);
    EXPECT_EQ(numbers[8], 616);
    EXPECT_EQ(doc.m_listObjects.back()->m_nOperand, 16);
}

TEST_F(ObjectLists, NumbersFillGapsPerType) {
    CBlockObj* flag0 = doc.AddObject(Make<fake::CBlockFlag>(607));
    doc.AddObject(Make<fake::CBlockFlag>(607));
    doc.AddObject(Make<fake::CBlockFlag>(607));
    flag0->m_nNumber = 5000;  // index 0 free again
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockFlag>(607))->m_nNumber, 1316);
    // Another type does not count.
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockAnalogFlag>(610))->m_nNumber, 4288);
    EXPECT_EQ(doc.AddObject(Make<CBlockMale>(900))->m_nNumber, 5000);
    EXPECT_EQ(doc.AddObject(Make<CBlockMale>(900))->m_nNumber, 5001);
    EXPECT_EQ(doc.AddObject(Make<CBlockFemale>(901))->m_nNumber, 7000);
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockDataLog>(911))->m_nNumber, 8950);
}

TEST_F(ObjectLists, FunctionBlocksAreNumberedByTheirCount) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(doc.AddObject(Make<CBlockObj>(300, 4))->m_nNumber, 9000 + i);
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockCOUNTER>(800, 4))->m_nNumber, 9005);
    // A plain block for the cursor key is numbered as a function block.
    CBlockObj* cursor = doc.AddObject(Make<CBlockObj>(601, 4));
    EXPECT_EQ(cursor->m_nNumber, 9006);
    EXPECT_EQ(cursor->m_nOperand, 0);
    EXPECT_EQ(doc.AddObject(nullptr), nullptr);
    EXPECT_EQ(doc.CountFunctionBlocks(), 7);
}

TEST_F(ObjectLists, LadderDefaultOperands) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockMake>(700))->m_nOperand, 100);
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockBreak>(701))->m_nOperand, 100);
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockAContact>(702))->m_nOperand, 4000);
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockMake>(700))->m_nNumber, 12001);
    // Other ladder-document elements take their index.
    EXPECT_EQ(doc.AddObject(Make<fake::CBlockFlag>(607))->m_nOperand, 0);

    CBlockObj* coil = doc.AddObject(Make<fake::CBlockRelayCoil>(703));
    EXPECT_EQ(coil->m_nNumber, 21000);
    EXPECT_EQ(coil->m_nOperand, 600);
    CBlockObj* inverted = doc.AddObject(Make<fake::CBlockInvOut>(704));
    EXPECT_EQ(inverted->m_nNumber, 21001);  // one range for both coil types
    EXPECT_EQ(inverted->m_nOperand, 601);

    CBlockObj* analogOut = doc.AddObject(Make<fake::CBlockAOutLAD>(705));
    EXPECT_EQ(analogOut->m_nNumber, 22000);
    EXPECT_EQ(analogOut->m_nOperand, 4230);
}

// A command that appends many elements keeps the numbers in use itself: each
// element gets the number and operand AddObject gives it, over gaps left by
// deletions and numbers written directly, and with elements another step
// appends and marks in between, in both kinds of diagram (coils and ladder
// analog outputs, numbered with their operand pools, fall back to
// AddObject).
TEST(ElementNumbersKept, NumberAsAddObjectDoes) {
    const std::vector<std::pair<int, std::function<std::unique_ptr<CBlockObj>()>>> types = {
        {600, [] { return Make<fake::CBlockIn>(600, 0); }},
        {605, [] { return Make<fake::CBlockOut>(605); }},
        {610, [] { return Make<fake::CBlockAnalogFlag>(610); }},
        {700, [] { return Make<fake::CBlockMake>(700); }},
        {702, [] { return Make<fake::CBlockAContact>(702); }},
        {703, [] { return Make<fake::CBlockRelayCoil>(703); }},
        {705, [] { return Make<fake::CBlockAOutLAD>(705); }},
        {900, [] { return Make<CBlockMale>(900); }},
        {901, [] { return Make<CBlockFemale>(901); }},
    };
    for (int nKind : {DIAGRAM_FBD, DIAGRAM_LAD}) {
        for (const auto& [nType, make] : types) {
            CDorvaDoc byAdd, byKept;
            for (CDorvaDoc* pDoc : {&byAdd, &byKept}) {
                pDoc->m_nDiagramKind = nKind;
                for (int i = 0; i < 12; ++i) pDoc->AddObject(make());
                pDoc->m_listObjects.erase(pDoc->m_listObjects.begin() + 3);
                pDoc->m_listObjects[6]->m_nNumber += 40;
                pDoc->m_listObjects.Reindex();
            }
            ElementNumbers numbers = byKept.ElementNumbersInUse(nType);
            for (int i = 0; i < 20; ++i) {
                const CBlockObj* pAdded = byAdd.AddObject(make());
                const CBlockObj* pKept = byKept.AddElement(make(), numbers);
                ASSERT_EQ(pKept->m_nNumber, pAdded->m_nNumber) << nKind << " " << nType << " " << i;
                ASSERT_EQ(pKept->m_nOperand, pAdded->m_nOperand) << nKind << " " << nType << " " << i;
                if (i % 3 == 1) {
                    byAdd.AddObject(make());
                    numbers.Mark(byKept.AddObject(make())->m_nNumber);
                }
            }
        }
    }
}

TEST_F(ObjectLists, CoilsMoveToFlagsWhenTheOutputsAreUsed) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    for (int i = 0; i < 128; ++i) {
        auto coil = Make<fake::CBlockRelayCoil>(i % 2 ? 704 : 703);
        coil->m_nNumber = 21000 + 2 * i;
        coil->m_nOperand = 600 + i;
        doc.m_listObjects.push_back(std::move(coil));
    }
    CBlockObj* coil = doc.AddObject(Make<fake::CBlockRelayCoil>(703));
    EXPECT_EQ(coil->m_nOperand, 1316);
    EXPECT_EQ(coil->m_nNumber, 21001);

    for (int i = 0; i < 32; ++i) {
        auto out = Make<fake::CBlockAOutLAD>(705);
        out->m_nNumber = 22000 + i;
        out->m_nOperand = 4230 + i;
        doc.m_listObjects.push_back(std::move(out));
    }
    CBlockObj* analogOut = doc.AddObject(Make<fake::CBlockAOutLAD>(705));
    EXPECT_EQ(analogOut->m_nOperand, 4288);
    EXPECT_EQ(analogOut->m_nNumber, 22032);
}

TEST_F(ObjectLists, PastedElements) {
    CBlockObj* placed = doc.AddObject(Make<fake::CBlockIn>(600, 0));
    ASSERT_EQ(placed->m_nNumber, 100);

    auto free = std::make_unique<fake::CBlockIn>(600, 0);
    free->m_nNumber = 140;
    free->m_nOperand = 40;
    free->m_nInputSetting = 3;
    auto* pastedFree = static_cast<fake::CBlockIn*>(doc.PasteObject(std::move(free)));
    EXPECT_EQ(pastedFree->m_nNumber, 140);
    EXPECT_EQ(pastedFree->m_nOperand, 40);
    EXPECT_EQ(pastedFree->m_nInputSetting, 0);

    auto taken = Make<fake::CBlockIn>(600, 0);
    taken->m_nNumber = 100;
    taken->m_nOperand = 0;
    CBlockObj* pastedTaken = doc.PasteObject(std::move(taken));
    EXPECT_EQ(pastedTaken->m_nNumber, 101);
    EXPECT_EQ(pastedTaken->m_nOperand, 1);

    // Function blocks go to the end of the function block numbers.
    auto block = Make<CBlockObj>(300, 4);
    block->m_nNumber = 9000;
    EXPECT_EQ(doc.PasteObject(std::move(block))->m_nNumber, 9000);
    auto second = Make<CBlockObj>(300, 4);
    second->m_nNumber = 9000;
    EXPECT_EQ(doc.PasteObject(std::move(second))->m_nNumber, 9001);
    EXPECT_EQ(doc.PasteObject(nullptr), nullptr);
}

TEST_F(ObjectLists, PastedLadderContactKeepsItsOperand) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    doc.AddObject(Make<fake::CBlockMake>(700));
    auto contact = Make<fake::CBlockMake>(700);
    contact->m_nNumber = 12000;
    contact->m_nOperand = 617;
    CBlockObj* pasted = doc.PasteObject(std::move(contact));
    EXPECT_EQ(pasted->m_nNumber, 12001);
    EXPECT_EQ(pasted->m_nOperand, 617);

    // A coil is renumbered and gets a free operand again.
    doc.AddObject(Make<fake::CBlockRelayCoil>(703));
    auto coil = Make<fake::CBlockRelayCoil>(703);
    coil->m_nNumber = 21000;
    coil->m_nOperand = 600;
    CBlockObj* pastedCoil = doc.PasteObject(std::move(coil));
    EXPECT_EQ(pastedCoil->m_nNumber, 21001);
    EXPECT_EQ(pastedCoil->m_nOperand, 601);
}

TEST_F(ObjectLists, FindByNumberAndOperand) {
    CBlockObj* a = doc.AddObject(Make<CBlockObj>(300, 4));
    CBlockObj* b = doc.AddObject(Make<fake::CBlockFlag>(607));
    EXPECT_EQ(doc.FindObjectByNumber(9000), a);
    EXPECT_EQ(doc.FindObjectByNumber(1316), b);
    EXPECT_EQ(doc.FindObjectByNumber(-1), nullptr);
    EXPECT_EQ(doc.FindObjectByOperand(0, 607), b);
    EXPECT_EQ(doc.FindObjectByOperand(0, 605), nullptr);

    // In a ladder diagram the rail answers number -1 first.
    doc.m_nDiagramKind = DIAGRAM_LAD;
    EXPECT_EQ(doc.FindObjectByNumber(-1), nullptr);
    doc.m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(951));
    auto minusOne = Make<CBlockObj>(300, 4);
    minusOne->m_nNumber = -1;
    doc.m_listObjects.push_back(std::move(minusOne));
    EXPECT_EQ(doc.FindObjectByNumber(-1), doc.m_listPowerRail.front().get());
    doc.m_nDiagramKind = DIAGRAM_FBD;
    EXPECT_EQ(doc.FindObjectByNumber(-1), doc.m_listObjects.back().get());
}

TEST_F(ObjectLists, HitTestsInListOrder) {
    CBlockObj* a = doc.AddObject(Make<CBlockObj>(300, 4));
    a->m_ptPos = {100, 100};
    a->m_nWidth = 25;
    a->m_nHeight = 40;
    CBlockObj* b = doc.AddObject(Make<CBlockObj>(304, 4));
    b->m_ptPos = {110, 100};
    b->m_nWidth = 25;
    b->m_nHeight = 40;
    EXPECT_EQ(doc.HitTestObject(100, 100), a);
    EXPECT_EQ(doc.HitTestObject(115, 120), a);  // first in the list wins
    EXPECT_EQ(doc.HitTestObject(130, 120), b);
    EXPECT_EQ(doc.HitTestObject(135, 120), nullptr);  // right edge is outside
    EXPECT_EQ(doc.HitTestObject(115, 140), nullptr);  // bottom edge is outside
    EXPECT_EQ(doc.HitTestPinArea(92, 120), a);
    EXPECT_EQ(doc.HitTestPinArea(91, 120), a);
    EXPECT_EQ(doc.HitTestPinArea(90, 120), nullptr);
    EXPECT_EQ(doc.HitTestPinArea(143, 120), b);
    EXPECT_EQ(doc.HitTestPinArea(144, 120), nullptr);

    auto comment = std::make_unique<CBlockComment>();
    comment->m_ptPos = {10, 10};
    comment->m_sizeBox = QSize(50, 20);
    CBlockComment* c = doc.AddComment(std::move(comment));
    EXPECT_EQ(doc.HitTestComment(10, 10), c);
    EXPECT_EQ(doc.HitTestComment(59, 29), c);
    EXPECT_EQ(doc.HitTestComment(60, 29), nullptr);
    EXPECT_EQ(doc.AddComment(nullptr), nullptr);

    DiagramRect rc;
    EXPECT_TRUE(doc.GetObjectPinRect(rc, a, 0));
    EXPECT_EQ(rc.left, 100 - 9);
    EXPECT_FALSE(doc.GetObjectPinRect(rc, a, 20));
    EXPECT_FALSE(doc.GetObjectPinRect(rc, a, 5));  // kind 0
    EXPECT_FALSE(doc.GetObjectPinRect(rc, nullptr, 0));
}

TEST_F(ObjectLists, Lines) {
    CBlockObj* a = doc.AddObject(Make<CBlockObj>(300, 4));
    CBlockObj* b = doc.AddObject(Make<CBlockObj>(304, 4));
    CBlockObj* male = doc.AddObject(Make<CBlockMale>(900));

    auto line = std::make_unique<CConnectLineObj>();
    line->m_pSrc = a;
    line->m_nSrcPin = 10;
    line->m_pDst = b;
    line->m_nDstPin = 2;
    line->m_ptStart = {0, 0};
    line->m_ptEnd = {100, 0};
    line->m_route = {{0, 0}, {100, 0}};
    CConnectLineObj* ab = doc.AddLine(std::move(line));
    doc.SetModifiedFlag(false);

    CConnectLineObj drawn;
    drawn.m_pSrc = a;
    drawn.m_nSrcPin = 10;
    drawn.m_bFromSource = 1;
    EXPECT_TRUE(doc.LineExists(&drawn, b, 2));
    EXPECT_FALSE(doc.LineExists(&drawn, b, 1));
    drawn.m_bFromSource = 0;  // the fixed end is the destination end
    drawn.m_pDst = b;
    drawn.m_nDstPin = 2;
    EXPECT_TRUE(doc.LineExists(&drawn, a, 10));
    EXPECT_FALSE(doc.LineExists(&drawn, male, 0));

    EXPECT_EQ(doc.HitTestLine(50, 3), ab);
    EXPECT_EQ(doc.HitTestLine(50, 6), nullptr);

    EXPECT_EQ(doc.FindLineIntoConnector(male), nullptr);
    auto into = std::make_unique<CConnectLineObj>();
    into->m_pSrc = a;
    into->m_pDst = male;
    CConnectLineObj* intoMale = doc.AddLine(std::move(into));
    EXPECT_EQ(doc.FindLineIntoConnector(male), intoMale);
    EXPECT_EQ(doc.FindLineIntoConnector(b), nullptr);  // not a connector
    EXPECT_EQ(doc.FindLineIntoConnector(nullptr), nullptr);

    doc.SetModifiedFlag(false);
    CConnectLineObj stranger;
    EXPECT_EQ(doc.RemoveLine(&stranger), nullptr);
    EXPECT_FALSE(doc.IsModified());
    std::unique_ptr<CConnectLineObj> removed = doc.RemoveLine(ab);
    EXPECT_EQ(removed.get(), ab);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_listLines.size(), 1u);
}

TEST_F(ObjectLists, CountsAndCodeSize) {
    auto add = [&](std::unique_ptr<CBlockObj> p, uint16_t nSize, const QString& strName = {}) {
        p->m_nRecordSize = nSize;
        p->m_strName = strName;
        return doc.AddObject(std::move(p));
    };
    add(Make<CBlockObj>(300, 4), 12, QStringLiteral("A"));
    add(Make<fake::CBlockCOUNTER>(800, 4), 20);
    add(Make<fake::CBlockIn>(600, 0), 100);
    add(Make<CBlockMale>(900), 100);
    add(Make<CBlockFemale>(901), 100);
    add(Make<fake::CBlockDataLog>(911), 100, QStringLiteral("L"));
    EXPECT_EQ(doc.GetCodeSize(), 32);
    EXPECT_EQ(doc.CountNonConnectorObjects(), 4);
    EXPECT_EQ(doc.CountFunctionBlocks(), 2);
    EXPECT_EQ(doc.CountNamedBlocks(), 1);

    const struct {
        int nType;
        int nCategory;
    } categories[] = {{300, 2}, {413, 2}, {414, 0}, {-5, 0},  {599, 0}, {600, 1}, {799, 1},
                      {800, 2}, {899, 2}, {900, 3}, {901, 3}, {902, 0}, {911, 4}, {951, 0}};
    for (const auto& c : categories) EXPECT_EQ(CDorvaDoc::ClassifyTypeCode(c.nType), c.nCategory) << c.nType;
}

TEST_F(ObjectLists, ReferableBlocks) {
    auto counter = Make<fake::CBlockCOUNTER>(800, 4);
    CBlockObj* pCounter = doc.AddObject(std::move(counter));
    auto gate = Make<fake::CBlockLogic>(300, 4);
    gate->m_byCapability = 0x0F;
    doc.AddObject(std::move(gate));
    auto amp = Make<fake::CBlockAAMP>(805, 2);
    doc.AddObject(std::move(amp));
    auto noRef = Make<CBlockObj>(834, 2);
    noRef->m_byCapability = 0x08;
    doc.AddObject(std::move(noRef));

    doc.m_hardware.wHardwareType = 0x5188;
    EXPECT_EQ(doc.CountReferableBlocks(-1), 2);  // counter and amplifier; logic and 834 are not
    EXPECT_EQ(doc.CountReferableBlocks(pCounter->m_nNumber), 1);
    doc.m_hardware.wHardwareType = 0x2188;
    EXPECT_EQ(doc.CountReferableBlocks(-1), 2);
    EXPECT_EQ(doc.CountReferableBlocks(9002), 1);
}

TEST_F(ObjectLists, FixupCodeSizesSwitchesAtTheSeriesByte) {
    for (int nType : {411, 812, 814, 300}) doc.AddObject(Make<CBlockObj>(nType, 1))->m_nRecordSize = 1;
    struct Case {
        uint16_t wHardware;
        std::array<int, 3> sizes;
    };
    const Case cases[] = {{0x1188, {8, 12, 18}},  {0x5000, {8, 12, 18}},  {0x5100, {14, 16, 22}},
                          {0x5187, {14, 16, 22}}, {0x5188, {14, 16, 22}}, {0x6100, {14, 16, 22}}};
    for (const Case& c : cases) {
        doc.m_hardware.wHardwareType = c.wHardware;
        doc.FixupCodeSizes();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.m_listObjects[i]->m_nRecordSize, c.sizes[i]) << c.wHardware;
        EXPECT_EQ(doc.m_listObjects[3]->m_nRecordSize, 1);
    }
}

struct LimitCase {
    int nType;
    std::function<std::unique_ptr<CBlockObj>()> make;
    int nLimitOlder;
    int nLimitNewer;
    const char* pszMessage;
};

TEST(ElementLimits, EveryTypeWithItsMessage) {
    const LimitCase cases[] = {
        {600, [] { return Make<fake::CBlockIn>(600, 0); }, 128, 128, "All available Inputs are in use!"},
        {602, [] { return Make<fake::CBlockShift>(602); }, 16, 64, "All available Shifts are in use!"},
        {603, [] { return Make<fake::CBlockLow>(603); }, 1000, 1000, "All available Status-Lows are in use!"},
        {604, [] { return Make<fake::CBlockHigh>(604); }, 1000, 1000,
         "All available Status-Highs are in use!"},
        {605, [] { return Make<fake::CBlockOut>(605); }, 64, 64, "All available Outputs are in use!"},
        {606, [] { return Make<fake::CBlockOpenX>(606); }, 128, 128,
         "All available Open Connectors are in use!"},
        {607, [] { return Make<fake::CBlockFlag>(607); }, 512, 512, "All available Flags are in use!"},
        {608, [] { return Make<fake::CBlockAnalogIn>(608); }, 64, 64,
         "All available Analog Inputs are in use!"},
        {609, [] { return Make<fake::CBlockAnalogOut>(609); }, 32, 32,
         "All available Analog Outputs are in use!"},
        {610, [] { return Make<fake::CBlockAnalogFlag>(610); }, 512, 512,
         "All available Analog Flags are in use!"},
        {611, [] { return Make<fake::CBlockFKey>(611); }, 5, 5, "All Available TD Function Keys are in use!"},
        {700, [] { return Make<fake::CBlockMake>(700); }, 2560, 2560,
         "All Available Make contacts are in use!"},
        {701, [] { return Make<fake::CBlockBreak>(701); }, 2560, 2560,
         "All Available Break contacts are in use!"},
        {702, [] { return Make<fake::CBlockAContact>(702); }, 2560, 2560,
         "All Available Analog contacts are in use!"},
        {703, [] { return Make<fake::CBlockInvOut>(704); }, 768, 768,
         "All Available Relay Coils/Inverted outputs are in use!"},
        {705, [] { return Make<fake::CBlockAOutLAD>(705); }, 544, 544,
         "All available Analog Outputs are in use!"},
        {810, [] { return Make<fake::CBlockMSGTEXT>(810); }, 16, 16,
         "All available Message Text Blocks are in use!"},
        {812, [] { return Make<fake::CBlockSREG>(812); }, 1, 4,
         "All available Shift Register Blocks are in use!"},
        {820, [] { return Make<fake::CBlockAFILTER>(820); }, 8, 8,
         "All available Analog filter Blocks are in use!"},
        {900, [] { return Make<CBlockMale>(900); }, 1900, 1900, ""},
        {901, [] { return Make<CBlockFemale>(901); }, 1900, 1900, ""},
        {911, [] { return Make<fake::CBlockDataLog>(911); }, 1, 1, "All available Data Log Block is in use!"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.nType);
        EXPECT_EQ(CDorvaDoc::CanAddElementMessage(c.nType), QString::fromUtf8(c.pszMessage));
        for (uint16_t wHardware : {uint16_t(0x2188), uint16_t(0x5188)}) {
            CDorvaDoc doc;
            doc.m_hardware.wHardwareType = wHardware;
            const int nLimit = wHardware >= 0x5100 ? c.nLimitNewer : c.nLimitOlder;
            // The room left is the most a paste is accepted with.
            EXPECT_EQ(ElementRoom(doc, c.nType), nLimit);
            for (int i = 0; i < nLimit - 1; ++i) doc.m_listObjects.push_back(c.make());
            EXPECT_TRUE(doc.CanAddElement(c.nType, nullptr));
            EXPECT_EQ(ElementRoom(doc, c.nType), 1);
            ElementQuota quota{c.nType, 1, {}};
            EXPECT_TRUE(doc.CanAddElement(c.nType, &quota));
            quota.nCount = 2;
            EXPECT_FALSE(doc.CanAddElement(c.nType, &quota));
            doc.m_listObjects.push_back(c.make());
            EXPECT_FALSE(doc.CanAddElement(c.nType, nullptr));
            EXPECT_EQ(ElementRoom(doc, c.nType), 0);
            doc.m_listObjects.push_back(c.make());
            EXPECT_EQ(ElementRoom(doc, c.nType), 0);
        }
    }
}

TEST(ElementLimits, ClassesCountedPerRow) {
    CDorvaDoc doc;
    // Highs are not lows for 603; breaks are not makes for 700; coils of both kinds count together.
    for (int i = 0; i < 1000; ++i) doc.m_listObjects.push_back(Make<fake::CBlockHigh>(604));
    for (int i = 0; i < 2560; ++i) doc.m_listObjects.push_back(Make<fake::CBlockBreak>(701));
    for (int i = 0; i < 384; ++i) {
        doc.m_listObjects.push_back(Make<fake::CBlockRelayCoil>(703));
        doc.m_listObjects.push_back(Make<fake::CBlockInvOut>(704));
    }
    EXPECT_TRUE(doc.CanAddElement(603, nullptr));
    EXPECT_FALSE(doc.CanAddElement(604, nullptr));
    EXPECT_TRUE(doc.CanAddElement(700, nullptr));
    EXPECT_FALSE(doc.CanAddElement(701, nullptr));
    EXPECT_FALSE(doc.CanAddElement(703, nullptr));
    EXPECT_FALSE(doc.CanAddElement(704, nullptr));
    for (int nType : {601, 300, 811, 951, 0}) EXPECT_FALSE(doc.CanAddElement(nType, nullptr)) << nType;
}

TEST(ElementLimits, QuotaPoolCounts) {
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    const int coilOperands[] = {600, 727, 1316, 1400, 1827, 4800};
    for (int nOperand : coilOperands) {
        auto coil = Make<fake::CBlockRelayCoil>(703);
        coil->m_nOperand = nOperand;
        doc.m_listObjects.push_back(std::move(coil));
    }
    for (int nOperand : {4230, 4288, 4300}) {
        auto out = Make<fake::CBlockAOutLAD>(705);
        out->m_nOperand = nOperand;
        doc.m_listObjects.push_back(std::move(out));
    }
    ElementQuota coils{703, 1000, {9, 9, 9}};
    EXPECT_FALSE(doc.CanAddElement(703, &coils));  // filled in even when the answer is no
    EXPECT_EQ(coils.nPoolCount, (std::array<int, 3>{2, 3, 1}));
    ElementQuota outputs{705, 1, {9, 9, 9}};
    EXPECT_TRUE(doc.CanAddElement(705, &outputs));
    EXPECT_EQ(outputs.nPoolCount, (std::array<int, 3>{1, 2, 9}));
}

}  // namespace
