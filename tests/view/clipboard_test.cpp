// Copy, Cut and Paste of diagram objects: the archive on the clipboard, the
// completion of connector pairs, the compatibility and limit checks, the
// adaptation and numbering of pasted blocks, the reconnection of their
// lines, the placement and page growth, refusals and bad clipboard data.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "app/scripteduiservices.h"
#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "blocks/pastedreference.h"
#include "memoryclipboard.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/nametables.h"
#include "model/powerbusobj.h"
#include "model/undostore.h"
#include "model/widget.h"
#include "otherscreenprojects.h"
#include "platform/archive.h"
#include "platform/commandids.h"
#include "view/clipsourcerecord.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

namespace {

constexpr uint16_t kNewer = 0x5188;
constexpr uint16_t kOlder = 0x2188;

// A window that counts its scroll-size updates.
class Host : public FakeViewHost {
public:
    void UpdateScrollSizes() override { ++nScrollSizeUpdates; }
    int nScrollSizeUpdates = 0;
};

// One project with its headless view on the shared clipboard.
struct Project {
    Project(MemoryClipboard& clip, int nKind, uint16_t wHardware, uint16_t wVersion = 1)
        : editor(doc, host), ops(editor, host, ui) {
        doc.m_nDiagramKind = nKind;
        doc.m_hardware.wHardwareType = wHardware;
        doc.m_hardware.wVersion = wVersion;
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        if (nKind == DIAGRAM_LAD) {
            auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
            pRail->m_nWidth = 4;
            pRail->m_nHeight = 796;
            doc.m_listPowerRail.push_back(std::move(pRail));
        }
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
        ops.SetDiagramClipboard(&clip);
    }

    CBlockObj* Place(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p;
        const ViewContext ctx = editor.MakeContext();
        if (nType == kTypeConnectorMale)
            p = std::make_unique<CBlockMale>(nType, &ctx);
        else if (nType == kTypeConnectorFemale)
            p = std::make_unique<CBlockFemale>(nType, &ctx);
        else
            p = ops.CreateBlockByType(nType);
        if (nType == kTypeConnectorMale || nType == kTypeConnectorFemale) {
            p->m_nWidth = 15;
            p->m_nHeight = 10;
        }
        p->m_ptPos = pt;
        return doc.AddObject(std::move(p));
    }
    CBlockObj* Rail() const { return doc.m_listPowerRail.front().get(); }

    // A line from pin nA of a to pin nB of b on the four-point route, with the pin links.
    CConnectLineObj* Wire(CBlockObj* a, int nA, CBlockObj* b, int nB) {
        auto p = std::make_unique<CConnectLineObj>();
        DiagramRect ra, rb;
        doc.GetObjectPinRect(ra, a, nA);
        doc.GetObjectPinRect(rb, b, nB);
        const QPoint s((ra.left + ra.right) / 2, (ra.top + ra.bottom) / 2);
        const QPoint e((rb.left + rb.right) / 2, (rb.top + rb.bottom) / 2);
        p->m_ptStart = s;
        p->m_ptEnd = e;
        p->m_route = {s, QPoint(s.x(), e.y()), e};
        p->m_pSrc = a;
        p->m_pDst = b;
        p->m_nSrcNumber = a->m_nNumber;
        p->m_nDstNumber = b->m_nNumber;
        p->m_nSrcPin = nA;
        p->m_nDstPin = nB;
        a->m_nSource[size_t(nA)] = b->m_nNumber;
        b->m_nSource[size_t(nB)] = a->m_nNumber;
        return doc.AddLine(std::move(p));
    }

    void Select(std::initializer_list<CBlockObj*> blocks,
                std::initializer_list<CConnectLineObj*> lines = {}) {
        editor.DeselectAll();
        for (CBlockObj* p : blocks) editor.SelectBlock(*p);
        for (CConnectLineObj* p : lines) editor.SelectLine(*p);
    }
    void SelectAll() {
        editor.DeselectAll();
        for (const auto& p : doc.m_listObjects) editor.SelectBlock(*p);
        for (const auto& p : doc.m_listLines) editor.SelectLine(*p);
        for (const auto& p : doc.m_listComments) editor.SelectComment(*p);
    }
    QString LastMessage() const { return ui.messages.empty() ? QString() : ui.messages.back().strText; }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    CDorvaDoc doc{nullptr};
    Host host;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
};

class ClipboardTest : public ::testing::Test {
protected:
    ClipboardTest() {
        TestApplication();
        RegisterBlockLibrary();
        BuildBlockNameTable(false);
    }
    // The clipboard holds one block copied from a function block diagram.
    void CopyOneBlock() {
        Project src(clip, DIAGRAM_FBD, kNewer);
        src.Place(300, {100, 100});
        src.SelectAll();
        src.ops.OnEditCopy();
    }
    MemoryClipboard clip;
};

// A paste that is refused changes no byte of the target and keeps its selection.
void ExpectRefused(Project& target, const QString& strText) {
    const QByteArray before = target.doc.StoreFileBytes();
    const std::vector<CBlockObj*> selection = target.editor.SelectedBlocks();
    const int nSnapshots = target.Snapshots();
    target.ui.messages.clear();
    target.ops.OnEditPaste();
    ASSERT_FALSE(target.ui.messages.empty());
    EXPECT_EQ(target.LastMessage(), strText);
    EXPECT_EQ(target.doc.StoreFileBytes(), before);
    EXPECT_EQ(target.editor.SelectedBlocks(), selection);
    EXPECT_EQ(target.Snapshots(), nSnapshots);
}

uint16_t U16(const QByteArray& b, qsizetype i) { return uint16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)); }

}  // namespace

TEST_F(ClipboardTest, ArchiveHoldsThreeObjectListsInTheFrameworkLayout) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {200, 100});
    AddComment(src.doc, {300, 300}, {60, 20});
    src.SelectAll();
    src.ops.OnEditCopy();
    ASSERT_TRUE(clip.data);
    const QByteArray bytes = clip.data->archive;

    // The record of one block as its class writes it.
    CArchive one;
    one.WriteObject(a);
    const QByteArray className = QByteArray::fromStdString(a->GetRuntimeClass()->m_strClassName);
    const qsizetype nHeader = 6 + className.size();
    const qsizetype nRecord = one.Buffer().size() - nHeader;

    // Blocks: count 2; the first names its class (tag, schema 1, name), the
    // second refers to class index 1.
    qsizetype i = 0;
    EXPECT_EQ(U16(bytes, i), 2);
    EXPECT_EQ(U16(bytes, i + 2), 0xFFFF);
    EXPECT_EQ(U16(bytes, i + 4), 1);
    EXPECT_EQ(U16(bytes, i + 6), className.size());
    EXPECT_EQ(bytes.mid(i + 8, className.size()), className);
    i += 2 + nHeader + nRecord;
    EXPECT_EQ(U16(bytes, i), 0x8001);
    EXPECT_EQ(bytes.mid(i + 2, nRecord).size(), nRecord);
    i += 2 + nRecord;
    // Lines: none. Comments: one, a class not seen yet.
    EXPECT_EQ(U16(bytes, i), 0);
    i += 2;
    EXPECT_EQ(U16(bytes, i), 1);
    EXPECT_EQ(U16(bytes, i + 2), 0xFFFF);
    EXPECT_EQ(U16(bytes, i + 4), 1);
    EXPECT_EQ(U16(bytes, i + 6), 13);
    EXPECT_EQ(bytes.mid(i + 8, 13), QByteArray("CBlockComment"));
    (void)b;

    // Copy neither snapshots nor changes the document.
    EXPECT_EQ(src.Snapshots(), 0);
}

TEST_F(ClipboardTest, ConnectorPairsTravelWholeOrNotAtAll) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {600, 100});
    CBlockObj* male = src.Place(kTypeConnectorMale, {200, 100});
    CBlockObj* female = src.Place(kTypeConnectorFemale, {500, 100});
    male->m_nNumber = 5000;
    female->m_nNumber = 7000;
    CConnectLineObj* into = src.Wire(a, 10, male, 0);
    CConnectLineObj* beyond = src.Wire(b, 0, female, 10);

    // Both ends selected: the partner and both lines come along, from the
    // connector's side and from a line's side.
    src.Select({a, b, male});
    src.ops.OnEditCopy();
    EXPECT_TRUE(src.editor.IsBlockSelected(female));
    EXPECT_TRUE(src.editor.IsLineSelected(into));
    EXPECT_TRUE(src.editor.IsLineSelected(beyond));
    src.Select({a, b}, {beyond});
    src.ops.OnEditCopy();
    EXPECT_TRUE(src.editor.IsBlockSelected(male));
    EXPECT_TRUE(src.editor.IsBlockSelected(female));
    EXPECT_TRUE(src.editor.IsLineSelected(into));

    // One end not selected: the connector and the line into it stay behind.
    src.Select({a, male}, {into});
    src.ops.OnEditCopy();
    EXPECT_FALSE(src.editor.IsBlockSelected(male));
    EXPECT_FALSE(male->m_bSelected);
    EXPECT_FALSE(src.editor.IsLineSelected(into));
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 1u);
    EXPECT_EQ(dst.doc.m_listObjects[0]->m_nType, 300);
    EXPECT_TRUE(dst.doc.m_listLines.empty());
}

// A pasted pair shares one pair number that neither half of a connector
// already in the target uses: the target's half pairs (a Male 5000 and a
// Female 7001 without partners) pair with nothing pasted.
TEST_F(ClipboardTest, APastedPairTakesANumberFreeForBothHalves) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {600, 100});
    src.ops.SeparateConnection(*src.Wire(a, 10, b, 0));
    ASSERT_EQ(src.doc.m_listObjects.size(), 4u);
    src.SelectAll();
    src.ops.OnEditCopy();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.Place(kTypeConnectorMale, {100, 600});
    dst.Place(kTypeConnectorFemale, {300, 600})->m_nNumber = 7001;
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 6u);
    std::vector<int> pastedConnectors;
    for (size_t k = 2; k < 6; ++k)
        if (dst.doc.m_listObjects[k]->m_nType >= kTypeConnectorMale)
            pastedConnectors.push_back(dst.doc.m_listObjects[k]->m_nNumber);
    std::sort(pastedConnectors.begin(), pastedConnectors.end());
    EXPECT_EQ(pastedConnectors, (std::vector<int>{5002, 7002}));
}

TEST_F(ClipboardTest, LinesBetweenPastedBlocksAreRebuiltOnTheFourPointRoute) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {300, 160});
    CBlockObj* c = src.Place(300, {500, 100});
    src.Wire(a, 10, b, 1);
    src.Wire(b, 10, c, 0);
    src.Select({a, b});
    for (const auto& p : src.doc.m_listLines) src.editor.SelectLine(*p);
    src.ops.OnEditCopy();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.Place(300, {50, 500});
    dst.editor.m_ptLastDown = QPoint(400, 300);
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 3u);
    CBlockObj* pa = dst.doc.m_listObjects[1].get();
    CBlockObj* pb = dst.doc.m_listObjects[2].get();
    EXPECT_EQ(pa->m_nNumber, 9001);
    EXPECT_EQ(pb->m_nNumber, 9002);
    // The corner of the pasted objects went to the click.
    EXPECT_EQ(pa->m_ptPos.y() - 100 + 160, pb->m_ptPos.y());
    // Only the line between the two pasted blocks survives, linked both ways.
    ASSERT_EQ(dst.doc.m_listLines.size(), 1u);
    const CConnectLineObj& line = *dst.doc.m_listLines[0];
    EXPECT_EQ(line.m_pSrc, pa);
    EXPECT_EQ(line.m_pDst, pb);
    EXPECT_EQ(line.m_nSrcNumber, 9001);
    EXPECT_EQ(line.m_nDstNumber, 9002);
    EXPECT_EQ(pb->m_nSource[1], 9001);
    EXPECT_EQ(pa->m_nSource[10], 9002);
    EXPECT_EQ(pb->m_nSource[10], 0);  // its line to c stayed behind
    DiagramRect rs, rd;
    dst.doc.GetObjectPinRect(rs, pa, 10);
    dst.doc.GetObjectPinRect(rd, pb, 1);
    const QPoint s((rs.left + rs.right) / 2, (rs.top + rs.bottom) / 2);
    const QPoint e((rd.left + rd.right) / 2, (rd.top + rd.bottom) / 2);
    const int xMid = (s.x() + e.x()) / 2;
    EXPECT_EQ(line.m_route, (std::vector<QPoint>{s, {xMid, s.y()}, {xMid, e.y()}, e}));
    // Everything pasted is selected, nothing else; one snapshot, modified.
    EXPECT_EQ(dst.editor.SelectedBlocks(), (std::vector<CBlockObj*>{pa, pb}));
    EXPECT_EQ(dst.editor.SelectedLines().size(), 1u);
    EXPECT_FALSE(dst.doc.m_listObjects[0]->m_bSelected);
    EXPECT_EQ(dst.Snapshots(), 1);
    EXPECT_TRUE(dst.doc.IsModified());

    // The corner (the smaller of the blocks' and route points' positions) lies at the click.
    int xMin = std::min(pa->m_ptPos.x(), pb->m_ptPos.x());
    int yMin = std::min(pa->m_ptPos.y(), pb->m_ptPos.y());
    for (const QPoint& pt : line.m_route) {
        xMin = std::min(xMin, pt.x());
        yMin = std::min(yMin, pt.y());
    }
    EXPECT_EQ(QPoint(xMin, yMin), QPoint(400, 300));
}

TEST_F(ClipboardTest, UndoTakesAPasteBack) {
    CopyOneBlock();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.doc.TakeUndoSnapshot();
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 1u);
    dst.editor.ForgetDocumentObjects();
    ASSERT_TRUE(dst.doc.UndoStore().Undo());
    EXPECT_TRUE(dst.doc.m_listObjects.empty());
}

TEST_F(ClipboardTest, LinesNotJoiningAnOutputToAnInputOfPastedBlocksAreDropped) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {300, 100});
    src.Wire(a, 0, b, 1);  // input to input
    src.SelectAll();
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.ops.OnEditPaste();
    EXPECT_EQ(dst.doc.m_listObjects.size(), 2u);
    EXPECT_TRUE(dst.doc.m_listLines.empty());
    for (const auto& p : dst.doc.m_listObjects) {
        EXPECT_EQ(p->m_nSource[0], SLOT_OPEN);
        EXPECT_EQ(p->m_nSource[1], SLOT_OPEN);
    }
}

TEST_F(ClipboardTest, WithoutAClickThePastedObjectsStayWhereTheyWereCopied) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    src.Place(300, {120, 140});
    AddComment(src.doc, {400, 90}, {60, 20});
    src.SelectAll();
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 1u);
    EXPECT_EQ(dst.doc.m_listObjects[0]->m_ptPos, QPoint(120, 140));
    ASSERT_EQ(dst.doc.m_listComments.size(), 1u);
    EXPECT_EQ(dst.doc.m_listComments[0]->m_ptPos, QPoint(400, 90));
    EXPECT_EQ(dst.editor.m_ptLast, QPoint(120, 90));
}

TEST_F(ClipboardTest, IoNumbersAreKeptWhenFreeAndFunctionBlocksNumberedOn) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* in = src.Place(600, {100, 100});
    in->m_nNumber = 103;
    in->m_nOperand = 3;
    src.Place(300, {200, 100});
    src.SelectAll();
    src.ops.OnEditCopy();

    Project free(clip, DIAGRAM_FBD, kNewer);
    free.ops.OnEditPaste();
    ASSERT_EQ(free.doc.m_listObjects.size(), 2u);
    EXPECT_EQ(free.doc.m_listObjects[0]->m_nNumber, 103);
    EXPECT_EQ(free.doc.m_listObjects[1]->m_nNumber, 9000);

    Project taken(clip, DIAGRAM_FBD, kNewer);
    taken.Place(300, {500, 500});
    taken.Place(300, {600, 500});
    CBlockObj* own = taken.Place(600, {700, 500});
    own->m_nNumber = 103;
    taken.ops.OnEditPaste();
    ASSERT_EQ(taken.doc.m_listObjects.size(), 5u);
    EXPECT_EQ(taken.doc.m_listObjects[3]->m_nNumber, 100);  // the lowest free input
    EXPECT_EQ(taken.doc.m_listObjects[4]->m_nNumber, 9002);
}

TEST_F(ClipboardTest, MessageTextAndShiftRegisterTakeFreeNumbers) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* text = src.Place(CBlockMSGTEXT::kType, {100, 100});
    CBlockObj* reg = src.Place(812, {300, 100});
    ASSERT_EQ(text->m_nPar16, 0);
    ASSERT_EQ(reg->m_nPar23, 0);
    src.SelectAll();
    src.ops.OnEditCopy();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.Place(CBlockMSGTEXT::kType, {100, 400});
    dst.Place(812, {300, 400});
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 4u);
    EXPECT_EQ(dst.doc.m_listObjects[2]->m_nPar16, 1);
    EXPECT_EQ(dst.doc.m_listObjects[3]->m_nPar23, 1);

    // Without a clash the number stays.
    Project empty(clip, DIAGRAM_FBD, kNewer);
    empty.ops.OnEditPaste();
    EXPECT_EQ(empty.doc.m_listObjects[0]->m_nPar16, 0);
}

TEST_F(ClipboardTest, MessageTextsLoseWideCharactersWhenTheCharacterSetDiffers) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    src.doc.m_nCharSet1 = 1;
    auto* text = static_cast<CBlockMSGTEXT*>(src.Place(CBlockMSGTEXT::kType, {100, 100}));
    text->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("A");
    text->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 2))] = QString(QChar(0x4E2D));
    text->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(2, 3))] = QString(QChar(0x4E2D));
    src.SelectAll();
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.ops.OnEditPaste();
    const auto* pasted = dynamic_cast<CBlockMSGTEXT*>(dst.doc.m_listObjects.at(0).get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))], QStringLiteral("A"));
    EXPECT_TRUE(pasted->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 2))].isEmpty());
    // Line group 2 has the same character set in both projects.
    EXPECT_EQ(pasted->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(2, 3))], QString(QChar(0x4E2D)));
}

TEST_F(ClipboardTest, ReferencesAreDroppedWithTheValuesOfTheirClass) {
    struct Row {
        int nType;
        int k;
        int CBlockObj::*pField;
        int nExpected;
    };
    const Row rows[] = {
        {400, 0, &CBlockObj::m_nPar9, 0},   {400, 0, &CBlockObj::m_nPar10, 2},
        {406, 1, &CBlockObj::m_nPar14, 0},  {406, 1, &CBlockObj::m_nPar15, 2},
        {800, 1, &CBlockObj::m_nPar14, 0},  {844, 1, &CBlockObj::m_nPar14, 1},
        {848, 1, &CBlockObj::m_nPar14, 1},  {801, 0, &CBlockObj::m_nPar8, 0},
        {834, 0, &CBlockObj::m_nPar9, 1},   {862, 0, &CBlockObj::m_nPar9, 0},
        {849, 1, &CBlockObj::m_nPar14, 20}, {851, 0, &CBlockObj::m_nPar19, 0},
        {409, 2, &CBlockObj::m_nPar19, 0},  {816, 3, &CBlockObj::m_nPar21, 0},
    };
    Project p(clip, DIAGRAM_FBD, kNewer);
    for (const Row& r : rows) {
        std::unique_ptr<CBlockObj> b = p.ops.CreateBlockByType(r.nType);
        ASSERT_NE(b, nullptr) << r.nType;
        (*b).*r.pField = 77;
        b->m_bUseRef[size_t(r.k)] = 1;
        b->m_nRefNumber[size_t(r.k)] = 9005;
        DropPastedReferences(*b);
        EXPECT_EQ(b->m_bUseRef[size_t(r.k)], 0) << r.nType;
        EXPECT_EQ((*b).*r.pField, r.nExpected) << r.nType << " reference " << r.k + 1;
        EXPECT_EQ(b->m_nRefNumber[size_t(r.k)], 9005);  // the stored number stays
    }
    // An analog threshold returns to 0.
    std::unique_ptr<CBlockObj> cmp = p.ops.CreateBlockByType(803);
    static_cast<CBlockAnalog&>(*cmp).m_nThreshold2 = 40;
    cmp->m_bUseRef[1] = 1;
    DropPastedReferences(*cmp);
    EXPECT_EQ(static_cast<CBlockAnalog&>(*cmp).m_nThreshold2, 0);

    // Through a paste: the timer that referred to a counter loses the reference.
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* counter = src.Place(800, {100, 100});
    CBlockObj* timer = src.Place(400, {300, 100});
    timer->m_bUseRef[0] = 1;
    timer->m_pRefBlock[0] = counter;
    timer->m_nPar9 = 12;
    src.SelectAll();
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.ops.OnEditPaste();
    const CBlockObj& pasted = *dst.doc.m_listObjects.at(1);
    EXPECT_EQ(pasted.m_bUseRef[0], 0);
    EXPECT_EQ(pasted.m_pRefBlock[0], nullptr);
    EXPECT_EQ(pasted.m_nPar9, 0);
}

TEST_F(ClipboardTest, DataLogItemsFollowThePastedBlocks) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    src.Place(300, {50, 50});
    CBlockObj* counter = src.Place(800, {100, 100});
    auto* log = static_cast<CBlockDataLog*>(src.Place(CBlockDataLog::kType, {300, 100}));
    log->m_arrItems.push_back({QStringLiteral("B1"), QString(), 9001, 1, counter});
    log->m_arrItems.push_back({QStringLiteral("B0"), QString(), 9000, 1, src.doc.m_listObjects[0].get()});
    src.Select({counter, log});
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* own = dst.Place(300, {500, 500});
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 3u);
    const auto* pasted = dynamic_cast<CBlockDataLog*>(dst.doc.m_listObjects[2].get());
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->m_arrItems.size(), 2u);
    // The counter came along as B1; B0 is looked up here.
    EXPECT_EQ(pasted->m_arrItems[0].pBlock, dst.doc.m_listObjects[1].get());
    EXPECT_EQ(pasted->m_arrItems[0].nOperand, 9001);
    EXPECT_EQ(pasted->m_arrItems[1].pBlock, own);
}

TEST_F(ClipboardTest, MessageTextFieldsComeAlongAndShowBlocksOfTheTarget) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    src.Place(300, {50, 50});                         // B0, left behind
    CBlockObj* counter = src.Place(800, {100, 100});  // B1, copied
    auto* text = static_cast<CBlockMSGTEXT*>(src.Place(CBlockMSGTEXT::kType, {300, 100}));
    auto field = [](int nNumber, int nKind) {
        auto p = std::make_unique<CWidget>();
        p->m_nNumber = nNumber;
        p->m_nKind = nKind;
        p->m_nWidth = 4;
        p->m_nParamIndex = nKind == WIDGET_GRAPH ? -1 : 0;
        return p;
    };
    text->AddField(0, field(9001, 0));  // the counter
    text->FieldAt(0, 0)->m_pBlock = counter;
    text->AddField(1, field(9000, 0));           // the AND, found by number in the target
    text->AddField(2, field(9007, 0));           // nothing of that number there: dropped
    text->AddField(3, field(-1, WIDGET_GRAPH));  // a graph shows no block
    src.Select({counter, text});
    src.ops.OnEditCopy();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* own = dst.Place(300, {500, 500});
    dst.Place(300, {600, 500});
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 4u);
    CBlockObj* pastedCounter = dst.doc.m_listObjects[2].get();
    auto* pasted = dynamic_cast<CBlockMSGTEXT*>(dst.doc.m_listObjects[3].get());
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->FieldArray(0).size(), 1u);
    EXPECT_EQ(pasted->FieldAt(0, 0)->m_pBlock, pastedCounter);
    EXPECT_EQ(pasted->FieldAt(0, 0)->m_nNumber, pastedCounter->m_nNumber);
    ASSERT_EQ(pasted->FieldArray(1).size(), 1u);
    EXPECT_EQ(pasted->FieldAt(1, 0)->m_pBlock, own);
    EXPECT_TRUE(pasted->FieldArray(2).empty());
    ASSERT_EQ(pasted->FieldArray(3).size(), 1u);
    EXPECT_EQ(pasted->FieldAt(3, 0)->m_pBlock, nullptr);
    // The source keeps its own fields.
    EXPECT_EQ(text->FieldAt(0, 0)->m_pBlock, counter);
    EXPECT_EQ(text->FieldArray(2).size(), 1u);
}

TEST_F(ClipboardTest, FbdLinesIntoALadderAskFirst) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(400, {100, 100});
    CBlockObj* b = src.Place(400, {300, 100});
    src.Wire(a, 10, b, 0);
    src.SelectAll();
    src.ops.OnEditCopy();
    const QString strQuestion = QStringLiteral(
        "Cannot transfer connections from FBD to LAD.\nPaste the clipboard content without connections?");

    Project no(clip, DIAGRAM_LAD, kNewer);
    no.ui.answers = {MsgAnswer::no};
    ExpectRefused(no, strQuestion);
    ASSERT_EQ(no.ui.messages.size(), 2u);
    EXPECT_EQ(no.ui.messages[0].buttons, MsgButtons::yesNo);
    EXPECT_EQ(no.ui.messages[1].icon, MsgIcon::information);

    Project yes(clip, DIAGRAM_LAD, kNewer);
    yes.ui.answers = {MsgAnswer::yes};
    yes.ops.OnEditPaste();
    EXPECT_EQ(yes.doc.m_listObjects.size(), 2u);
    EXPECT_TRUE(yes.doc.m_listLines.empty());
    for (const auto& p : yes.doc.m_listObjects) EXPECT_EQ(p->m_nPinKind[10], PIN_NONE);
    EXPECT_EQ(yes.Snapshots(), 1);
}

TEST_F(ClipboardTest, LinesOnThePowerRailAreNeverPasted) {
    Project src(clip, DIAGRAM_LAD, kNewer);
    CBlockObj* contact = src.Place(700, {100, 100});
    CBlockObj* coil = src.Place(703, {300, 100});
    CConnectLineObj* rung = src.Wire(src.Rail(), 10, contact, 0);
    src.Wire(contact, 10, coil, 0);
    src.SelectAll();
    ASSERT_TRUE(src.editor.IsLineSelected(rung));
    src.ops.OnEditCopy();

    Project fbd(clip, DIAGRAM_FBD, kNewer);
    ExpectRefused(fbd, QStringLiteral("Only texts can be copied"));
    Project lad(clip, DIAGRAM_LAD, kNewer);
    ExpectRefused(lad,
                  QStringLiteral("Only texts can be copied(Line connects with Power Bus cannot be copied!)"));

    // Without the rung the ladder takes them, lines and all.
    src.Select({contact, coil});
    for (const auto& p : src.doc.m_listLines)
        if (p.get() != rung) src.editor.SelectLine(*p);
    src.ops.OnEditCopy();
    Project again(clip, DIAGRAM_LAD, kNewer);
    again.ops.OnEditPaste();
    EXPECT_EQ(again.doc.m_listObjects.size(), 2u);
    EXPECT_EQ(again.doc.m_listLines.size(), 1u);
}

TEST_F(ClipboardTest, CompatibilityRowsRefuseWithTheirTexts) {
    const QString kUnavailable = QStringLiteral(
        "Insertion is not allowed.\nThe following Blocks are not available in the current programming "
        "language:\n");
    const QString kResources = QStringLiteral("Insufficient Resources to paste the blocks.\n");
    struct Row {
        const char* pszName;
        int nSourceKind;
        int nTargetKind;
        uint16_t wSourceHw;
        uint16_t wTargetHw;
        int nType;
        std::function<void(CBlockObj&)> setup;
        QString strExpected;  // empty: the paste passes
    };
    const auto none = [](CBlockObj&) {};
    const Row rows[] = {
        {"coil into FBD", DIAGRAM_LAD, DIAGRAM_FBD, kNewer, kNewer, 703, none,
         kUnavailable + QStringLiteral("\n-%1[Relay coil]")},
        {"input into LAD", DIAGRAM_FBD, DIAGRAM_LAD, kNewer, kNewer, 600, none,
         kUnavailable + QStringLiteral("\n-%1[Input]")},
        {"AND into LAD", DIAGRAM_FBD, DIAGRAM_LAD, kNewer, kNewer, 300, none,
         kUnavailable + QStringLiteral("\n-%1[AND]")},
        {"WiFi into a series without it", DIAGRAM_FBD, DIAGRAM_FBD, 0x5288, kNewer, 824, none,
         kUnavailable + QStringLiteral("\n-%1[WiFi Digital Read]")},
        {"WiFi between WiFi series", DIAGRAM_FBD, DIAGRAM_FBD, 0x5288, 0x5288, 824, none, QString()},
        {"newer block into an older version", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 815, none,
         kUnavailable + QStringLiteral("\n-%1[Mathematic instruction]")},
        {"shift bit too high", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 602,
         [](CBlockObj& b) {
             b.m_nNumber = 1017;
             b.m_nOperand = 17;
         },
         kResources + QStringLiteral("S1.1 [Shift register bit] : Block number too high!")},
        {"input too high", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 600,
         [](CBlockObj& b) {
             b.m_nNumber = 117;
             b.m_nOperand = 17;
         },
         kResources + QStringLiteral("I017 [Input] : Block number too high!")},
        {"output too high", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 605,
         [](CBlockObj& b) {
             b.m_nNumber = 609;
             b.m_nOperand = 9;
         },
         kResources + QStringLiteral("Q09 [Output] : Block number too high!")},
        {"weekly pulse", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 410, [](CBlockObj& b) { b.m_nPar3 = 1; },
         kResources + QStringLiteral("B0 : The pulse function is not available")},
        {"yearly mode off", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 411,
         [](CBlockObj& b) {
             b.m_nPar6 = 2000;
             b.m_nPar5 = 2099;
             b.m_nPar4 = 0;
         },
         kResources + QStringLiteral("B0 : Yearly mode must be selected.")},
        {"yearly pulse", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 411,
         [](CBlockObj& b) {
             b.m_nPar6 = 2000;
             b.m_nPar5 = 2099;
             b.m_nPar4 = 1;
             b.m_nPar3 = 1;
         },
         kResources + QStringLiteral("B0 : The pulse function is not available")},
        {"yearly range", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 411,
         [](CBlockObj& b) {
             b.m_nPar6 = 2010;
             b.m_nPar5 = 2099;
         },
         kResources + QStringLiteral("B0:Year range function is not available. On year must be  2000 and Off "
                                     "year must be 2099.")},
        {"counter start value", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 800,
         [](CBlockObj& b) { b.m_nPar7 = 5; },
         kResources + QStringLiteral("B0[Up/Down Counter] : The start value cannot be used")},
        {"hours counter minutes", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 801,
         [](CBlockObj& b) { b.m_nPar13 = 30; },
         kResources + QStringLiteral("B0[Hours Counter] : Cannot convert time to hours")},
        {"watchdog thresholds", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 806,
         [](CBlockObj& b) {
             auto& a = static_cast<CBlockAnalog&>(b);
             a.m_nThreshold1 = 1;
             a.m_nThreshold2 = 2;
         },
         kResources + QStringLiteral("B0[Analog watchdog] : The two threshold settings must be equal")},
        {"second shift register", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kOlder, 812,
         [](CBlockObj& b) { b.m_nPar23 = 2; },
         kResources + QStringLiteral("B0[Shift Register] : Only the first shift register can be used.")},
        {"same version passes", DIAGRAM_FBD, DIAGRAM_FBD, kNewer, kNewer, 800,
         [](CBlockObj& b) { b.m_nPar7 = 5; }, QString()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszName);
        // The version word tells the newer project: the series code's high byte.
        Project src(clip, r.nSourceKind, r.wSourceHw, uint16_t(r.wSourceHw >> 8));
        Project dst(clip, r.nTargetKind, r.wTargetHw, uint16_t(r.wTargetHw >> 8));
        CBlockObj* b = src.Place(r.nType, {100, 100});
        r.setup(*b);
        src.SelectAll();
        src.ops.OnEditCopy();
        if (r.strExpected.isEmpty()) {
            dst.ops.OnEditPaste();
            EXPECT_EQ(dst.doc.m_listObjects.size(), 1u);
            EXPECT_TRUE(dst.ui.messages.empty()) << dst.LastMessage().toStdString();
        } else {
            ExpectRefused(dst, r.strExpected.contains(QStringLiteral("%1"))
                                   ? r.strExpected.arg(src.doc.FormatOperandName(b))
                                   : r.strExpected);
            EXPECT_EQ(dst.ui.messages.back().icon, MsgIcon::information);
        }
    }
}

TEST_F(ClipboardTest, LadderContactNamingAnElementLeftBehindIsUnavailable) {
    Project src(clip, DIAGRAM_LAD, kNewer);
    CBlockObj* coil = src.Place(703, {300, 100});
    CBlockObj* contact = src.Place(700, {100, 100});
    contact->m_nOperand = coil->m_nNumber;
    src.Select({contact});
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_LAD, kNewer);
    ExpectRefused(dst, QStringLiteral(
                           "Insertion is not allowed.\nThe following Blocks are not available in the current "
                           "programming language:\n\n-%1[Make contact]")
                           .arg(src.doc.FormatOperandName(contact)));

    // Pasted along, the contact follows the coil's new number.
    src.Select({contact, coil});
    src.ops.OnEditCopy();
    Project other(clip, DIAGRAM_LAD, kNewer);
    other.Place(703, {500, 500});
    other.ops.OnEditPaste();
    ASSERT_EQ(other.doc.m_listObjects.size(), 3u);
    const CBlockObj* pastedCoil = other.doc.m_listObjects[2].get();
    const CBlockObj* pastedContact = other.doc.m_listObjects[1].get();
    EXPECT_NE(pastedCoil->m_nNumber, coil->m_nNumber);
    EXPECT_EQ(pastedContact->m_nOperand, pastedCoil->m_nNumber);
}

TEST_F(ClipboardTest, CountAndPerTypeLimitsRefuse) {
    struct Row {
        const char* pszName;
        int nKind;
        int nType;  // of the pasted block and of the blocks filling the target
        int nFill;  // blocks of that type already in the target
        QString strExpected;
    };
    const Row rows[] = {
        {"function blocks", DIAGRAM_FBD, 300, 1024,
         QStringLiteral("your program has taken 1024 blocks,can't  add new block")},
        {"inputs", DIAGRAM_FBD, 600, 128, QStringLiteral("All available Inputs are in use!")},
        {"message texts", DIAGRAM_FBD, 810, 16,
         QStringLiteral("All available Message Text Blocks are in use!")},
        {"make contacts", DIAGRAM_LAD, 700, 2560, QStringLiteral("All Available Make contacts are in use!")},
        {"connectors", DIAGRAM_FBD, 900, 1900,
         QStringLiteral("Insufficient Resources to create/paste the blocks.")},
        {"data log", DIAGRAM_FBD, 911, 1, QStringLiteral("All available Data Log Block is in use!")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszName);
        Project src(clip, r.nKind, kNewer);
        CBlockObj* b = src.Place(r.nType, {100, 100});
        // A lone connector is no whole pair: it goes on the clipboard as it is.
        CArchive ar;
        ar.WriteObjectList(std::vector<CBlockObj*>{b});
        ar.WriteCount(0);
        ar.WriteCount(0);
        clip.data = DiagramClipData{ar.Buffer(), ClipSourceRecord::Describe(src.doc, {b}, {}).ToBytes()};
        Project dst(clip, r.nKind, kNewer);
        for (int i = 0; i < r.nFill; ++i) dst.Place(r.nType, {10, 10});
        ExpectRefused(dst, r.strExpected);
        EXPECT_EQ(dst.ui.messages.back().icon, MsgIcon::stop);
    }
}

TEST_F(ClipboardTest, NamesAndCodeMemoryRefuse) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* named = src.Place(400, {100, 100});
    named->m_strName = QStringLiteral("N");
    src.SelectAll();
    src.ops.OnEditCopy();
    const QString kNoResources = QStringLiteral("Insufficient Resources to create/paste the blocks.");

    Project names(clip, DIAGRAM_FBD, kNewer);
    for (int i = 0; i < 256; ++i) names.Place(300, {10, 10})->m_strName = QStringLiteral("n%1").arg(i);
    ExpectRefused(names, kNoResources);

    Project memory(clip, DIAGRAM_FBD, kNewer);
    memory.Place(300, {10, 10})->m_nRecordSize = uint16_t(0x6000 - named->m_nRecordSize);
    ExpectRefused(memory, kNoResources);
}

TEST_F(ClipboardTest, CoilsNeedFreeOperandsInTheirPool) {
    Project src(clip, DIAGRAM_LAD, kNewer);
    CBlockObj* coil = src.Place(703, {100, 100});
    coil->m_nOperand = 600;  // Q1
    src.SelectAll();
    src.ops.OnEditCopy();
    Project dst(clip, DIAGRAM_LAD, kNewer);
    for (int i = 0; i < 128; ++i) {
        std::unique_ptr<CBlockObj> p = dst.ops.CreateBlockByType(703);
        p->m_nOperand = 600 + i;
        dst.doc.m_listObjects.push_back(std::move(p));
    }
    ExpectRefused(dst, QStringLiteral("All Available Relay Coils/Inverted outputs are in use!"));

    // A coil on a flag still fits.
    coil->m_nOperand = 1316;
    src.ops.OnEditCopy();
    dst.ops.OnEditPaste();
    EXPECT_EQ(dst.doc.m_listObjects.size(), 129u);
}

TEST_F(ClipboardTest, PagesGrowToThePastedObjectsOrThePasteIsRefused) {
    CopyOneBlock();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.editor.m_ptLastDown = QPoint(990, 790);
    dst.ops.OnEditPaste();
    EXPECT_EQ(dst.doc.m_nPageLayout[0], 2);
    EXPECT_EQ(dst.doc.m_nPageLayout[1], 2);
    EXPECT_EQ(dst.doc.m_rcExtent, (DiagramRect{0, 0, 2000, 1600}));
    EXPECT_EQ(dst.host.nScrollSizeUpdates, 1);

    // Beyond the 100 pages the Page Layout allows: refused, the selection kept.
    Project tiny(clip, DIAGRAM_FBD, kNewer);
    tiny.doc.m_sizePage = QSize(10, 10);
    CBlockObj* mine = tiny.Place(300, {0, 0});
    tiny.editor.SelectBlock(*mine);
    tiny.editor.m_ptLastDown = QPoint(300, 300);
    ExpectRefused(tiny, QStringLiteral("The diagram would need more than 100 pages with the pasted objects: "
                                       "nothing is pasted."));
    EXPECT_TRUE(mine->m_bSelected);
    EXPECT_EQ(tiny.doc.m_listObjects.size(), 1u);
}

// A comment clicked in at the right edge ends 5 units inside the drawing
// area's edge; a paste below the page adds the row it needs and no column.
TEST_F(ClipboardTest, ACommentOnTheRightEdgeAddsNoColumnToAPasteBelowThePage) {
    CopyOneBlock();

    Project dst(clip, DIAGRAM_FBD, kNewer);
    dst.editor.m_nEditMode = MODE_INSERT_COMMENT;
    dst.ops.InsertComment({997, 300});
    ASSERT_EQ(dst.doc.m_listComments.size(), 1u);
    const CBlockComment& edge = *dst.doc.m_listComments.front();
    ASSERT_EQ(edge.m_ptPos.x() + edge.m_sizeBox.width(), 995);
    dst.editor.m_nEditMode = MODE_SELECT;
    dst.editor.m_ptLastDown = QPoint(100, 790);
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 1u);
    EXPECT_EQ(dst.doc.m_nPageLayout[0], 1);
    EXPECT_EQ(dst.doc.m_nPageLayout[1], 2);
    EXPECT_EQ(dst.doc.m_rcExtent, (DiagramRect{0, 0, 1000, 1600}));
}

// A copy as wide as the move rule's margins allow: a Female at its left
// margin wired to a gate beside it, the line bending round left of the
// gate along the route margin, and a comment clicked in at the right edge.
// Pasted 8 units right, the comment passes the right edge by 3; the paste
// comes back inside as the objects lay, its line again along the route
// margin, and the grid keeps its one column (a line routed in the open
// before the pull bends 4 units further left and held the paste out).
TEST_F(ClipboardTest, ACopyAsWideAsTheAreaPastedAFewUnitsRightComesInsideWithoutAColumn) {
    {
        Project src(clip, DIAGRAM_FBD, kNewer);
        CBlockObj* gate = src.Place(300, {13, 300});
        CBlockObj* feed = src.Place(304, {400, 100});
        CBlockObj* male = src.Place(kTypeConnectorMale, {450, 110});
        CBlockObj* female = src.Place(kTypeConnectorFemale, {5, 250});
        male->m_nNumber = 5000;
        female->m_nNumber = 7000;
        src.Wire(feed, kFirstOutputSlot, male, 0);
        src.Wire(gate, 3, female, kFirstOutputSlot);
        src.editor.m_nEditMode = MODE_INSERT_COMMENT;
        src.ops.InsertComment({997, 300});
        src.editor.m_nEditMode = MODE_SELECT;
        src.SelectAll();
        src.ops.OnEditCopy();
    }

    Project dst(clip, DIAGRAM_FBD, kNewer);
    constexpr MouseKeys kLeft{true, false};
    dst.editor.OnLButtonDown({13, 100}, kLeft);
    dst.editor.OnLButtonUp({13, 100}, MouseKeys{});
    dst.ops.OnEditPaste();

    ASSERT_EQ(dst.doc.m_listObjects.size(), 4u);
    ASSERT_EQ(dst.doc.m_listLines.size(), 2u);
    ASSERT_EQ(dst.doc.m_listComments.size(), 1u);
    EXPECT_EQ(dst.doc.m_nPageLayout[0], 1);
    EXPECT_EQ(dst.doc.m_nPageLayout[1], 1);
    EXPECT_EQ(dst.doc.m_rcExtent, (DiagramRect{0, 0, 1000, 800}));
    int nLinesLeft = INT_MAX;
    for (const auto& p : dst.doc.m_listLines)
        for (const QPoint& pt : p->m_route) nLinesLeft = std::min(nLinesLeft, pt.x());
    EXPECT_EQ(nLinesLeft, CDorvaDoc::kRouteMargin);
    const CBlockComment& comment = *dst.doc.m_listComments.front();
    EXPECT_EQ(comment.m_ptPos.x() + comment.m_sizeBox.width() - 1, 994);
    for (const auto& p : dst.doc.m_listObjects) {
        if (p->m_nType == 300) EXPECT_EQ(p->m_ptPos, QPoint(13, 300));
        if (p->m_nType == kTypeConnectorFemale) EXPECT_EQ(p->m_ptPos, QPoint(5, 250));
    }
}

// The pages grow over every placed object of a project made on another
// screen, and over a drawing area smaller than one page.
TEST_F(ClipboardTest, PastingKeepsEveryObjectOfAProjectMadeOnAnotherScreenInside) {
    CopyOneBlock();
    const struct {
        const OtherScreenProject& made;
        QPoint ptPaste;
        int nAcross, nDown;
        DiagramRect rcAfter;
    } cases[] = {
        {kMadeOnLargerScreen, {1100, 300}, 3, 1, {0, 0, 3000, 800}},
        {kMadeOnSmallerScreen, {850, 300}, 1, 1, {0, 0, 1000, 800}},
    };
    for (const auto& c : cases) {
        Project dst(clip, DIAGRAM_FBD, kNewer);
        c.made.GiveTo(dst.doc);
        dst.Place(300, c.made.ptBlock);
        dst.editor.m_ptLastDown = c.ptPaste;
        dst.ops.OnEditPaste();
        ASSERT_EQ(dst.doc.m_listObjects.size(), 2u) << c.made.what;
        EXPECT_EQ(dst.doc.m_nPageLayout[0], c.nAcross) << c.made.what;
        EXPECT_EQ(dst.doc.m_nPageLayout[1], c.nDown) << c.made.what;
        EXPECT_EQ(dst.doc.m_rcExtent, c.rcAfter) << c.made.what;
        for (const auto& p : dst.doc.m_listObjects)
            EXPECT_LT(p->m_ptPos.x() + p->m_nWidth, dst.doc.m_rcExtent.right) << c.made.what;
        EXPECT_EQ(dst.host.nScrollSizeUpdates, 1) << c.made.what;
    }
}

TEST_F(ClipboardTest, BadClipboardDataIsRefused) {
    CopyOneBlock();
    const DiagramClipData good = *clip.data;
    Project dst(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* mine = dst.Place(300, {300, 300});
    dst.editor.SelectBlock(*mine);

    auto refused = [&](const DiagramClipData& data) {
        clip.data = data;
        const QByteArray before = dst.doc.StoreFileBytes();
        dst.ui.messages.clear();
        dst.ops.OnEditPaste();
        EXPECT_EQ(dst.ui.messages.size(), 1u);
        EXPECT_EQ(dst.doc.StoreFileBytes(), before);
        EXPECT_TRUE(mine->m_bSelected);
    };
    refused({good.archive.left(good.archive.size() - 3), good.source});              // cut short
    refused({QByteArray("\x01\x00\xff\xff\x01\x00\x04\x00XXXX", 12), good.source});  // unknown class
    refused({good.archive, QByteArray()});                                           // no record
    refused({good.archive, good.source.left(10)});                                   // a broken record
    ClipSourceRecord twoBlocks = *ClipSourceRecord::FromBytes(good.source);
    twoBlocks.blocks.push_back({});
    refused({good.archive, twoBlocks.ToBytes()});  // a record of other objects

    // A power rail among the blocks.
    CPowerBusObj rail(kTypePowerRail);
    CArchive ar;
    ar.WriteObjectList(std::vector<CBlockObj*>{&rail});
    ar.WriteCount(0);
    ar.WriteCount(0);
    refused({ar.Buffer(), good.source});
    EXPECT_EQ(dst.Snapshots(), 0);
}

TEST_F(ClipboardTest, CopyFromANewerFbdPastesIntoAnOlderLadderAfterTheSourceClosed) {
    auto src = std::make_unique<Project>(clip, DIAGRAM_FBD, kNewer, 5);
    CBlockObj* a = src->Place(400, {100, 100});
    CBlockObj* b = src->Place(800, {300, 100});
    src->Wire(a, 10, b, 1);
    src->SelectAll();
    src->ops.OnEditCopy();
    src.reset();

    Project dst(clip, DIAGRAM_LAD, kOlder, 1);
    dst.ui.answers = {MsgAnswer::yes};
    dst.ops.OnEditPaste();
    ASSERT_EQ(dst.doc.m_listObjects.size(), 2u);
    EXPECT_TRUE(dst.doc.m_listLines.empty());
    EXPECT_EQ(dst.doc.m_listObjects[0]->m_nNumber, 9000);
    EXPECT_EQ(dst.doc.m_listObjects[1]->m_nSource[1], SLOT_OPEN);
    EXPECT_EQ(dst.Snapshots(), 1);
}

TEST_F(ClipboardTest, CutCopiesThenDeletesAndTheCommandsFollowTheirRules) {
    Project src(clip, DIAGRAM_FBD, kNewer);
    CBlockObj* a = src.Place(300, {100, 100});
    CBlockObj* b = src.Place(300, {300, 100});
    CConnectLineObj* line = src.Wire(a, 10, b, 0);
    bool bEnabled = false;
    bool bChecked = true;

    // Lines alone are no selection to copy.
    src.Select({}, {line});
    ASSERT_TRUE(src.ops.OnUpdateCommand(cmd::EditCopy, bEnabled, bChecked));
    EXPECT_FALSE(bEnabled);
    ASSERT_TRUE(src.ops.OnUpdateCommand(cmd::EditPaste, bEnabled, bChecked));
    EXPECT_FALSE(bEnabled);
    src.Select({a});
    src.ops.OnUpdateCommand(cmd::EditCut, bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
    src.doc.m_bSimulating = 1;
    src.ops.OnUpdateCommand(cmd::EditCut, bEnabled, bChecked);
    EXPECT_FALSE(bEnabled);
    src.doc.m_bSimulating = 0;

    ASSERT_TRUE(src.ops.OnCommand(cmd::EditCut));
    EXPECT_EQ(src.doc.m_listObjects.size(), 1u);
    EXPECT_TRUE(src.doc.m_listLines.empty());
    EXPECT_EQ(src.Snapshots(), 1);
    src.ops.OnUpdateCommand(cmd::EditPaste, bEnabled, bChecked);
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(src.ops.OnCommand(cmd::EditPaste));
    EXPECT_EQ(src.doc.m_listObjects.size(), 2u);
    EXPECT_EQ(src.Snapshots(), 2);
}

// The view on the system clipboard, offscreen.
TEST_F(ClipboardTest, ViewsCopyAndPasteThroughTheSystemClipboard) {
    ScriptedUiServices ui;
    CDorvaDoc docA(nullptr);
    CDorvaDoc docB(nullptr);
    for (CDorvaDoc* pDoc : {&docA, &docB}) {
        pDoc->m_sizePage = QSize(1000, 800);
        pDoc->m_rcExtent = {0, 0, 1000, 800};
    }
    CDorvaView viewA(docA);
    CDorvaView viewB(docB);
    viewA.SetUiServices(&ui);
    viewB.SetUiServices(&ui);
    AddBlock(docA, 300, {100, 100});
    viewA.Editor().SelectBlock(*docA.m_listObjects[0]);
    ASSERT_TRUE(viewA.OnCommand(cmd::EditCopy));
    const QMimeData* pMime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pMime, nullptr);
    EXPECT_TRUE(pMime->hasFormat(QString::fromLatin1(IDiagramClipboard::kArchiveMimeType)));
    EXPECT_TRUE(pMime->hasFormat(QString::fromLatin1(IDiagramClipboard::kSourceMimeType)));

    bool bEnabled = false;
    bool bChecked = false;
    ASSERT_TRUE(viewB.OnUpdateCommand(cmd::EditPaste, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(viewB.OnCommand(cmd::EditPaste));
    ASSERT_EQ(docB.m_listObjects.size(), 1u);
    EXPECT_EQ(docB.m_listObjects[0]->m_nType, 300);

    // Text from elsewhere is no diagram.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    viewB.OnUpdateCommand(cmd::EditPaste, bEnabled, bChecked);
    EXPECT_FALSE(bEnabled);
}
