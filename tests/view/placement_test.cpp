// Placing blocks: the placement rule, the admission checks with their
// messages, the view's factory and the place-mode click.
#include <algorithm>
#include <iterator>
#include <string>

#include "model/powerbusobj.h"
#include "viewopsfixture.h"

namespace {

using Messages = std::vector<std::string>;
const std::string kOutside = "ERROR: Block can not be placed out side of the FBD base";
const std::string kNoResources = "Insufficient Resources to create/paste the blocks.";

class PlacementTest : public ViewOpsTest {};

TEST_F(PlacementTest, ClampIntoBaseTable) {
    // Base (0, 0)-(1000, 800); blocks keep 25 off the left, top and right and
    // 50 off the bottom; a 60 x 20 object keeps (30, 20, 940, 770).
    const QSize size(60, 20);
    struct Case {
        QPoint pt;
        bool bSized;
        bool bInside;
        QPoint ptAfter;
    };
    const Case cases[] = {
        {{500, 400}, false, true, {500, 400}},
        {{0, 0}, false, true, {25, 25}},           // left and top edges are inside
        {{1000, 400}, false, false, {1000, 400}},  // the right edge is outside
        {{500, 800}, false, false, {500, 800}},    // the bottom edge is outside
        {{-1, 400}, false, false, {-1, 400}},
        {{999, 799}, false, true, {975, 750}},
        {{500, 790}, false, true, {500, 750}},  // 10 above the bottom: 50 above it
        {{25, 25}, false, true, {25, 25}},      // on the inner rectangle's corner
        {{10, 400}, false, true, {25, 400}},
        {{980, 10}, false, true, {975, 25}},
        {{500, 400}, true, true, {500, 400}},
        {{0, 0}, true, true, {30, 20}},
        {{999, 799}, true, true, {935, 770}},  // 5 inside the right edge, where the box can move
        {{950, 775}, true, true, {935, 770}},
        {{1000, 0}, true, false, {1000, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pt.x() << "," << k.pt.y() << (k.bSized ? " sized" : ""));
        QPoint pt = k.pt;
        const int nBeeps = ui.nBeeps;
        EXPECT_EQ(ops.ClampIntoBase(pt, k.bSized ? &size : nullptr), k.bInside);
        EXPECT_EQ(pt, k.ptAfter);
        EXPECT_EQ(ui.nBeeps - nBeeps, k.bInside ? 0 : 1);
        EXPECT_EQ(TakeMessages(), k.bInside ? Messages{} : Messages{kOutside});
    }
    // An odd width halves toward zero.
    QPoint pt(0, 100);
    const QSize odd(61, 20);
    ASSERT_TRUE(ops.ClampIntoBase(pt, &odd));
    EXPECT_EQ(pt.x(), 30);
}

TEST_F(PlacementTest, FunctionBlockLimit) {
    for (int i = 0; i < 1023; ++i) {
        auto p = CreateBlockByType(300, nullptr);
        p->m_nRecordSize = 0;
        doc.AddObject(std::move(p));
    }
    ASSERT_EQ(doc.CountFunctionBlocks(), 1023);
    auto p = ops.PlaceBlock(300, {300, 300});
    ASSERT_TRUE(p);
    p->m_nRecordSize = 0;
    doc.AddObject(std::move(p));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(ops.PlaceBlock(300, {300, 300}));
    EXPECT_EQ(TakeMessages(), Messages{"your program has taken 1024 blocks,can't  add new block"});
    EXPECT_EQ(ui.nBeeps, 0);
    // Elements have limits of their own.
    EXPECT_TRUE(ops.PlaceBlock(600, {300, 300}));
}

TEST_F(PlacementTest, MemoryBoundForEachPrecheckCost) {
    struct Case {
        int nType;
        uint16_t wHardware;
        int nCost;
        Messages refusal;  // what a refusal shows
    };
    const Case cases[] = {
        {307, 0x5188, 4, {kNoResources}},
        {306, 0x5188, 8, {kNoResources}},
        {810, 0x5188, 8, {kNoResources, "All available Message Text Blocks are in use!"}},
        {820, 0x5188, 8, {kNoResources, "All available Analog filter Blocks are in use!"}},
        {853, 0x5188, 10, {kNoResources}},
        {300, 0x5188, 12, {kNoResources}},
        {826, 0x5288, 12, {kNoResources}},
        {405, 0x5188, 16, {kNoResources}},
        {813, 0x5188, 18, {kNoResources}},
        {410, 0x5188, 20, {kNoResources, "All available Weekly Timer Blocks are in use!"}},
        {850, 0x5188, 22, {kNoResources}},
        {800, 0x5188, 24, {kNoResources}},
        {818, 0x5188, 28, {kNoResources}},
        {411, 0x1188, 8, {kNoResources}},
        {411, 0x5188, 14, {kNoResources}},
        {812, 0x2188, 12, {kNoResources, "All available Shift Register Blocks are in use!"}},
        {812, 0x6188, 16, {kNoResources, "All available Shift Register Blocks are in use!"}},
        {814, 0x1188, 18, {kNoResources}},
        {814, 0x5288, 22, {kNoResources}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nType);
        doc.m_listObjects.clear();
        doc.m_hardware.wHardwareType = k.wHardware;
        // One function block holds the code bytes in use.
        CBlockObj* pLoad = doc.AddObject(std::make_unique<CBlockObj>(300, 4));
        pLoad->m_nRecordSize = uint16_t(0x6000 - k.nCost);
        EXPECT_FALSE(ops.PlaceBlock(k.nType, {300, 300}));
        EXPECT_EQ(TakeMessages(), k.refusal);
        pLoad->m_nRecordSize = uint16_t(0x6000 - k.nCost - 1);
        EXPECT_TRUE(ops.PlaceBlock(k.nType, {300, 300}));
        EXPECT_EQ(TakeMessages(), Messages{});
    }
    EXPECT_EQ(ui.nBeeps, 0);
}

TEST_F(PlacementTest, CostFreeBlocksPassBelowTheBound) {
    // A rotate block costs nothing in the check: any sum below the bound lets it in.
    CBlockObj* pLoad = doc.AddObject(std::make_unique<CBlockObj>(300, 4));
    pLoad->m_nRecordSize = 0x5FFF;
    EXPECT_TRUE(ops.PlaceBlock(834, {300, 300}));
    EXPECT_TRUE(ops.PlaceBlock(879, {300, 300}));
    pLoad->m_nRecordSize = 0x6000;
    EXPECT_FALSE(ops.PlaceBlock(834, {300, 300}));
    EXPECT_EQ(TakeMessages(), Messages{kNoResources});
}

TEST_F(PlacementTest, ElementLimitsAndTheirMessages) {
    struct Case {
        int nType;
        int nLimit;
        std::string text;
        uint16_t wHardware = 0x5188;
    };
    const Case cases[] = {
        {600, 128, "All available Inputs are in use!"},
        {602, 16, "All available Shifts are in use!", 0x2188},
        {602, 64, "All available Shifts are in use!"},
        {603, 1000, "All available Status-Lows are in use!"},
        {604, 1000, "All available Status-Highs are in use!"},
        {605, 64, "All available Outputs are in use!"},
        {606, 128, "All available Open Connectors are in use!"},
        {607, 512, "All available Flags are in use!"},
        {608, 64, "All available Analog Inputs are in use!"},
        {609, 32, "All available Analog Outputs are in use!"},
        {610, 512, "All available Analog Flags are in use!"},
        {611, 5, "All Available TD Function Keys are in use!"},
        {700, 2560, "All Available Make contacts are in use!"},
        {701, 2560, "All Available Break contacts are in use!"},
        {702, 2560, "All Available Analog contacts are in use!"},
        {703, 768, "All Available Relay Coils/Inverted outputs are in use!"},
        {705, 544, "All available Analog Outputs are in use!"},
        {810, 16, "All available Message Text Blocks are in use!"},
        {812, 1, "All available Shift Register Blocks are in use!", 0x1188},
        {812, 4, "All available Shift Register Blocks are in use!"},
        {820, 8, "All available Analog filter Blocks are in use!"},
        {911, 1, "All available Data Log Block is in use!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nType);
        doc.m_listObjects.clear();
        doc.m_hardware.wHardwareType = k.wHardware;
        Fill(k.nType, k.nLimit - 1);
        if (k.nType == 810)  // the numbers the texts carry
            for (int i = 0; i < k.nLimit - 1; ++i) doc.m_listObjects[size_t(i)]->m_nPar16 = i;
        auto p = ops.PlaceBlock(k.nType, {300, 300});
        ASSERT_TRUE(p);
        EXPECT_EQ(TakeMessages(), Messages{});
        doc.m_listObjects.push_back(std::move(p));
        EXPECT_FALSE(ops.PlaceBlock(k.nType, {300, 300}));
        EXPECT_EQ(TakeMessages(), Messages{k.text});
    }
    // Relay coils and inverted outputs share one limit.
    doc.m_listObjects.clear();
    Fill(703, 400);
    Fill(704, 368);
    EXPECT_FALSE(ops.PlaceBlock(703, {300, 300}));
    EXPECT_FALSE(ops.PlaceBlock(704, {300, 300}));
    EXPECT_EQ(TakeMessages().size(), 2u);
    EXPECT_EQ(ui.nBeeps, 0);
}

TEST_F(PlacementTest, TypesWithoutAPlacedBlock) {
    // The cursor key is always refused; codes without a class place nothing and say nothing.
    EXPECT_FALSE(ops.PlaceBlock(601, {300, 300}));
    EXPECT_EQ(TakeMessages(), Messages{"All available Cursors are in use!"});
    for (int nType : {811, 900, 901, 951, 42, 899, 0}) {
        SCOPED_TRACE(nType);
        EXPECT_FALSE(ops.PlaceBlock(nType, {300, 300}));
        EXPECT_EQ(TakeMessages(), Messages{});
    }
}

TEST_F(PlacementTest, PlacedBlockGeometryAndSeriesSizes) {
    struct Case {
        int nType;
        uint16_t wHardware;
        int nRecordSize;  // 0: the constructor's
    };
    const Case cases[] = {
        {300, 0x5188, 0},  {307, 0x5188, 0},  {411, 0x1188, 8},  {411, 0x5088, 8},  {411, 0x5188, 14},
        {812, 0x2188, 12}, {812, 0x5288, 16}, {814, 0x1188, 18}, {814, 0x6188, 22}, {600, 0x5188, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.nType << " " << std::hex << k.wHardware);
        doc.m_hardware.wHardwareType = k.wHardware;
        auto p = ops.PlaceBlock(k.nType, {200, 150});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->m_nWidth, 25);
        EXPECT_EQ(p->m_nHeight, p->m_nInputCount == 4 ? 40 : 36);
        EXPECT_EQ(p->m_ptPos, QPoint(188, 150));
        EXPECT_EQ(p->m_ptOrigPos, QPoint(188, 150));
        EXPECT_EQ(p->m_nNumber, CreateBlockByType(k.nType, nullptr)->m_nNumber);  // not numbered
        if (k.nRecordSize) {
            EXPECT_EQ(p->m_nRecordSize, k.nRecordSize);
        }
    }
    // Four inputs make a taller block than one.
    EXPECT_EQ(ops.PlaceBlock(300, {200, 150})->m_nHeight, 40);
    EXPECT_EQ(ops.PlaceBlock(307, {200, 150})->m_nHeight, 36);
}

TEST_F(PlacementTest, LadderElementsKeepClearOfThePowerRail) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
    pRail->m_ptPos = QPoint(24, 20);
    pRail->m_nWidth = 4;  // right edge 28
    doc.m_listPowerRail.push_back(std::move(pRail));
    struct Case {
        int xClick;
        int xPlaced;
    };
    // x = click - 12; at most 5 right of the rail's right edge, the element sits 7 right of it.
    const Case cases[] = {{30, 35}, {45, 35}, {46, 34}, {47, 35}, {200, 188}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xClick);
        auto p = ops.PlaceBlock(700, {k.xClick, 100});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->m_ptPos, QPoint(k.xPlaced, 100));
    }
    // A function block diagram has no rail to keep clear of.
    doc.m_nDiagramKind = DIAGRAM_FBD;
    EXPECT_EQ(ops.PlaceBlock(300, {30, 100})->m_ptPos.x(), 18);
}

TEST_F(PlacementTest, MessageTextNumbersComeFromTheDocument) {
    // Placed texts take the lowest number free in the document.
    doc.AddObject(ops.PlaceBlock(810, {200, 200}));
    doc.AddObject(ops.PlaceBlock(810, {300, 200}));
    ASSERT_EQ(doc.m_listObjects.size(), 2u);
    EXPECT_EQ(doc.m_listObjects[0]->m_nPar16, 0);
    EXPECT_EQ(doc.m_listObjects[1]->m_nPar16, 1);
    // A table left full by an earlier edit (a deletion, an undo) does not
    // hand out a number in use or keep the constructor's: the document's texts count.
    for (int i = 0; i < 16; ++i) editor.MsgPriorities().Mark(i);
    doc.m_listObjects.erase(doc.m_listObjects.begin());
    auto p = ops.PlaceBlock(810, {400, 200});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nPar16, 0);
    // A table left empty (a paste) does not give a number twice.
    editor.MsgPriorities().Clear();
    doc.m_listObjects.push_back(std::move(p));
    EXPECT_EQ(ops.PlaceBlock(810, {400, 200})->m_nPar16, 2);
}

TEST_F(PlacementTest, FactoryTableClassByClass) {
    // The type-to-class table: every code with its class, type code stored,
    // and the size of a placed block.
    const std::pair<int, const char*> table[] = {
        {300, "CBlockLogic"},     {301, "CBlockLogic"},      {302, "CBlockLogic"},
        {303, "CBlockLogic"},     {304, "CBlockLogic"},      {305, "CBlockLogic"},
        {306, "CBlockLogic"},     {307, "CBlockLogic"},      {400, "CBlockDPR"},
        {401, "CBlockDDR"},       {402, "CBlockMPLR"},       {403, "CBlockPLR"},
        {404, "CBlockCPG"},       {405, "CBlockRPR"},        {406, "CBlockAPG"},
        {407, "CBlockRG"},        {408, "CBlockSLS"},        {409, "CBlockMFS"},
        {410, "CBlockWT"},        {411, "CBlockYT"},         {412, "CBlockAC"},
        {413, "CBlockSW"},        {600, "CBlockIn"},         {602, "CBlockShift"},
        {603, "CBlockLow"},       {604, "CBlockHigh"},       {605, "CBlockOut"},
        {606, "CBlockOpenX"},     {607, "CBlockFlag"},       {608, "CBlockAnalogIn"},
        {609, "CBlockAnalogOut"}, {610, "CBlockAnalogFlag"}, {611, "CBlockFKey"},
        {700, "CBlockMake"},      {701, "CBlockBreak"},      {702, "CBlockAContact"},
        {703, "CBlockRelayCoil"}, {704, "CBlockInvOut"},     {705, "CBlockAOutLAD"},
        {800, "CBlockCOUNTER"},   {801, "CBlockHCOUNTER"},   {802, "CBlockTHTRG"},
        {803, "CBlockACOMP"},     {804, "CBlockATHTRG"},     {805, "CBlockAAMP"},
        {806, "CBlockAWDOG"},     {807, "CBlockADTRG"},      {808, "CBlockLR"},
        {809, "CBlockPR"},        {810, "CBlockMSGTEXT"},    {812, "CBlockSREG"},
        {813, "CBlockMR"},        {814, "CBlockMW"},         {815, "CBlockAMATH"},
        {816, "CBlockAMUX"},      {817, "CBlockARAMP"},      {818, "CBlockPI"},
        {819, "CBlockPWM"},       {820, "CBlockAFILTER"},    {821, "CBlockMAXMIN"},
        {822, "CBlockAVGVAL"},    {823, "CBlockMATHERR"},    {824, "CBlockWIFIIn"},
        {825, "CBlockWIFIOut"},   {826, "CBlockWIFIAI"},     {827, "CBlockWIFIAOut"},
        {830, "CBlockBoolean"},   {831, "CBlockTDT"},        {832, "CBlockBCD"},
        {833, "CBlockBIN"},       {834, "CBlockROL"},        {835, "CBlockROR"},
        {836, "CBlockSHL"},       {837, "CBlockSHR"},        {838, "CBlockANDM"},
        {839, "CBlockORM"},       {840, "CBlockNOTM"},       {841, "CBlockNANDM"},
        {842, "CBlockNORM"},      {843, "CBlockXORM"},       {844, "CBlockARRMXIV"},
        {845, "CBlockACMXIV"},    {846, "CBlockRAND"},       {847, "CBlockMEM"},
        {848, "CBlockENCODER"},   {849, "CBlockSMC"},        {850, "CBlockSMCE"},
        {851, "CBlockPTO"},       {852, "CBlockPTOE"},       {853, "CBlockSEG"},
        {854, "CBlockWORD2BIT"},  {855, "CBlockUDC"},        {856, "CBlockCRC16"},
        {860, "CBlockODD"},       {861, "CBlockEVEN"},       {862, "CBlockMOD"},
        {863, "CBlockREM"},       {864, "CBlockLOG"},        {865, "CBlockSQRT"},
        {866, "CBlockABS"},       {867, "CBlockGCD"},        {868, "CBlockLCM"},
        {869, "CBlockPOW2"},      {870, "CBlockEXP"},        {871, "CBlockFIX"},
        {872, "CBlockROUND"},     {873, "CBlockSIN"},        {874, "CBlockCOS"},
        {875, "CBlockTAN"},       {876, "CBlockCOT"},        {877, "CBlockSEC"},
        {878, "CBlockCSC"},       {879, "CBlockQUAD"},       {911, "CBlockDataLog"},
    };
    ASSERT_EQ(std::size(table), 114u);
    for (const auto& [nType, pszClass] : table) {
        SCOPED_TRACE(nType);
        const auto p = ops.CreateBlockByType(nType);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, pszClass);
        EXPECT_EQ(p->m_nType, nType);
        EXPECT_EQ(p->m_nWidth, 25);
        EXPECT_EQ(p->m_nHeight, p->m_nInputCount == 4 ? 40 : 36);
    }
    // Every other code of the ranges has no class of its own.
    for (int nType = 0; nType < 1000; ++nType) {
        const bool bInTable = std::any_of(std::begin(table), std::end(table),
                                          [nType](const auto& row) { return row.first == nType; });
        if (bInTable) continue;
        SCOPED_TRACE(nType);
        const auto p = ops.CreateBlockByType(nType);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetRuntimeClass()->m_strClassName, "CBlockObj");
        EXPECT_EQ(p->m_nType, nType);
        EXPECT_EQ(p->m_nInputCount, 4);
        EXPECT_EQ(p->m_nHeight, 40);
    }
}

TEST_F(PlacementTest, FactoryEdgeCases) {
    const auto nor = ops.CreateBlockByType(305);
    EXPECT_EQ(nor->m_nType, 305);
    EXPECT_EQ(ops.CreateBlockByType(307)->m_nHeight, 36);
    // The factory leaves the series to the document: the constructor's size stays.
    doc.m_hardware.wHardwareType = 0x5188;
    const int nConstructed = CreateBlockByType(411, nullptr)->m_nRecordSize;
    EXPECT_EQ(ops.CreateBlockByType(411)->m_nRecordSize, nConstructed);
    EXPECT_EQ(ops.PlaceBlock(411, {300, 300})->m_nRecordSize, 14);
    // Texts appended one after the other take 0 and 1; with every number in
    // the document taken a text keeps its constructor's number.
    doc.AddObject(ops.CreateBlockByType(810));
    doc.AddObject(ops.CreateBlockByType(810));
    EXPECT_EQ(doc.m_listObjects[0]->m_nPar16, 0);
    EXPECT_EQ(doc.m_listObjects[1]->m_nPar16, 1);
    Fill(810, 14);
    for (int i = 2; i < 16; ++i) doc.m_listObjects[size_t(i)]->m_nPar16 = i;
    EXPECT_EQ(ops.CreateBlockByType(810)->m_nPar16, CreateBlockByType(810, nullptr)->m_nPar16);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(editor.MsgPriorities().IsUsed(i));
}

// ---- The place-mode click

class PlaceClickTest : public ViewOpsTest {
protected:
    PlaceClickTest() {
        a = AddBlock(doc, 300, {100, 100});
        b = AddBlock(doc, 300, {300, 100});
        ab = AddLine(doc, a, b);
        editor.m_nEditMode = MODE_PLACE_BLOCK;
        editor.m_nArmedType = 300;
        doc.TakeUndoSnapshot();
    }
    QPoint PinPoint(CBlockObj* p, int nPin) const {
        DiagramRect rc;
        doc.GetObjectPinRect(rc, p, nPin);
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    void Click(QPoint pt) {
        editor.OnLButtonDown(pt, MouseKeys{true, false});
        editor.OnLButtonUp(pt, MouseKeys{});
    }

    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    CConnectLineObj* ab = nullptr;
};

TEST_F(PlaceClickTest, PlacesNumbersAndSnapshotsKeepingTheMode) {
    const int nSnapshots = Snapshots();
    editor.SelectBlock(*a);
    Click({500, 400});
    ASSERT_EQ(doc.m_listObjects.size(), 3u);
    const CBlockObj& placed = *doc.m_listObjects.back();
    EXPECT_EQ(placed.m_nType, 300);
    EXPECT_EQ(placed.m_nNumber, 9002);
    EXPECT_EQ(placed.m_ptPos, QPoint(488, 400));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    EXPECT_EQ(editor.m_nEditMode, MODE_PLACE_BLOCK);
    EXPECT_EQ(editor.m_nArmedType, 300);
    // The next click places the next block; near the edge it is pulled inside.
    Click({5, 795});
    ASSERT_EQ(doc.m_listObjects.size(), 4u);
    EXPECT_EQ(doc.m_listObjects.back()->m_ptPos, QPoint(13, 750));
    EXPECT_EQ(doc.m_listObjects.back()->m_nNumber, 9003);
    EXPECT_EQ(Snapshots(), nSnapshots + 2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlaceClickTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int nType;
        QPoint pt;
        int nModeAfter;
        Messages messages;
        int nBeeps;
    };
    const Case cases[] = {
        {"outside the base", 300, {1000, 400}, MODE_SELECT, {kOutside}, 1},
        {"cursor key", 601, {500, 400}, MODE_PLACE_BLOCK, {"All available Cursors are in use!"}, 0},
        {"memory", 818, {500, 400}, MODE_PLACE_BLOCK, {kNoResources}, 0},
        {"no class", 811, {500, 400}, MODE_PLACE_BLOCK, {}, 0},
    };
    a->m_nRecordSize = 0x6000 - 28;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        editor.m_nEditMode = MODE_PLACE_BLOCK;
        editor.m_nArmedType = k.nType;
        host.bCaptured = true;
        doc.SetModifiedFlag(false);
        const int nSnapshots = Snapshots();
        const int nBeeps = ui.nBeeps;
        editor.OnLButtonDown(k.pt, MouseKeys{true, false});
        EXPECT_EQ(editor.m_nEditMode, k.nModeAfter);
        EXPECT_EQ(TakeMessages(), k.messages);
        EXPECT_EQ(ui.nBeeps - nBeeps, k.nBeeps);
        EXPECT_EQ(doc.m_listObjects.size(), 2u);
        EXPECT_EQ(Snapshots(), nSnapshots);
        EXPECT_FALSE(doc.IsModified());
        if (k.nModeAfter == MODE_SELECT) {
            EXPECT_FALSE(host.bCaptured);
        }
    }
    // A refused text takes no number.
    Fill(810, 16);
    for (int i = 0; i < 16; ++i) doc.m_listObjects[size_t(i) + 2]->m_nPar16 = i;
    editor.MsgPriorities().Clear();
    editor.m_nEditMode = MODE_PLACE_BLOCK;
    editor.m_nArmedType = 810;
    a->m_nRecordSize = 0;
    editor.OnLButtonDown({500, 400}, MouseKeys{true, false});
    EXPECT_EQ(TakeMessages(), Messages{"All available Message Text Blocks are in use!"});
    EXPECT_EQ(doc.m_listObjects.size(), 18u);
}

TEST_F(PlaceClickTest, PressOnAPinStartsAConnection) {
    // An output pin, and an open input, hand over to the connect step.
    for (const QPoint pt : {PinPoint(b, 10), PinPoint(a, 1)}) {
        editor.m_bPinDrag = 0;
        host.bCaptured = false;
        ops.connectSteps.clear();
        editor.OnLButtonDown(pt, MouseKeys{true, false});
        EXPECT_EQ(ops.connectSteps, std::vector<QPoint>{pt});
        EXPECT_EQ(editor.m_bPinDrag, 1);
        EXPECT_TRUE(host.bCaptured);
        EXPECT_EQ(doc.m_listObjects.size(), 2u);
        EXPECT_EQ(editor.m_nEditMode, MODE_PLACE_BLOCK);
    }
    // An input that is driven starts nothing in a function block diagram;
    // neither do a body and a line: nothing is placed.
    ops.connectSteps.clear();
    editor.m_bPinDrag = 0;
    const int nSnapshots = Snapshots();
    for (const QPoint pt : {PinPoint(b, 0), QPoint(110, 120), QPoint(200, ab->m_route.front().y())}) {
        editor.OnLButtonDown(pt, MouseKeys{true, false});
        EXPECT_TRUE(ops.connectSteps.empty());
        EXPECT_EQ(editor.m_bPinDrag, 0);
        EXPECT_EQ(doc.m_listObjects.size(), 2u);
    }
    EXPECT_EQ(Snapshots(), nSnapshots);
    // In a ladder diagram any pin starts one.
    doc.m_nDiagramKind = DIAGRAM_LAD;
    editor.OnLButtonDown(PinPoint(b, 0), MouseKeys{true, false});
    EXPECT_EQ(ops.connectSteps.size(), 1u);
}

TEST_F(PlaceClickTest, ContactsOpenTheirPropertiesAtOnce) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    for (int nType : {700, 701, 702, 703}) {
        SCOPED_TRACE(nType);
        ops.propertiesOpened.clear();
        editor.m_nArmedType = nType;
        const QPoint pt(500 + (nType - 700) * 60, 400);
        editor.OnLButtonDown(pt, MouseKeys{true, false});
        CBlockObj* pPlaced = doc.m_listObjects.back().get();
        ASSERT_EQ(pPlaced->m_nType, nType);
        const bool bOpens = nType == 700 || nType == 702;
        EXPECT_EQ(ops.propertiesOpened,
                  bOpens ? std::vector<CBlockObj*>{pPlaced} : std::vector<CBlockObj*>{});
        EXPECT_EQ(editor.m_pCurBlock, bOpens ? pPlaced : nullptr);
        EXPECT_TRUE(editor.SelectedBlocks().empty());
        editor.OnLButtonUp(pt, MouseKeys{});
    }
}

}  // namespace
