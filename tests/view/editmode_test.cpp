// The edit-mode machine and selection model, driven headless with document
// points and a fake window.
#include <gtest/gtest.h>

#include <Qt>
#include <map>
#include <string>
#include <utility>

#include "model/blockfemale.h"
#include "model/blockmale.h"
// Stand-ins carrying the block library's class names (fake::CBlockIn,
// fake::CBlockMake) for the simulation clicks.
#include "model/fakeblocks.h"
#include "model/undostore.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

namespace {

// Records the operations the machine hands to the modes' own features.
class RecordingOps : public IEditOperations {
public:
    bool PlaceBlockClick(QPoint pt) override {
        calls.push_back("place");
        return bPlaceInside;
    }
    void ConnectStep(QPoint pt) override { calls.push_back("connect"); }
    void FinishMove() override { calls.push_back("finishMove"); }
    void FinishLineDrag(std::optional<QPoint> pt) override { calls.push_back("finishLineDrag"); }
    void InsertComment(QPoint pt) override { calls.push_back("comment"); }
    void SeparateConnection(CConnectLineObj& line) override { calls.push_back("separate"); }
    void JoinConnectorPair(CBlockObj& connector) override { calls.push_back("join"); }
    void OpenBlockProperties(CBlockObj& block) override { calls.push_back("blockProperties"); }
    void OpenCommentProperties(CBlockComment& comment) override { calls.push_back("commentProperties"); }
    void ShowAnalogValuePopup(CBlockObj& block) override { calls.push_back("popup"); }
    void ShowMessageTextsDisplay() override { calls.push_back("messageTexts"); }
    void UpdateHoverTip(QPoint ptDoc, QPoint ptDevice) override { ++nTips; }
    void AutoScroll(QPoint ptDevice) override { ++nAutoScrolls; }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool bPlaceInside = true;
    int nTips = 0;
    int nAutoScrolls = 0;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class EditModeTest : public ::testing::Test {
protected:
    EditModeTest() : editor(doc, host) {
        editor.SetOperations(&ops);
        a = AddBlock(doc, 300, {100, 100});
        b = AddBlock(doc, 300, {200, 100});
        c = AddBlock(doc, 300, {300, 100});
        ab = AddLine(doc, a, b);
        comment = AddComment(doc, {400, 300}, {60, 20});
    }

    // Blocks 'a', 'b', 'c' of a name list ('l' the line and 'm' the comment are skipped).
    std::vector<CBlockObj*> Blocks(const std::string& names) {
        std::vector<CBlockObj*> out;
        for (char ch : names)
            if (ch >= 'a' && ch <= 'c') out.push_back(ch == 'a' ? a : ch == 'b' ? b : c);
        return out;
    }
    void SelectBlocks(const std::string& names) {
        for (CBlockObj* p : Blocks(names)) editor.SelectBlock(*p);
        if (names.find('l') != std::string::npos) editor.SelectLine(*ab);
        if (names.find('m') != std::string::npos) editor.SelectComment(*comment);
    }
    // A point on the line's first horizontal segment, clear of both pin areas.
    QPoint OnLine() const { return QPoint(150, ab->m_route.front().y()); }

    // The centre of a pin's mark.
    QPoint PinPoint(CBlockObj* p, int nPin) const {
        DiagramRect rc;
        doc.GetObjectPinRect(rc, p, nPin);
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    CDorvaDoc doc{nullptr};
    FakeViewHost host;
    RecordingOps ops;
    CViewEditor editor;
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    CBlockObj* c = nullptr;
    CConnectLineObj* ab = nullptr;
    CBlockComment* comment = nullptr;
};

const QPoint kBodyA(110, 120);
const QPoint kBodyB(210, 120);
const QPoint kNothing(250, 400);

TEST_F(EditModeTest, ClickSelectTable) {
    // Selections name blocks 'a', 'b', 'c', the line 'l' and the comment 'm'.
    struct Case {
        const char* name;
        std::string selectedBefore;
        bool bCtrl;
        char target;  // 'a', 'b' block bodies, 'l' the line, 'm' the comment, '-' nothing
        int nMode;
        std::string selectedAfter;
        bool bCaptured;
    };
    const Case cases[] = {
        {"unselected block alone", "", false, 'a', MODE_DRAG_BLOCKS, "a", true},
        {"unselected block while others selected", "bc", false, 'a', MODE_DRAG_BLOCKS, "a", true},
        {"one of several selected keeps all", "abcl", false, 'a', MODE_DRAG_BLOCKS, "abcl", true},
        {"ctrl on a selected block drops it, drags the rest", "abc", true, 'a', MODE_DRAG_BLOCKS, "bc", true},
        {"ctrl on an unselected block adds it", "b", true, 'a', MODE_SELECT, "ba", false},
        {"line selects it alone", "ab", false, 'l', MODE_DRAG_LINE, "l", true},
        {"selected line keeps the selection", "abl", false, 'l', MODE_DRAG_LINE, "abl", true},
        {"ctrl on a selected line drops it, still a line drag", "al", true, 'l', MODE_DRAG_LINE, "a", true},
        {"ctrl on a line toggles it", "a", true, 'l', MODE_SELECT, "al", false},
        {"comment", "a", false, 'm', MODE_DRAG_COMMENTS, "m", true},
        {"ctrl on a selected comment drops it, still a comment drag", "bm", true, 'm', MODE_DRAG_COMMENTS,
         "b", true},
        {"ctrl on a comment toggles it", "b", true, 'm', MODE_SELECT, "bm", false},
        {"nothing starts the rubber band", "abm", false, '-', MODE_RUBBER_BAND, "", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        editor.DeselectAll();
        editor.m_pCurBlock = nullptr;
        host.bCaptured = false;
        SelectBlocks(k.selectedBefore);
        const QPoint pt = k.target == 'a'   ? kBodyA
                          : k.target == 'b' ? kBodyB
                          : k.target == 'l' ? OnLine()
                          : k.target == 'm' ? QPoint(410, 310)
                                            : kNothing;
        editor.m_nEditMode = MODE_SELECT;
        editor.OnLButtonDown(pt, MouseKeys{true, k.bCtrl});
        EXPECT_EQ(editor.m_nEditMode, k.nMode);
        EXPECT_EQ(editor.SelectedBlocks(), Blocks(k.selectedAfter));
        EXPECT_EQ(editor.IsLineSelected(ab), k.selectedAfter.find('l') != std::string::npos);
        EXPECT_EQ(editor.IsCommentSelected(comment), k.selectedAfter.find('m') != std::string::npos);
        EXPECT_EQ(host.bCaptured, k.bCaptured);
        for (CBlockObj* p : {a, b, c}) EXPECT_EQ(p->m_bSelected != 0, editor.IsBlockSelected(p));
        EXPECT_EQ(comment->m_bSelected != 0, editor.IsCommentSelected(comment));
        editor.OnLButtonUp(pt, MouseKeys{});
        EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
        EXPECT_FALSE(host.bCaptured);
    }
}

TEST_F(EditModeTest, CtrlClickOnASelectedBlockDragsTheOthers) {
    SelectBlocks("abc");
    editor.OnLButtonDown(kBodyA, MouseKeys{true, true});
    ASSERT_EQ(editor.m_nEditMode, MODE_DRAG_BLOCKS);
    editor.OnMouseMove(kBodyA + QPoint(0, 10), {}, MouseKeys{true, true}, true);
    EXPECT_EQ(a->m_ptPos, QPoint(100, 100));
    EXPECT_EQ(b->m_ptPos, QPoint(200, 110));
    EXPECT_EQ(c->m_ptPos, QPoint(300, 110));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditModeTest, ForgettingTheDocumentObjects) {
    SelectBlocks("ab");
    editor.SelectLine(*ab);
    editor.m_pCurBlock = a;
    editor.m_pCurLine = ab;
    editor.m_nConnectStep = 1;
    editor.ForgetDocumentObjects();
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    EXPECT_TRUE(editor.SelectedLines().empty());
    EXPECT_EQ(editor.m_pCurBlock, nullptr);
    EXPECT_EQ(editor.m_pCurLine, nullptr);
    EXPECT_EQ(editor.m_nConnectStep, 0);
}

TEST_F(EditModeTest, ClickOnBlockMakesItCurrentAndSavesDragStarts) {
    editor.OnLButtonDown(kBodyA, MouseKeys{true, false});
    EXPECT_EQ(editor.m_pCurBlock, a);
    EXPECT_EQ(a->m_ptOrigPos, a->m_ptPos);
    EXPECT_EQ(editor.m_pCurLine, nullptr);
}

TEST_F(EditModeTest, DragMovesSelectionByMouseDelta) {
    editor.OnLButtonDown(kBodyA, MouseKeys{true, false});
    editor.OnMouseMove(kBodyA + QPoint(7, 3), {}, MouseKeys{true, false}, true);
    EXPECT_EQ(a->m_ptPos, QPoint(107, 103));
    // The line's end at the moved block followed it.
    EXPECT_EQ(ab->m_ptStart.x(), 127 + 7);
    editor.OnLButtonUp(kBodyA + QPoint(7, 3), MouseKeys{});
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
}

TEST_F(EditModeTest, RubberBandSelectsLineOnlyBetweenCoveredBlocks) {
    editor.OnLButtonDown({90, 90}, MouseKeys{true, false});
    ASSERT_EQ(editor.m_nEditMode, MODE_RUBBER_BAND);
    // Only block a covered: the line stays unselected.
    editor.OnMouseMove({150, 150}, {}, MouseKeys{true, false}, true);
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("a"));
    EXPECT_FALSE(editor.IsLineSelected(ab));
    // a and b covered: the line between them is selected.
    editor.OnMouseMove({250, 150}, {}, MouseKeys{true, false}, true);
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("ab"));
    EXPECT_TRUE(editor.IsLineSelected(ab));
    // Shrinking back drops block b and the line again.
    editor.OnMouseMove({150, 150}, {}, MouseKeys{true, false}, true);
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("a"));
    EXPECT_FALSE(editor.IsLineSelected(ab));
    EXPECT_EQ(b->m_bSelected, 0);
    // The band also takes comments; the release ends it.
    editor.OnMouseMove({450, 350}, {}, MouseKeys{true, false}, true);
    EXPECT_TRUE(editor.IsCommentSelected(comment));
    EXPECT_EQ(comment->m_bSelected, 1);
    editor.OnLButtonUp({450, 350}, MouseKeys{});
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
}

TEST_F(EditModeTest, ArrowKeysMoveByOneUnitAndStopNearTheLeftEdge) {
    editor.SelectBlock(*a);
    const QPoint start = a->m_ptPos;
    const struct {
        int nKey;
        QPoint d;
    } moves[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& m : moves) {
        const QPoint before = a->m_ptPos;
        editor.OnKeyDown(m.nKey, false);
        EXPECT_EQ(a->m_ptPos, before + m.d);
        EXPECT_EQ(editor.m_nSegmentKind, m.d.x() != 0 ? 0 : 1);
    }
    EXPECT_EQ(a->m_ptPos, start);

    // A block with inputs keeps room on its left for its wires' approach:
    // it stops at x = 13, where a wire into it still turns left of its pins.
    a->m_ptPos = QPoint(14, 100);
    editor.OnKeyDown(Qt::Key_Left, false);
    EXPECT_EQ(a->m_ptPos.x(), 13);
    editor.OnKeyDown(Qt::Key_Left, false);
    EXPECT_EQ(a->m_ptPos.x(), 13);
}

TEST_F(EditModeTest, MovingBothEndsShiftsTheWholeLine) {
    editor.SelectBlock(*a);
    editor.SelectBlock(*b);
    const std::vector<QPoint> route = ab->m_route;
    editor.MoveSelection(5, 2, 0);
    ASSERT_EQ(ab->m_route.size(), route.size());
    for (size_t i = 0; i < route.size(); ++i) EXPECT_EQ(ab->m_route[i], route[i] + QPoint(5, 2));
    EXPECT_TRUE(editor.IsLineMarked(ab));
}

TEST_F(EditModeTest, RightButtonTable) {
    // Right press during a drag ends it.
    editor.OnLButtonDown(kBodyA, MouseKeys{true, false});
    ASSERT_EQ(editor.m_nEditMode, MODE_DRAG_BLOCKS);
    editor.OnRButtonDown(kBodyA, MouseKeys{});
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(editor.m_bHitBlock, 0);

    // In select mode: a right press on an unselected block selects it alone, sets its hit flag.
    editor.DeselectAll();
    editor.SelectBlock(*c);
    editor.OnRButtonDown(kBodyA, MouseKeys{});
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("a"));
    EXPECT_EQ(editor.m_bHitBlock, 1);
    EXPECT_EQ(editor.m_bHitLine, 0);
    EXPECT_EQ(editor.m_pCurBlock, a);

    // On a line, the selected blocks stay and the line is selected too.
    editor.OnRButtonDown(OnLine(), MouseKeys{});
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("a"));
    EXPECT_TRUE(editor.IsLineSelected(ab));
    EXPECT_EQ(editor.m_bHitLine, 1);
    EXPECT_EQ(editor.m_bHitBlock, 0);

    // On nothing, everything goes.
    editor.OnRButtonDown(kNothing, MouseKeys{});
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    EXPECT_FALSE(editor.IsLineSelected(ab));

    // In connect mode the hit object becomes the only selection.
    editor.m_nEditMode = MODE_CONNECT;
    editor.SelectBlock(*c);
    editor.OnRButtonDown(kBodyB, MouseKeys{});
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("b"));
    EXPECT_EQ(editor.m_bHitBlock, 1);
    EXPECT_EQ(editor.m_nEditMode, MODE_CONNECT);
}

TEST_F(EditModeTest, ModeCommandsTable) {
    // Connect from select mode deselects and sets the connect cursor.
    editor.SelectBlock(*a);
    editor.OnConnect();
    EXPECT_EQ(editor.m_nEditMode, MODE_CONNECT);
    EXPECT_EQ(host.nCursor, ViewCursor::kConnect);
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    // Connect again cancels and returns to select.
    editor.m_nConnectStep = 1;
    editor.OnConnect();
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(editor.m_nConnectStep, 0);

    // A palette pick arms a block type; a cancel pick returns to select.
    editor.OnToolChanged(1, 400);
    EXPECT_EQ(editor.m_nEditMode, MODE_PLACE_BLOCK);
    EXPECT_EQ(editor.m_nArmedType, 400);
    editor.OnToolChanged(0, 0);
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);

    // Esc leaves simulation and any mode for select.
    editor.m_nEditMode = MODE_SIMULATION;
    editor.OnKeyDown(Qt::Key_Escape, false);
    EXPECT_EQ(host.nSimulationToggles, 1);
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);

    // Esc cancels a connection in progress.
    editor.m_nEditMode = MODE_CONNECT;
    editor.m_nConnectStep = 1;
    editor.m_nVerdict = 2;
    editor.OnKeyDown(Qt::Key_Escape, false);
    EXPECT_EQ(editor.m_nConnectStep, 0);
    EXPECT_EQ(editor.m_nVerdict, 0);
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);

    // Function keys post their commands; Ctrl+F4 closes through the frame.
    editor.OnKeyDown(Qt::Key_F3, false);
    editor.OnKeyDown(Qt::Key_F5, false);
    editor.OnKeyDown(Qt::Key_F9, false);
    editor.OnKeyDown(Qt::Key_F11, false);
    EXPECT_EQ(host.viewCommands, (std::vector<int>{32802, 32801, 32822, 32780}));
    editor.OnKeyDown(Qt::Key_F4, true);
    EXPECT_EQ(host.frameCommands, (std::vector<int>{57602}));
    editor.OnKeyDown(Qt::Key_PageDown, false);
    editor.OnKeyDown(Qt::Key_End, true);
    EXPECT_EQ(host.nScrolledPages, 1);
    EXPECT_EQ(host.nScrolledToEnd, 1);
}

TEST_F(EditModeTest, DoubleClickTogglesInversionOfBitInputsOnly) {
    // Input 0 of a: a bit pin. Its pin mark lies left of the body.
    DiagramRect rc;
    ASSERT_TRUE(doc.GetObjectPinRect(rc, a, 1));
    const QPoint ptPin((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    a->m_nPinKind[1] = PIN_BIT;
    editor.OnLButtonDblClk(ptPin, MouseKeys{});
    EXPECT_EQ(a->m_bInvert[1], 1);
    EXPECT_TRUE(doc.IsModified());
    editor.OnLButtonDblClk(ptPin, MouseKeys{});
    EXPECT_EQ(a->m_bInvert[1], 0);
    a->m_nPinKind[1] = PIN_WORD;
    editor.OnLButtonDblClk(ptPin, MouseKeys{});
    EXPECT_EQ(a->m_bInvert[1], 0);
}

TEST_F(EditModeTest, SimulationClickTogglesOnlyWhileRunning) {
    auto pInput = std::make_unique<fake::CBlockIn>(600, 0);
    pInput->m_ptPos = QPoint(100, 300);
    pInput->m_nWidth = 25;
    pInput->m_nHeight = 36;
    CBlockObj* in = doc.AddObject(std::move(pInput));
    const QPoint ptIn(110, 310);
    editor.m_nEditMode = MODE_SIMULATION;

    const struct {
        int nRun;
        int nStep;
        int nExpected;
    } states[] = {{SIM_STOPPED, STEP_DISABLED, 0},
                  {SIM_SUSPENDED, STEP_DISABLED, 0},
                  {SIM_RUNNING, STEP_ACTIVE, 0},
                  {SIM_RUNNING, STEP_DISABLED, 1}};
    for (const auto& s : states) {
        in->m_nValue[10] = 0;
        host.simState = SimRunState{s.nRun, s.nStep, 0};
        editor.m_ptLast = QPoint(-1, -1);
        editor.OnLButtonDown(ptIn, MouseKeys{true, false});
        EXPECT_EQ(in->m_nValue[10], s.nExpected) << s.nRun << "/" << s.nStep;
        // An ignored click does not even store the point.
        EXPECT_EQ(editor.m_ptLast, s.nExpected ? ptIn : QPoint(-1, -1));
        editor.OnLButtonUp(ptIn, MouseKeys{});
    }

    // A momentary push button is 1 only while it is held.
    host.simState = SimRunState{SIM_RUNNING, STEP_DISABLED, 0};
    in->m_nPar25 = 1;
    in->m_nValue[10] = 0;
    editor.OnLButtonDown(ptIn, MouseKeys{true, false});
    EXPECT_EQ(in->m_nValue[10], 1);
    EXPECT_EQ(in->m_nValue[0], 1);
    editor.OnLButtonUp(ptIn, MouseKeys{});
    EXPECT_EQ(in->m_nValue[10], 0);
    EXPECT_EQ(editor.m_nEditMode, MODE_SIMULATION);

    // A plain function block does not react.
    a->m_nValue[10] = 0;
    editor.OnLButtonDown(kBodyA, MouseKeys{true, false});
    EXPECT_EQ(a->m_nValue[10], 0);
}

// In simulation a click on empty space closes the value popup and takes the
// mouse and the keyboard focus; a click on a plain block only closes it.
TEST_F(EditModeTest, SimulationClickOutsideTheInputsClosesTheValuePopup) {
    editor.m_nEditMode = MODE_SIMULATION;
    const struct {
        const char* name;
        QPoint pt;
        bool bTakesMouseAndFocus;
    } cases[] = {{"empty space", kNothing, true}, {"a plain block", kBodyA, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        host.nPopupCloses = 0;
        host.bCaptured = host.bFocused = false;
        editor.OnLButtonDown(k.pt, MouseKeys{true, false});
        EXPECT_EQ(host.nPopupCloses, 1);
        EXPECT_EQ(host.bCaptured, k.bTakesMouseAndFocus);
        EXPECT_EQ(host.bFocused, k.bTakesMouseAndFocus);
        EXPECT_EQ(editor.m_nEditMode, MODE_SIMULATION);
        editor.OnLButtonUp(k.pt, MouseKeys{});
    }
    EXPECT_TRUE(ops.TakeCalls().empty());
}

TEST_F(EditModeTest, SimulationClickOnContactSwitchesItsOperandGroup) {
    const auto addContact = [this](int nType, int nOperand, int x) {
        auto p = std::make_unique<fake::CBlockMake>(nType, 1);
        p->m_ptPos = QPoint(x, 400);
        p->m_nWidth = 25;
        p->m_nHeight = 36;
        p->m_nValue[0] = 1;
        CBlockObj* pObj = doc.AddObject(std::move(p));
        pObj->m_nOperand = nOperand;
        return pObj;
    };
    CBlockObj* make1 = addContact(700, 100, 100);
    CBlockObj* make2 = addContact(700, 100, 200);
    CBlockObj* brk = addContact(701, 100, 300);
    CBlockObj* other = addContact(700, 101, 400);
    CBlockObj* flag = addContact(700, 1316, 500);
    editor.m_nEditMode = MODE_SIMULATION;
    editor.OnLButtonDown({110, 410}, MouseKeys{true, false});
    EXPECT_EQ(make1->m_nLadderState, 1);
    EXPECT_EQ(make1->m_nValue[10], 1);
    EXPECT_EQ(make2->m_nLadderState, 1);
    EXPECT_EQ(brk->m_nLadderState, 0);
    EXPECT_EQ(brk->m_nValue[10], 0);
    EXPECT_EQ(other->m_nLadderState, 0);
    // A contact on a flag is not operated by clicks.
    editor.OnLButtonDown({510, 410}, MouseKeys{true, false});
    EXPECT_EQ(flag->m_nLadderState, 0);
}

TEST_F(EditModeTest, LineEndDragStartsOnAPinOfAnEndBlock) {
    b->m_nPinKind[0] = PIN_BIT;
    a->m_nPinKind[10] = PIN_BIT;
    const struct {
        const char* name;
        QPoint pt;
        int nFlag;
        int nSelector;
    } cases[] = {
        {"destination pin drags the second end", PinPoint(b, 0), 1, 1},
        {"source pin drags the first end", PinPoint(a, 10), 1, -1},
        {"the middle of the line drags no end", OnLine(), 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        editor.DeselectAll();
        editor.SelectLine(*ab);
        ab->m_nFlagC = 0;
        editor.OnLButtonDown(k.pt, MouseKeys{true, false});
        EXPECT_EQ(editor.m_nEditMode, MODE_DRAG_LINE);
        EXPECT_EQ(editor.m_pCurLine, ab);
        EXPECT_EQ(ab->m_nFlagC, k.nFlag);
        EXPECT_EQ(editor.m_nEndSelector, k.nSelector);
        editor.OnLButtonUp(k.pt, MouseKeys{});
        EXPECT_EQ(ops.TakeCalls(), Calls{"finishLineDrag"});
        EXPECT_EQ(ab->m_nFlagC, 0);
        EXPECT_EQ(editor.m_nEndSelector, 0);
    }
    // A right press during an end drag ends it there, as a release on
    // nothing would; the right release then finishes nothing more.
    editor.SelectLine(*ab);
    editor.OnLButtonDown(PinPoint(b, 0), MouseKeys{true, false});
    editor.OnRButtonDown(PinPoint(b, 0), MouseKeys{});
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(ops.TakeCalls(), Calls{"finishLineDrag"});
    EXPECT_EQ(ab->m_nFlagC, 0);
    editor.OnRButtonUp(PinPoint(b, 0), MouseKeys{});
    EXPECT_EQ(ops.TakeCalls(), Calls{});
}

TEST_F(EditModeTest, CutJoinClicksTable) {
    auto pMale = std::make_unique<CBlockMale>(kTypeConnectorMale);
    pMale->m_ptPos = QPoint(300, 250);
    pMale->m_nWidth = 20;
    pMale->m_nHeight = 20;
    CBlockObj* male = doc.AddObject(std::move(pMale));
    const struct {
        const char* name;
        QPoint pt;
        Calls calls;
        bool bLineSelected;
        CBlockObj* pSelectedBlock;
    } cases[] = {
        {"a line is cut into a connector pair", OnLine(), {"separate"}, true, nullptr},
        {"a connector block is joined", QPoint(305, 255), {"join"}, false, male},
        {"a plain block is only selected", kBodyB, {}, false, b},
        {"nothing does nothing", kNothing, {}, false, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        editor.DeselectAll();
        editor.m_nEditMode = MODE_CUT_JOIN;
        editor.OnLButtonDown(k.pt, MouseKeys{true, false});
        EXPECT_EQ(editor.m_nEditMode, MODE_CUT_JOIN);
        EXPECT_EQ(ops.TakeCalls(), k.calls);
        EXPECT_EQ(editor.IsLineSelected(ab), k.bLineSelected);
        EXPECT_EQ(editor.SelectedBlocks(),
                  k.pSelectedBlock ? std::vector<CBlockObj*>{k.pSelectedBlock} : std::vector<CBlockObj*>{});
    }
    // A line whose second end is a connector joins the pair.
    ab->m_pDst = male;
    editor.OnLButtonDown(OnLine(), MouseKeys{true, false});
    EXPECT_EQ(ops.TakeCalls(), Calls{"join"});
}

TEST_F(EditModeTest, PlaceAndConnectModes) {
    // Place mode: a click places; a click outside the drawing base returns to select.
    editor.OnToolChanged(1, 400);
    editor.OnLButtonDown(kNothing, MouseKeys{true, false});
    EXPECT_EQ(ops.TakeCalls(), Calls{"place"});
    EXPECT_EQ(editor.m_nEditMode, MODE_PLACE_BLOCK);
    editor.OnMouseMove(kBodyA, kBodyA, MouseKeys{}, true);
    EXPECT_EQ(host.nCursor, ViewCursor::kArrow);
    editor.OnMouseMove(kNothing, kNothing, MouseKeys{}, true);
    EXPECT_EQ(host.nCursor, ViewCursor::kPlaceBlock);
    ops.bPlaceInside = false;
    editor.OnLButtonDown({5000, 5000}, MouseKeys{true, false});
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    ops.TakeCalls();

    // Connect mode: the cursor tells pins; press and release are connect steps.
    b->m_nPinKind[0] = PIN_BIT;
    editor.OnConnect();
    editor.OnMouseMove(PinPoint(b, 0), {}, MouseKeys{}, true);
    EXPECT_EQ(host.nCursor, ViewCursor::kConnectOverPin);
    editor.OnMouseMove(kNothing, {}, MouseKeys{}, true);
    EXPECT_EQ(host.nCursor, ViewCursor::kConnect);
    editor.OnLButtonDown(PinPoint(b, 0), MouseKeys{true, false});
    EXPECT_TRUE(host.bCaptured);
    editor.m_nConnectStep = 1;  // the connect step took the first pin
    editor.m_lineInProgress.m_route = {PinPoint(b, 0), PinPoint(b, 0)};
    editor.OnMouseMove({150, 200}, {}, MouseKeys{true, false}, true);
    EXPECT_EQ(editor.m_lineInProgress.m_route.back(), QPoint(150, 200));
    EXPECT_EQ(editor.m_lineInProgress.m_ptEnd, QPoint(150, 200));
    editor.OnLButtonUp({150, 200}, MouseKeys{});
    EXPECT_EQ(ops.TakeCalls(), (Calls{"connect", "connect"}));
    // A release on a block body cancels the connection.
    editor.OnLButtonUp(kBodyA, MouseKeys{});
    EXPECT_EQ(editor.m_nConnectStep, 0);
    EXPECT_FALSE(host.bCaptured);
    EXPECT_EQ(editor.m_nEditMode, MODE_CONNECT);
    // Selection cancels connect mode.
    editor.OnSelection();
    EXPECT_EQ(editor.m_nEditMode, MODE_SELECT);
    EXPECT_EQ(host.nCursor, ViewCursor::kArrow);
}

TEST_F(EditModeTest, MovesRunAutoScrollAndHoverOutsideSimulationOnly) {
    editor.OnMouseMove({10, 10}, {10, 10}, MouseKeys{}, true);
    EXPECT_EQ(ops.nTips, 1);
    EXPECT_EQ(ops.nAutoScrolls, 1);
    EXPECT_EQ(doc.MousePos(), QPoint(10, 10));
    EXPECT_EQ(editor.m_ptLast, QPoint(10, 10));
    editor.OnMouseMove({20, 20}, {20, 20}, MouseKeys{}, false);  // outside the client area
    EXPECT_EQ(ops.nTips, 1);
    editor.m_nEditMode = MODE_SIMULATION;
    editor.OnMouseMove({30, 30}, {30, 30}, MouseKeys{}, true);
    EXPECT_EQ(ops.nTips, 1);
    EXPECT_EQ(editor.m_ptLast, QPoint(10, 10));
}

TEST_F(EditModeTest, DoubleClickOpensProperties) {
    editor.OnLButtonDblClk(kBodyA, MouseKeys{});
    EXPECT_EQ(ops.TakeCalls(), Calls{"blockProperties"});
    EXPECT_EQ(editor.m_pCurBlock, a);
    // In place mode the mode stays; a comment made current by the click opens its sheet.
    editor.m_nEditMode = MODE_PLACE_BLOCK;
    editor.OnLButtonDblClk(kBodyB, MouseKeys{});
    EXPECT_EQ(editor.m_nEditMode, MODE_PLACE_BLOCK);
    ops.TakeCalls();
    editor.m_nEditMode = MODE_SELECT;
    editor.OnLButtonDown({410, 310}, MouseKeys{true, false});
    editor.OnLButtonUp({410, 310}, MouseKeys{});
    editor.OnLButtonDblClk({410, 310}, MouseKeys{});
    EXPECT_EQ(ops.TakeCalls(), (Calls{"finishMove", "commentProperties"}));
}

TEST_F(EditModeTest, LookupsOfTheView) {
    std::vector<CConnectLineObj*> lines;
    EXPECT_EQ(editor.LinesOfBlock(lines, a), 1);
    EXPECT_EQ(lines.front(), ab);
    EXPECT_EQ(editor.LinesOfBlock(lines, c), 0);
    EXPECT_EQ(editor.FindBlockByNumber(b->m_nNumber), b);
    EXPECT_EQ(editor.FindBlockByNumber(12345), nullptr);
    editor.SelectBlock(*a);
    EXPECT_TRUE(editor.IsBlockSelected(a));
    EXPECT_FALSE(editor.IsBlockSelected(b));
    CBlockObj twin(300, 4);
    twin.m_nNumber = a->m_nNumber;
    EXPECT_FALSE(editor.IsBlockSelected(&twin));
    EXPECT_TRUE(editor.IsBlockSelected(&twin, true));
    editor.DeselectAll(2);
    EXPECT_EQ(a->m_bSelected, 0);
    EXPECT_FALSE(editor.IsBlockSelected(a));
}

TEST_F(EditModeTest, SimulationClickOnContactFollowsTheInputKindOfItsOperandRecord) {
    auto p = std::make_unique<fake::CBlockMake>(700, 1);
    p->m_ptPos = QPoint(100, 400);
    p->m_nWidth = 25;
    p->m_nHeight = 36;
    CBlockObj* contact = doc.AddObject(std::move(p));
    contact->m_nOperand = 100;
    editor.m_nEditMode = MODE_SIMULATION;
    const struct {
        const char* name;
        SimSettingRecord record;  // automatic range, value, minimum, maximum, input kind
        Calls calls;
        int nState;
    } cases[] = {
        {"a frequency input opens the value popup", {1, 0, 0, 1000, 3}, {"popup"}, 0},
        {"a switch toggles although the automatic range is 3", {3, 0, 0, 1000, 0}, {"messageTexts"}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        doc.m_mapSimSettings[100] = k.record;
        contact->m_nLadderState = 0;
        editor.OnLButtonDown({110, 410}, MouseKeys{true, false});
        EXPECT_EQ(ops.TakeCalls(), k.calls);
        EXPECT_EQ(contact->m_nLadderState, k.nState);
        editor.OnLButtonUp({110, 410}, MouseKeys{});
    }
}

TEST_F(EditModeTest, ModesWithoutACursorOfTheirOwnShowTheArrow) {
    const struct {
        const char* name;
        int nMode;
        int nCursor;
    } cases[] = {
        {"select", MODE_SELECT, ViewCursor::kArrow},
        {"place block", MODE_PLACE_BLOCK, ViewCursor::kPlaceBlock},
        {"connect", MODE_CONNECT, ViewCursor::kConnect},
        {"insert comment", MODE_INSERT_COMMENT, ViewCursor::kInsertComment},
        {"cut/join", MODE_CUT_JOIN, ViewCursor::kCutJoin},
        {"simulation", MODE_SIMULATION, ViewCursor::kArrow},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        host.nCursor = ViewCursor::kConnectOverPin;  // left over from an earlier mode
        editor.m_nEditMode = k.nMode;
        editor.OnMouseMove(kNothing, kNothing, MouseKeys{}, true);
        EXPECT_EQ(host.nCursor, k.nCursor);
    }
    // F5 twice: connect mode and back; the connect cursor goes with it.
    editor.m_nEditMode = MODE_SELECT;
    editor.OnConnect();
    editor.OnMouseMove(kNothing, kNothing, MouseKeys{}, true);
    editor.OnConnect();
    editor.OnMouseMove(kNothing, kNothing, MouseKeys{}, true);
    EXPECT_EQ(host.nCursor, ViewCursor::kArrow);
}

TEST_F(EditModeTest, InvertingAnInputIsAnEditThatCanBeUndone) {
    a->m_nPinKind[1] = PIN_BIT;
    doc.TakeUndoSnapshot();
    const int nBefore = doc.UndoStore().CurrentNumber();
    editor.OnLButtonDblClk(PinPoint(a, 1), MouseKeys{});
    ASSERT_EQ(a->m_bInvert[1], 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoStore().CurrentNumber(), nBefore + 1);
    EXPECT_TRUE(doc.UndoStore().CanUndo());
}

TEST_F(EditModeTest, RightPressKeepsAGroupWhenItHitsOneOfIt) {
    // Select mode: a right press on a selected block keeps the blocks and the line.
    SelectBlocks("abl");
    editor.OnRButtonDown(kBodyA, MouseKeys{});
    EXPECT_EQ(editor.SelectedBlocks(), Blocks("ab"));
    EXPECT_TRUE(editor.IsLineSelected(ab));
    EXPECT_EQ(editor.m_bHitBlock, 1);
    EXPECT_EQ(editor.m_bHitLine, 0);
    EXPECT_EQ(editor.m_pCurLine, nullptr);

    // Comment mode: a comment under the point becomes the only selection.
    editor.m_nEditMode = MODE_INSERT_COMMENT;
    editor.OnRButtonDown({410, 310}, MouseKeys{});
    EXPECT_TRUE(editor.SelectedBlocks().empty());
    EXPECT_FALSE(editor.IsLineSelected(ab));
    EXPECT_TRUE(editor.IsCommentSelected(comment));
    EXPECT_EQ(editor.m_pCurComment, comment);
    EXPECT_EQ(editor.m_pCurBlock, nullptr);
    EXPECT_EQ(editor.m_bHitComment, 1);
    EXPECT_EQ(editor.m_bHitBlock, 0);
    // On nothing, everything goes and the mode stays.
    editor.OnRButtonDown(kNothing, MouseKeys{});
    EXPECT_FALSE(editor.IsCommentSelected(comment));
    EXPECT_EQ(editor.m_bHitComment, 0);
    EXPECT_EQ(editor.m_nEditMode, MODE_INSERT_COMMENT);
}

}  // namespace
