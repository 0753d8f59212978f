// Random edit sequences over every input path of the editor together: after
// every step every block, comment and line route point lies inside the
// drawing area, every block's label too, every wire's route begins and ends
// at its pins and runs over no other pin of its two blocks, a Page Layout OK
// with the counts unchanged keeps them and says nothing, and a message box
// appears only where a click outside the area (or a drag released there) is
// refused. Drags of wire segments and wire ends move no block or comment; a
// paste adds no page for objects only a few units past the edge; a drag,
// however it ends (the release, Esc, a function key, the right button),
// leaves its edit as the newest undo snapshot when the rule takes one. At the
// end of each sequence the file reads back to the same bytes, and Undo all
// the way gives the first file and Redo all the way the last.
//
// A second suite adds drags in pointer steps of 1 to 30 units (a segment
// dragged moves as the pointer does from the press on), commands and the
// view losing the keyboard between a drag's press and its release (a file
// saved then has every wire's end on its pin), lines cut into connector
// pairs beside blocks in the corners and at the edges, and block sheets
// naming and commenting blocks at the edges; after each of its steps every
// block's comment lies inside too, no line runs through the body of a block
// it joins, and Undo then Redo gives the diagram back byte for byte.
//
// A failing sequence is reported with its seed, its page grid and its steps; the first
// of each kind of failure is also cut down to the fewest steps that still
// fail the same way.
//
// Replay one sequence of each suite with TAMSO_AREA_SEED=<seed>; run more or fewer with
// TAMSO_AREA_SEQUENCES=<count>; leave actions out with
// TAMSO_AREA_SKIP="drag in place mode,connect" (the names the steps are reported by).
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "areainvariantdriver.h"

namespace {

// Function blocks of the palettes, 40 and 36 high, with one to four inputs.
// Elements and message texts are left out: their count limits refuse
// placements and pastes with a message, which is no fault.
constexpr int kPlacedTypes[] = {300, 304, 306, 307, 400, 401, 409, 800, 801, 830, 860};

// Page grids: page size, pages across and down.
struct PageGrid {
    QSize sizePage;
    int nAcross, nDown;
};
constexpr int kGrids = 6;
const PageGrid& GridOfSeed(uint32_t nSeed) {
    static const PageGrid grids[kGrids] = {{{1000, 800}, 1, 1}, {{1366, 768}, 1, 1}, {{600, 400}, 1, 1},
                                           {{1000, 800}, 2, 1}, {{1366, 768}, 2, 1}, {{600, 400}, 2, 1}};
    return grids[nSeed % kGrids];
}

std::string GridText(const PageGrid& g) {
    std::ostringstream s;
    s << "pages " << g.sizePage.width() << "x" << g.sizePage.height() << ", " << g.nAcross << "x" << g.nDown
      << " pages";
    return s.str();
}

enum class Action {
    kPlaceBlock,
    kPlaceComment,
    kConnect,
    kCopy,
    kPaste,
    kDragSelect,
    kDragPlace,
    kArrowKeys,
    kAlign,
    kCutLine,
    kEditComment,
    kLayoutSame,
    kLayoutLarger,
    kUndo,
    kRedo,
    kSegmentDrag,
    kEndDrag,
    kRubberBand,
    kCtrlClicks,
    kQuickSegmentDrag,
    kSteppedDrag,
    kCutBesideBlock,
    kBlockSheet,
};

struct ActionInfo {
    Action action;
    const char* pszName;
    int nWeight;
    // Run only by the suite of drags in pointer steps, commands during drags,
    // connector pairs beside blocks at the edges and block sheets.
    bool bLaterSuite = false;
};
constexpr ActionInfo kActions[] = {
    {Action::kPlaceBlock, "place block", 14},
    {Action::kPlaceComment, "insert comment", 8},
    {Action::kConnect, "connect", 10},
    {Action::kCopy, "copy", 4},
    {Action::kPaste, "paste", 8},
    {Action::kDragSelect, "drag in select mode", 8},
    {Action::kDragPlace, "drag in place mode", 6},
    {Action::kArrowKeys, "arrow keys", 8},
    {Action::kAlign, "align", 6},
    {Action::kCutLine, "cut line", 5},
    {Action::kEditComment, "comment sheet OK", 6},
    {Action::kLayoutSame, "Page Layout with the counts unchanged", 4},
    {Action::kLayoutLarger, "Page Layout with a larger grid", 2},
    {Action::kUndo, "undo", 5},
    {Action::kRedo, "redo", 3},
    {Action::kSegmentDrag, "segment drag", 8},
    {Action::kEndDrag, "wire-end drag", 8},
    {Action::kRubberBand, "rubber band", 6},
    {Action::kCtrlClicks, "ctrl-clicks", 5},
    {Action::kQuickSegmentDrag, "segment drag in pointer steps", 8, true},
    {Action::kSteppedDrag, "drag in pointer steps", 16, true},
    {Action::kCutBesideBlock, "connector pair beside a block at an edge", 6, true},
    {Action::kBlockSheet, "block sheet OK", 8, true},
};

// Which edits a sequence runs and what it checks after each step: the first
// suite, or the later one with the further edits and the further checks
// (every block's comment inside, no line through a block it joins, Undo then
// Redo gives the diagram back).
enum class Suite { kFirst, kLater };

const char* ActionName(Action a) {
    for (const ActionInfo& info : kActions)
        if (info.action == a) return info.pszName;
    return "?";
}

// One step: the action and raw random numbers that pick its objects and
// points from the diagram as it is when the step runs, so that a sequence
// with steps left out still runs.
struct Step {
    Action action;
    std::array<uint32_t, 10> r;
};

std::vector<Step> MakeSteps(uint32_t nSeed, Suite suite) {
    std::mt19937 rng(nSeed * 2654435761u + (suite == Suite::kFirst ? 12345u : 67890u));
    std::vector<ActionInfo> actions;
    for (const ActionInfo& info : kActions)
        if (!info.bLaterSuite || suite == Suite::kLater) actions.push_back(info);
    int nTotalWeight = 0;
    for (const ActionInfo& info : actions) nTotalWeight += info.nWeight;
    const int nSteps = 20 + int(rng() % 21);
    std::vector<Step> steps;
    for (int i = 0; i < nSteps; ++i) {
        int nPick = int(rng() % uint32_t(nTotalWeight));
        Action action = actions[0].action;
        for (const ActionInfo& info : actions) {
            if (nPick < info.nWeight) {
                action = info.action;
                break;
            }
            nPick -= info.nWeight;
        }
        // The diagram starts with three blocks and a comment for the edits to work on.
        if (i < 4) action = i < 3 ? Action::kPlaceBlock : Action::kPlaceComment;
        Step step{action, {}};
        for (uint32_t& r : step.r) r = rng();
        steps.push_back(step);
    }
    return steps;
}

// The actions named (comma-separated) in TAMSO_AREA_SKIP left out, to look past a known fault.
void LeaveOutSkippedActions(std::vector<Step>& steps) {
    const char* pszSkip = std::getenv("TAMSO_AREA_SKIP");
    if (!pszSkip) return;
    const std::string strSkip = "," + std::string(pszSkip) + ",";
    std::erase_if(steps, [&strSkip](const Step& step) {
        return strSkip.find("," + std::string(ActionName(step.action)) + ",") != std::string::npos;
    });
}

std::string PointText(QPoint pt) {
    std::ostringstream s;
    s << "(" << pt.x() << "," << pt.y() << ")";
    return s.str();
}

std::string BlockText(const CBlockObj& b) {
    std::ostringstream s;
    s << "block " << b.m_nType << " #" << b.m_nNumber << " at " << PointText(b.m_ptPos);
    return s.str();
}

std::string CommentText(const CBlockComment& c) {
    QString strText = c.m_strText;
    strText.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return "comment \"" + strText.toStdString() + "\" at " + PointText(c.m_ptPos);
}

std::string Quoted(const QString& strText) {
    QString str = strText;
    str.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    str.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return "\"" + str.toStdString() + "\"";
}

// When a step's edit must be the undo store's newest snapshot once it is done.
enum class SnapshotRule {
    kNone,       // keys, dialogs, clicks, undo: no rule checked here
    kTenUnits,   // a move of the selection: when it took a block or comment 10 units or more away
    kAnyChange,  // a drag of a line, its segment or its end: when it moved or rewired anything
};

// What a step did, told for a person (empty when the diagram offered nothing
// to do it on); whether a message box during it is a legitimate refusal (a
// click outside the drawing area, a drag released there, or a paste that
// would need more than 100 pages); what of the step's own rules it broke;
// and when it must leave an undo snapshot.
struct StepDone {
    StepDone() = default;
    StepDone(std::string strText, bool bRefusal = false)
        : text(std::move(strText)), bRefusalAllowed(bRefusal) {}

    std::string text;
    bool bRefusalAllowed = false;
    std::optional<AreaBreach> breach;
    SnapshotRule snapshot = SnapshotRule::kNone;
    // An edit of the step may change the diagram without an undo snapshot, as the rules have it.
    bool bTakesNoSnapshot = false;
};

// Where the blocks and comments lie and how the lines run: what a move or a
// line drag changes.
struct DiagramLayout {
    std::map<const CBlockObj*, QPoint> blocks;
    std::map<const CBlockComment*, QPoint> comments;
    // Per line its route, then its stored end points and its two ends (block number, pin).
    std::map<const CConnectLineObj*, std::vector<QPoint>> lines;

    friend bool operator==(const DiagramLayout&, const DiagramLayout&) = default;
};

DiagramLayout LayoutOf(const CDorvaDoc& doc) {
    DiagramLayout layout;
    for (const auto& p : doc.m_listObjects) layout.blocks[p.get()] = p->m_ptPos;
    for (const auto& p : doc.m_listComments) layout.comments[p.get()] = p->m_ptPos;
    for (const auto& p : doc.m_listLines) {
        std::vector<QPoint> line = p->m_route;
        line.insert(line.end(), {p->m_ptStart, p->m_ptEnd, QPoint(p->m_nSrcNumber, p->m_nSrcPin),
                                 QPoint(p->m_nDstNumber, p->m_nDstPin)});
        layout.lines[p.get()] = std::move(line);
    }
    return layout;
}

std::string MoveText(const char* pszWhat, int nNumber, QPoint ptFrom, QPoint ptTo) {
    std::ostringstream s;
    s << pszWhat << " #" << nNumber << " from (" << ptFrom.x() << "," << ptFrom.y() << ") to (" << ptTo.x()
      << "," << ptTo.y() << ")";
    return s.str();
}

// The first block or comment, other than the allowed ones, that lies
// elsewhere than before; strWhat names the step.
std::optional<AreaBreach> MovedUnasked(const CDorvaDoc& doc, const DiagramLayout& before,
                                       const std::set<const void*>& allowed, const std::string& strWhat) {
    const auto moved = [&allowed](const auto& places, const auto* p) {
        const auto it = places.find(p);
        return it != places.end() && it->second != p->m_ptPos && !allowed.count(p);
    };
    for (const auto& p : doc.m_listObjects)
        if (moved(before.blocks, p.get()))
            return AreaBreach{
                "an object moved that the user did not move",
                strWhat + " moved " + MoveText("block", p->m_nNumber, before.blocks.at(p.get()), p->m_ptPos)};
    for (size_t i = 0; i < doc.m_listComments.size(); ++i) {
        const CBlockComment* p = doc.m_listComments[i].get();
        if (moved(before.comments, p))
            return AreaBreach{
                "an object moved that the user did not move",
                strWhat + " moved " + MoveText("comment", int(i) + 1, before.comments.at(p), p->m_ptPos)};
    }
    return std::nullopt;
}

// The first block or comment that lies 10 units or more (along x or y) from where it lay before.
std::optional<std::string> FarMove(const CDorvaDoc& doc, const DiagramLayout& before) {
    const auto far = [](QPoint a, QPoint b) {
        return std::abs(a.x() - b.x()) >= 10 || std::abs(a.y() - b.y()) >= 10;
    };
    for (const auto& p : doc.m_listObjects)
        if (const auto it = before.blocks.find(p.get());
            it != before.blocks.end() && far(it->second, p->m_ptPos))
            return MoveText("block", p->m_nNumber, it->second, p->m_ptPos);
    for (size_t i = 0; i < doc.m_listComments.size(); ++i) {
        const CBlockComment* p = doc.m_listComments[i].get();
        if (const auto it = before.comments.find(p);
            it != before.comments.end() && far(it->second, p->m_ptPos))
            return MoveText("comment", int(i) + 1, it->second, p->m_ptPos);
    }
    return std::nullopt;
}

// Where two files first differ, told for a person.
std::string FileDifference(const QByteArray& expected, const QByteArray& actual) {
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
    std::ostringstream s;
    s << expected.size() << " bytes expected, " << actual.size() << " found, first difference at byte " << i;
    return s.str();
}

// A step whose edit the rule gives an undo snapshot of that left the
// document other than its newest snapshot.
std::optional<AreaBreach> MissingSnapshot(AreaInvariantDriver& d, SnapshotRule rule,
                                          const DiagramLayout& before) {
    std::string strWhy;
    if (rule == SnapshotRule::kNone) return std::nullopt;
    if (rule == SnapshotRule::kTenUnits) {
        const std::optional<std::string> strFar = FarMove(d.doc, before);
        if (!strFar) return std::nullopt;
        strWhy = "the move took " + *strFar;
    } else {
        if (LayoutOf(d.doc) == before) return std::nullopt;
        strWhy = "the drag changed the diagram";
    }
    const int nCurrent = d.UndoStore().CurrentNumber();
    const std::optional<QByteArray> file = d.SnapshotFile(nCurrent);
    const QByteArray now = d.doc.StoreFileBytes();
    if (file && *file == now) return std::nullopt;
    return AreaBreach{
        "no undo snapshot of the edit",
        strWhy + ", but the newest undo snapshot (number " + std::to_string(nCurrent) + ") " +
            (file ? "is another diagram: " + FileDifference(now, *file) : std::string("has no file"))};
}

// A paste that would need more than 100 pages (the grid grows at each paste
// near its far corner) is refused with this message.
const std::string kTooManyPages =
    "The diagram would need more than 100 pages with the pasted objects: nothing is pasted.";

// Runs the steps of one sequence on a driver.
class StepRunner {
public:
    explicit StepRunner(AreaInvariantDriver& driver) : d(driver) {}

    StepDone Run(const Step& step) {
        const auto& r = step.r;
        switch (step.action) {
            case Action::kPlaceBlock:
                return PlaceBlock(r);
            case Action::kPlaceComment:
                return PlaceComment(r);
            case Action::kConnect:
                return Connect(r);
            case Action::kCopy:
                return Copy(r);
            case Action::kPaste:
                return Paste(r);
            case Action::kDragSelect:
                return DragSelect(r);
            case Action::kDragPlace:
                return DragPlace(r);
            case Action::kArrowKeys:
                return ArrowKeys(r);
            case Action::kAlign:
                return Align(r);
            case Action::kCutLine:
                return CutLine(r);
            case Action::kEditComment:
                return EditComment(r);
            case Action::kLayoutSame:
                return PageLayout(0);
            case Action::kLayoutLarger:
                return PageLayout(1 + int(r[0] % 2));
            case Action::kUndo:
                d.Command(cmd::EditUndo);
                return {"undo"};
            case Action::kRedo:
                d.Command(cmd::EditRedo);
                return {"redo"};
            case Action::kSegmentDrag:
                return SegmentDrag(r);
            case Action::kEndDrag:
                return WireEndDrag(r);
            case Action::kRubberBand:
                return RubberBand(r);
            case Action::kCtrlClicks:
                return CtrlClicks(r);
            case Action::kQuickSegmentDrag:
                return QuickSegmentDrag(r);
            case Action::kSteppedDrag:
                return SteppedDrag(r);
            case Action::kCutBesideBlock:
                return CutBesideBlock(r);
            case Action::kBlockSheet:
                return BlockSheet(r);
        }
        return {"?"};
    }

    // Set by a Page Layout with the counts unchanged that changed the counts or the area.
    std::optional<AreaBreach> layoutBreach;
    // The lines whose segments the user moved: drags of their segments, and
    // drags and keys that move a selected line without its blocks.
    std::set<LineEnds> shapedByUser;

private:
    using R = std::array<uint32_t, 10>;

    bool Outside(QPoint pt) const {
        return pt.x() < 0 || pt.y() < 0 || pt.x() >= d.Width() || pt.y() >= d.Height();
    }

    // A point anywhere, within 30 units of an edge, within 30 units of a
    // corner, or (bMayLieOutside) up to 20 units beyond the right or bottom edge.
    QPoint PickPoint(uint32_t rKind, uint32_t rA, uint32_t rB, bool bMayLieOutside) const {
        const int nW = d.Width();
        const int nH = d.Height();
        const int nKind = int(rKind % 8);
        if (nKind <= 1) return QPoint(int(rA % uint32_t(nW)), int(rB % uint32_t(nH)));
        if (nKind <= 4 || (nKind == 7 && !bMayLieOutside)) {
            const int nDist = int((rA / 4) % 31);
            switch (rA % 4) {
                case 0:
                    return QPoint(nDist, int(rB % uint32_t(nH)));
                case 1:
                    return QPoint(nW - 1 - nDist, int(rB % uint32_t(nH)));
                case 2:
                    return QPoint(int(rB % uint32_t(nW)), nDist);
                default:
                    return QPoint(int(rB % uint32_t(nW)), nH - 1 - nDist);
            }
        }
        if (nKind <= 6) {
            const int dx = int((rA / 4) % 31);
            const int dy = int(rB % 31);
            return QPoint(rA & 1 ? nW - 1 - dx : dx, rA & 2 ? nH - 1 - dy : dy);
        }
        return rA % 2 ? QPoint(nW + int(rB % 20), int((rB / 20) % uint32_t(nH)))
                      : QPoint(int((rB / 20) % uint32_t(nW)), nH + int(rB % 20));
    }

    std::vector<CBlockObj*> Blocks() const {
        std::vector<CBlockObj*> blocks;
        for (const auto& p : d.doc.m_listObjects) blocks.push_back(p.get());
        return blocks;
    }
    std::vector<CBlockComment*> Comments() const {
        std::vector<CBlockComment*> comments;
        for (const auto& p : d.doc.m_listComments) comments.push_back(p.get());
        return comments;
    }

    // In select mode, Select All or a click on the block or comment r picks.
    std::string ClickToSelect(uint32_t rHow, uint32_t rWhich) {
        d.SelectMode();
        const std::vector<CBlockObj*> blocks = Blocks();
        const std::vector<CBlockComment*> comments = Comments();
        const size_t nObjects = blocks.size() + comments.size();
        if (rHow % 3 == 0 || nObjects == 0) {
            d.Command(cmd::EditSelectAll);
            return "Select All";
        }
        const size_t i = rWhich % nObjects;
        if (i < blocks.size()) {
            const QPoint pt = AreaInvariantDriver::BodyCentre(*blocks[i]);
            const std::string text = "click " + PointText(pt) + " on " + BlockText(*blocks[i]);
            d.Click(pt);
            return text;
        }
        const CBlockComment& c = *comments[i - blocks.size()];
        const QPoint pt = AreaInvariantDriver::BoxCentre(c);
        const std::string text = "click " + PointText(pt) + " on " + CommentText(c);
        d.Click(pt);
        return text;
    }

    StepDone PlaceBlock(const R& r) {
        const int nType = kPlacedTypes[r[0] % std::size(kPlacedTypes)];
        const QPoint pt = PickPoint(r[1], r[2], r[3], true);
        d.PlaceBlock(nType, pt);
        return {"place block " + std::to_string(nType) + " at " + PointText(pt), Outside(pt)};
    }

    StepDone PlaceComment(const R& r) {
        const QPoint pt = PickPoint(r[0], r[1], r[2], true);
        d.InsertComment(pt);
        return {"insert comment (F9) at " + PointText(pt), Outside(pt)};
    }

    StepDone Connect(const R& r) {
        std::vector<CBlockObj*> drivers, driven;
        for (CBlockObj* p : Blocks()) {
            if (p->m_nOutputCount > 0) drivers.push_back(p);
            if (p->m_nInputCount > 0) driven.push_back(p);
        }
        if (drivers.empty() || driven.size() < 2) return {};
        CBlockObj* pFrom = drivers[r[0] % drivers.size()];
        CBlockObj* pTo = driven[r[1] % driven.size()];
        if (pTo == pFrom) pTo = driven[(r[1] + 1) % driven.size()];
        const int nFromPin = kFirstOutputSlot + int(r[2] % uint32_t(pFrom->m_nOutputCount));
        const int nToPin = int(r[3] % uint32_t(pTo->m_nInputCount));
        const std::optional<QPoint> ptFrom = d.PinPoint(*pFrom, nFromPin);
        const std::optional<QPoint> ptTo = d.PinPoint(*pTo, nToPin);
        if (!ptFrom || !ptTo) return {};
        const std::string text = "connect (F5) " + BlockText(*pFrom) + " pin " + std::to_string(nFromPin) +
                                 " " + PointText(*ptFrom) + " to " + BlockText(*pTo) + " pin " +
                                 std::to_string(nToPin) + " " + PointText(*ptTo);
        d.Connect(*ptFrom, *ptTo);
        return {text};
    }

    StepDone Copy(const R& r) {
        const std::string text = ClickToSelect(r[0], r[1]);
        if (!d.editor.SelectedBlocks().empty()) {
            const CBlockObj& b = *d.editor.SelectedBlocks().front();
            copiedBlock = QSize(b.m_nWidth, b.m_nHeight);
        }
        d.Command(cmd::EditCopy);
        return {text + ", copy"};
    }

    StepDone Paste(const R& r) {
        if (!d.clip.data) return {};
        QPoint pt;
        switch (r[0] % 5) {
            case 3:  // one copied block's width left of the right edge
                pt = QPoint(d.Width() - copiedBlock.width(), int(r[2] % uint32_t(d.Height())));
                break;
            case 4:  // one copied block's height above the bottom edge
                pt = QPoint(int(r[1] % uint32_t(d.Width())), d.Height() - copiedBlock.height());
                break;
            default:
                pt = PickPoint(r[3], r[1], r[2], false);
                break;
        }
        const std::array<int, 2> countsBefore{d.doc.m_nPageLayout[0], d.doc.m_nPageLayout[1]};
        const QSize areaBefore(d.Width(), d.Height());
        d.PasteAt(pt);
        StepDone done;
        done.text = "click " + PointText(pt) + ", paste";
        done.bRefusalAllowed =
            d.ui.messages.size() == 1 && d.ui.messages.front().strText.toStdString() == kTooManyPages;
        done.breach = PageForAFewUnits(countsBefore, areaBefore);
        return done;
    }

    // A page column (row) added by a paste whose objects pass the old right
    // (bottom) edge by 3 units or less: few enough that the paste must pull
    // them inside instead. A block counts with everything it draws beside
    // itself, which must lie inside as its body does.
    std::optional<AreaBreach> PageForAFewUnits(const std::array<int, 2>& countsBefore,
                                               QSize areaBefore) const {
        const bool bAcross = d.doc.m_nPageLayout[0] > countsBefore[0];
        const bool bDown = d.doc.m_nPageLayout[1] > countsBefore[1];
        if (!bAcross && !bDown) return std::nullopt;
        QPoint ptFar(INT_MIN, INT_MIN);
        const auto extend = [&ptFar](QPoint pt) {
            ptFar = QPoint(std::max(ptFar.x(), pt.x()), std::max(ptFar.y(), pt.y()));
        };
        for (const CBlockObj* p : d.editor.SelectedBlocks()) extend(d.doc.DrawnReach(*p));
        for (const CBlockComment* p : d.editor.SelectedComments())
            extend(p->m_ptPos + QPoint(p->m_sizeBox.width() - 1, p->m_sizeBox.height() - 1));
        for (const CConnectLineObj* p : d.editor.SelectedLines())
            for (const QPoint& pt : p->m_route) extend(pt);
        const int nPastRight = ptFar.x() - (areaBefore.width() - 1);
        const int nPastBottom = ptFar.y() - (areaBefore.height() - 1);
        if (!(bAcross && nPastRight <= 3) && !(bDown && nPastBottom <= 3)) return std::nullopt;
        std::ostringstream s;
        s << "pages " << countsBefore[0] << "x" << countsBefore[1] << " became " << d.doc.m_nPageLayout[0]
          << "x" << d.doc.m_nPageLayout[1] << " for pasted objects reaching " << PointText(ptFar) << ", "
          << nPastRight << " past the right and " << nPastBottom << " past the bottom edge of the area "
          << areaBefore.width() << "x" << areaBefore.height();
        return AreaBreach{"a page added for a paste a few units past the edge", s.str()};
    }

    // The block or comment picked by r, pressed in the middle.
    std::optional<std::pair<QPoint, std::string>> PickObject(uint32_t rWhich, bool bBlocksOnly) const {
        const std::vector<CBlockObj*> blocks = Blocks();
        const std::vector<CBlockComment*> comments = bBlocksOnly ? std::vector<CBlockComment*>{} : Comments();
        const size_t nObjects = blocks.size() + comments.size();
        if (nObjects == 0) return std::nullopt;
        const size_t i = rWhich % nObjects;
        if (i < blocks.size())
            return std::make_pair(AreaInvariantDriver::BodyCentre(*blocks[i]), BlockText(*blocks[i]));
        const CBlockComment& c = *comments[i - blocks.size()];
        return std::make_pair(AreaInvariantDriver::BoxCentre(c), CommentText(c));
    }

    StepDone DragSelect(const R& r) {
        const auto picked = PickObject(r[0], false);
        if (!picked) return {};
        const auto& [ptFrom, strWhat] = *picked;
        d.SelectMode();
        std::string text;
        if (r[4] % 3 == 0) {
            d.Command(cmd::EditSelectAll);
            text = "Select All, ";
        }
        const QPoint ptTo = PickPoint(r[1], r[2], r[3], true);
        const int nMoves = 1 + int(r[5] % 6);
        const DragEnd end = PickDragEnd(r[6]);
        d.Drag(ptFrom, ptTo, nMoves, end);
        StepDone done{text + "drag " + strWhat + " from " + PointText(ptFrom) + " to " + PointText(ptTo) +
                          " in " + std::to_string(nMoves) + " moves (select mode)" + DragEndText(end),
                      Outside(ptTo)};
        done.snapshot = SnapshotRule::kTenUnits;
        return done;
    }

    StepDone DragPlace(const R& r) {
        const auto picked = PickObject(r[0], true);
        if (!picked) return {};
        const auto& [ptFrom, strWhat] = *picked;
        d.SelectMode();
        d.Click(ptFrom);
        const int nType = kPlacedTypes[r[4] % std::size(kPlacedTypes)];
        d.PlaceMode(nType);
        const QPoint ptTo = PickPoint(r[1], r[2], r[3], true);
        // Steps small enough that the mouse, pressed in the middle of the
        // block, stays over the block it carries (25 wide, 36 or 40 high).
        const QPoint delta = ptTo - ptFrom;
        const int nMoves = 1 + std::max(std::abs(delta.x()) / 11, std::abs(delta.y()) / 17);
        d.Drag(ptFrom, ptTo, nMoves);
        return {"click " + PointText(ptFrom) + " on " + strWhat + ", arm " + std::to_string(nType) +
                    ", drag to " + PointText(ptTo) + " (place mode)",
                Outside(ptTo)};
    }

    StepDone ArrowKeys(const R& r) {
        const std::string text = ClickToSelect(r[0], r[1]);
        return PressArrowKeys(text, r[2], r[3], r[4]);
    }

    // An arrow key pressed on the selection: it moves the selected blocks and comments only.
    StepDone PressArrowKeys(const std::string& strSelected, uint32_t rKey, uint32_t rHeld, uint32_t rCount) {
        static constexpr std::pair<int, const char*> kKeys[] = {
            {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}};
        const auto& [nKey, pszKey] = kKeys[rKey % 4];
        // Mostly a few presses; now and then the key held long enough to push against an edge.
        const int nCount = rHeld % 4 == 0 ? 50 + int(rCount % 250) : 1 + int(rCount % 40);
        const DiagramLayout before = LayoutOf(d.doc);
        const std::set<const void*> selected = SelectedObjects();
        MarkLinesMovedAlone();
        for (int i = 0; i < nCount; ++i) d.Key(nKey);
        StepDone done{strSelected + ", key " + pszKey + " x" + std::to_string(nCount)};
        done.bTakesNoSnapshot = true;
        done.breach = MovedUnasked(d.doc, before, selected, std::string("the key ") + pszKey);
        return done;
    }

    // The selected lines a move of the selection drags by their segments:
    // those at no selected block (a line at a moved block is routed anew).
    void MarkLinesMovedAlone() {
        for (const CConnectLineObj* p : d.editor.SelectedLines())
            if (!d.editor.IsBlockSelected(p->m_pSrc) && !d.editor.IsBlockSelected(p->m_pDst))
                shapedByUser.insert(EndsOf(*p));
    }

    std::set<const void*> SelectedObjects() const {
        std::set<const void*> selected(d.editor.SelectedBlocks().begin(), d.editor.SelectedBlocks().end());
        selected.insert(d.editor.SelectedComments().begin(), d.editor.SelectedComments().end());
        return selected;
    }

    StepDone Align(const R& r) {
        std::vector<CBlockObj*> blocks = Blocks();
        if (blocks.size() < 2) return {};
        std::vector<CBlockComment*> comments = Comments();
        std::mt19937 pick(r[0]);
        std::shuffle(blocks.begin(), blocks.end(), pick);
        std::shuffle(comments.begin(), comments.end(), pick);
        blocks.resize(std::min(blocks.size(), size_t(2 + r[1] % 3)));
        comments.resize(std::min(comments.size(), size_t(r[2] % 3)));
        d.SelectMode();
        std::string text;
        bool bFirst = true;
        for (CBlockObj* p : blocks) {
            const QPoint pt = AreaInvariantDriver::BodyCentre(*p);
            text += (bFirst ? "click " : ", ctrl-click ") + PointText(pt) + " on " + BlockText(*p);
            d.Click(pt, !bFirst);
            bFirst = false;
        }
        for (CBlockComment* p : comments) {
            const QPoint pt = AreaInvariantDriver::BoxCentre(*p);
            text += ", ctrl-click " + PointText(pt) + " on " + CommentText(*p);
            d.Click(pt, true);
        }
        const bool bVertically = r[3] % 2 == 0;
        d.Command(bVertically ? cmd::AlignVertically : cmd::AlignHorizontally);
        return {text + (bVertically ? ", Align Vertically" : ", Align Horizontally")};
    }

    StepDone CutLine(const R& r) {
        if (d.doc.m_listLines.empty()) return {};
        const CConnectLineObj& line = *d.doc.m_listLines[r[0] % d.doc.m_listLines.size()];
        if (line.m_route.size() < 2) return {};
        const size_t nSegment = r[1] % (line.m_route.size() - 1);
        const QPoint pt = (line.m_route[nSegment] + line.m_route[nSegment + 1]) / 2;
        const std::string text = "cut/join (F11) click on the line from #" +
                                 std::to_string(line.m_nSrcNumber) + " to #" +
                                 std::to_string(line.m_nDstNumber) + " at " + PointText(pt);
        d.CutJoinMode();
        d.Click(pt);
        return {text};
    }

    StepDone EditComment(const R& r) {
        const std::vector<CBlockComment*> comments = Comments();
        if (comments.empty()) return {};
        const CBlockComment& c = *comments[r[0] % comments.size()];
        QString strText;
        switch (r[1] % 4) {
            case 0:
                strText = c.m_strText;
                break;
            case 1:
                strText = c.m_strText.left(std::max<qsizetype>(1, c.m_strText.size() / 2));
                break;
            case 2:
                strText = QStringLiteral("first line\r\nthe second line\r\n3");
                break;
            default:
                strText = QStringLiteral("a comment rather longer than the word Comment");
                break;
        }
        const QPoint pt = AreaInvariantDriver::BoxCentre(c);
        const std::string text =
            "double-click " + CommentText(c) + ", comment sheet OK with " + Quoted(strText);
        d.EditCommentAt(pt, strText);
        return {text};
    }

    // nGrow 0: the counts unchanged; 1: one page more across; 2: one row more.
    StepDone PageLayout(int nGrow) {
        const int nAcross = d.doc.m_nPageLayout[0] + (nGrow == 1 ? 1 : 0);
        const int nDown = d.doc.m_nPageLayout[1] + (nGrow == 2 ? 1 : 0);
        if (nAcross * nDown > 100) return {};
        const std::array<int, 2> countsBefore{d.doc.m_nPageLayout[0], d.doc.m_nPageLayout[1]};
        const DiagramRect rcBefore = d.doc.m_rcExtent;
        d.PageLayout(nAcross, nDown);
        std::ostringstream s;
        s << "Page Layout OK with " << nAcross << "x" << nDown << (nGrow == 0 ? " (unchanged)" : "");
        if (nGrow == 0 && (d.doc.m_nPageLayout[0] != countsBefore[0] ||
                           d.doc.m_nPageLayout[1] != countsBefore[1] || !(d.doc.m_rcExtent == rcBefore))) {
            std::ostringstream detail;
            detail << "counts " << countsBefore[0] << "x" << countsBefore[1] << " became "
                   << d.doc.m_nPageLayout[0] << "x" << d.doc.m_nPageLayout[1] << ", area " << rcBefore.right
                   << "x" << rcBefore.bottom << " became " << d.doc.m_rcExtent.right << "x"
                   << d.doc.m_rcExtent.bottom;
            layoutBreach = AreaBreach{"counts or area changed", detail.str()};
        }
        StepDone done{s.str()};
        done.bTakesNoSnapshot = true;
        return done;
    }

    // ---- Drags of lines, rubber bands and Ctrl-clicks

    // How a drag ends: half the time the release alone, else first a key
    // that changes the mode or the right button.
    static DragEnd PickDragEnd(uint32_t r) {
        static constexpr DragEnd kCutShort[] = {DragEnd::kEsc,         DragEnd::kF5,
                                                DragEnd::kF9,          DragEnd::kF11,
                                                DragEnd::kRightButton, DragEnd::kRightButtonHeld};
        return r % 2 == 0 ? DragEnd::kRelease : kCutShort[(r / 2) % std::size(kCutShort)];
    }

    std::string LineText(const CConnectLineObj& line) const {
        return "the line from #" + std::to_string(line.m_nSrcNumber) + " pin " +
               std::to_string(line.m_nSrcPin) + " to #" + std::to_string(line.m_nDstNumber) + " pin " +
               std::to_string(line.m_nDstPin) + " (route" + RouteText(line) + ")";
    }

    // A point of the drawing area with nothing under it: no block with its
    // pins, no comment, no line.
    std::optional<QPoint> EmptyPoint(uint32_t r) const {
        std::mt19937 rng(r);
        for (int i = 0; i < 60; ++i) {
            const QPoint pt(int(rng() % uint32_t(d.Width())), int(rng() % uint32_t(d.Height())));
            if (!d.doc.HitTestPinArea(pt.x(), pt.y()) && !d.doc.HitTestComment(pt.x(), pt.y()) &&
                !d.doc.HitTestLine(pt.x(), pt.y()))
                return pt;
        }
        return std::nullopt;
    }

    // A point of the line where a press in select mode takes this line and
    // nothing else: off every block with its pins and every comment, on no
    // other line. With nSegment, a point where the line's first hit is that
    // segment and the segment is one a drag moves (not one at an end);
    // without, on any segment, from the one r picks on.
    std::optional<QPoint> PressPointOnLine(const CConnectLineObj& line, int nSegment, uint32_t r) const {
        const std::vector<QPoint>& route = line.m_route;
        if (route.size() < 2) return std::nullopt;
        const size_t nSegments = route.size() - 1;
        static constexpr std::pair<int, int> kFractions[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4},
                                                             {3, 4}, {1, 8}, {7, 8}};
        for (size_t k = 0; k < nSegments; ++k) {
            const size_t i = nSegment > 0 ? size_t(nSegment) : 1 + (r + k) % nSegments;
            for (const auto& [nNum, nDen] : kFractions) {
                const QPoint a = route[i - 1];
                const QPoint b = route[i];
                const QPoint pt(a.x() + (b.x() - a.x()) * nNum / nDen, a.y() + (b.y() - a.y()) * nNum / nDen);
                int nHit = 0;
                int nKind = 0;
                if (!line.HitTestSegment(pt.x(), pt.y(), nHit, nKind)) continue;
                if (nSegment > 0 && (nHit != nSegment || nKind == -1)) continue;
                if (d.doc.HitTestPinArea(pt.x(), pt.y()) || d.doc.HitTestComment(pt.x(), pt.y())) continue;
                const bool bOtherLine =
                    std::any_of(d.doc.m_listLines.begin(), d.doc.m_listLines.end(), [&](const auto& p) {
                        return p.get() != &line && p->HitTestSegment(pt.x(), pt.y(), nHit, nKind);
                    });
                if (!bOtherLine) return pt;
            }
            if (nSegment > 0) break;
        }
        return std::nullopt;
    }

    // A click on empty space: nothing stays selected.
    void DeselectByClick(uint32_t r) {
        d.SelectMode();
        if (const std::optional<QPoint> pt = EmptyPoint(r)) d.Click(*pt);
    }

    // The line selected alone by a click on it, as it is told; none when no point of it takes the click.
    std::optional<std::string> SelectLineAlone(const CConnectLineObj& line, uint32_t r) {
        DeselectByClick(r);
        const std::optional<QPoint> pt = PressPointOnLine(line, 0, r);
        if (!pt) return std::nullopt;
        const std::string text = "click " + PointText(*pt) + " on " + LineText(line);
        d.Click(*pt);
        return text;
    }

    // The inner segment of the line (one not at an end) that runs across
    // the push towards the edge (vertical for the left and right edges) and
    // lies nearest that edge; 0 when there is none.
    static int SegmentTowards(const CConnectLineObj& line, int nEdge) {
        const std::vector<QPoint>& r = line.m_route;
        int nBest = 0;
        for (size_t i = 2; i + 1 < r.size(); ++i) {
            const bool bVertical = r[i - 1].x() == r[i].x() && r[i - 1].y() != r[i].y();
            const bool bHorizontal = r[i - 1].y() == r[i].y() && r[i - 1].x() != r[i].x();
            if (nEdge < 2 ? !bVertical : !bHorizontal) continue;
            const auto key = [&r, nEdge](size_t j) {
                return nEdge == 0 ? -r[j].x() : nEdge == 1 ? r[j].x() : nEdge == 2 ? -r[j].y() : r[j].y();
            };
            if (nBest == 0 || key(i) > key(size_t(nBest))) nBest = int(i);
        }
        return nBest;
    }

    // A segment of a wire pushed against an edge, the wire selected alone or
    // everything selected (Select All): a few tries, each a press on the
    // segment and moves of 3 units towards the edge for as long as the mouse
    // is over a segment of the wire that a drag moves; the last try ends as r picks.
    StepDone SegmentDrag(const R& r) {
        std::vector<CConnectLineObj*> lines;
        for (const auto& p : d.doc.m_listLines)
            if (p->m_route.size() >= 4) lines.push_back(p.get());
        if (lines.empty()) return {};
        CConnectLineObj& line = *lines[r[0] % lines.size()];
        int nEdge = int(r[2] % 4);  // left, right, top, bottom
        if (SegmentTowards(line, nEdge) == 0) nEdge = (nEdge + 2) % 4;
        if (SegmentTowards(line, nEdge) == 0) return {};
        static constexpr const char* kEdges[] = {"left", "right", "top", "bottom"};
        static constexpr QPoint kSteps[] = {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)};
        const DiagramLayout before = LayoutOf(d.doc);
        shapedByUser.insert(EndsOf(line));
        std::string text;
        if (r[1] % 2 == 0) {
            d.SelectMode();
            d.Command(cmd::EditSelectAll);
            text = "Select All, " + LineText(line);
        } else {
            const std::optional<std::string> selected = SelectLineAlone(line, r[1]);
            if (!selected) return {};
            text = *selected;
        }
        text += std::string(": push its ") + (nEdge < 2 ? "vertical" : "horizontal") +
                " segment against the " + kEdges[nEdge] + " edge:";
        const int nTries = 1 + int(r[3] % 8);
        const DragEnd end = PickDragEnd(r[4]);
        constexpr int kMaxMoves = 600;
        for (int nTry = 1; nTry <= nTries; ++nTry) {
            const int nSegment = SegmentTowards(line, nEdge);
            const std::optional<QPoint> ptPress =
                nSegment > 0 ? PressPointOnLine(line, nSegment, 0) : std::nullopt;
            if (!ptPress) {
                text += " no segment to press";
                break;
            }
            d.Press(*ptPress);
            QPoint pt = *ptPress;
            int nMoves = 0;
            for (; nMoves < kMaxMoves; ++nMoves) {
                const QPoint ptNext = pt + kSteps[nEdge];
                int nHit = 0;
                int nKind = 0;
                if (!line.HitTestSegment(ptNext.x(), ptNext.y(), nHit, nKind) || nKind == -1) break;
                if (ptNext.x() <= 0 || ptNext.y() <= 0 || ptNext.x() >= d.Width() + 100 ||
                    ptNext.y() >= d.Height() + 100)
                    break;
                d.MoveHeld(ptNext);
                pt = ptNext;
            }
            const DragEnd endOfTry = nTry == nTries ? end : DragEnd::kRelease;
            text += " press " + PointText(*ptPress) + ", " + std::to_string(nMoves) + " moves to " +
                    PointText(pt) + DragEndText(endOfTry) + ", release;";
            d.EndDrag(pt, endOfTry);
        }
        StepDone done{text};
        done.breach = MovedUnasked(d.doc, before, {}, "the segment drag");
        done.snapshot = SnapshotRule::kAnyChange;
        return done;
    }

    // The end of a wire, selected alone, pressed on its pin and dragged onto
    // a pin, onto nothing or past the edge; the drag ends as r picks.
    StepDone WireEndDrag(const R& r) {
        if (d.doc.m_listLines.empty()) return {};
        CConnectLineObj& line = *d.doc.m_listLines[r[0] % d.doc.m_listLines.size()];
        const bool bFirst = r[1] % 2 == 0;
        const DiagramLayout before = LayoutOf(d.doc);
        const std::optional<std::string> selected = SelectLineAlone(line, r[1] / 2);
        if (!selected) return {};
        const QPoint ptEnd = bFirst ? line.m_route.front() : line.m_route.back();
        QPoint ptTo;
        std::string strTarget;
        switch (r[2] % 3) {
            case 0: {
                // A pin of the kind the end sits on: an output for the first end, an input for the second.
                std::vector<std::pair<const CBlockObj*, int>> pins;
                for (const CBlockObj* p : Blocks()) {
                    const int nFirst = bFirst ? kFirstOutputSlot : 0;
                    const int nCount = bFirst ? p->m_nOutputCount : p->m_nInputCount;
                    for (int nPin = nFirst; nPin < nFirst + nCount; ++nPin)
                        if (d.PinPoint(*p, nPin)) pins.emplace_back(p, nPin);
                }
                if (pins.empty()) return {};
                const auto& [pBlock, nPin] = pins[r[3] % pins.size()];
                ptTo = *d.PinPoint(*pBlock, nPin);
                strTarget = " on pin " + std::to_string(nPin) + " of " + BlockText(*pBlock);
                break;
            }
            case 1: {
                const std::optional<QPoint> pt = EmptyPoint(r[3]);
                if (!pt) return {};
                ptTo = *pt;
                strTarget = " on nothing";
                break;
            }
            default: {
                const int nBeyond = 1 + int(r[4] % 150);
                const int x = int(r[5] % uint32_t(d.Width()));
                const int y = int(r[5] % uint32_t(d.Height()));
                static constexpr const char* kEdges[] = {"right", "bottom", "left", "top"};
                const QPoint targets[] = {QPoint(d.Width() - 1 + nBeyond, y),
                                          QPoint(x, d.Height() - 1 + nBeyond), QPoint(1 - nBeyond, y),
                                          QPoint(x, 1 - nBeyond)};
                ptTo = targets[r[3] % 4];
                strTarget = std::string(" past the ") + kEdges[r[3] % 4] + " edge";
                break;
            }
        }
        const int nMoves = 1 + int(r[6] % 6);
        const DragEnd end = PickDragEnd(r[7]);
        d.Press(ptEnd);
        const bool bEndDrag = d.editor.m_nEditMode == MODE_DRAG_LINE && line.m_nFlagC;
        for (int i = 1; i <= nMoves; ++i) d.MoveHeld(ptEnd + (ptTo - ptEnd) * i / nMoves);
        d.EndDrag(ptTo, end);
        StepDone done{*selected + ", press " + PointText(ptEnd) + " on its " + (bFirst ? "first" : "second") +
                      " end" + (bEndDrag ? "" : " (no end drag)") + ", " + std::to_string(nMoves) +
                      " moves to " + PointText(ptTo) + strTarget + DragEndText(end) + ", release"};
        done.breach = MovedUnasked(d.doc, before, {}, "the wire-end drag");
        done.snapshot = SnapshotRule::kAnyChange;
        return done;
    }

    // A press on a selected block, comment or line (r picks), dragged to a
    // point near or past an edge and ended as r picks; empty when nothing is selected.
    StepDone DragSelection(uint32_t rWhich, uint32_t rKind, uint32_t rA, uint32_t rB, uint32_t rEnd) {
        const std::vector<CBlockObj*>& blocks = d.editor.SelectedBlocks();
        const std::vector<CBlockComment*>& comments = d.editor.SelectedComments();
        const std::vector<CConnectLineObj*>& lines = d.editor.SelectedLines();
        const size_t nObjects = blocks.size() + comments.size() + lines.size();
        if (nObjects == 0) return {};
        const size_t i = rWhich % nObjects;
        QPoint ptFrom;
        std::string strWhat;
        bool bLine = false;
        if (i < blocks.size()) {
            ptFrom = AreaInvariantDriver::BodyCentre(*blocks[i]);
            strWhat = BlockText(*blocks[i]);
        } else if (i < blocks.size() + comments.size()) {
            ptFrom = AreaInvariantDriver::BoxCentre(*comments[i - blocks.size()]);
            strWhat = CommentText(*comments[i - blocks.size()]);
        } else {
            const CConnectLineObj& line = *lines[i - blocks.size() - comments.size()];
            const std::optional<QPoint> pt = PressPointOnLine(line, 0, rWhich);
            if (!pt) return {};
            ptFrom = *pt;
            strWhat = LineText(line);
            bLine = true;
        }
        if (bLine) shapedByUser.insert(EndsOf(*lines[i - blocks.size() - comments.size()]));
        MarkLinesMovedAlone();
        const QPoint ptTo = PickPoint(rKind, rA, rB, true);
        const int nMoves = 1 + int(rEnd % 6);
        const DragEnd end = PickDragEnd(rEnd / 6);
        d.Drag(ptFrom, ptTo, nMoves, end);
        StepDone done{"drag " + strWhat + " from " + PointText(ptFrom) + " to " + PointText(ptTo) + " in " +
                          std::to_string(nMoves) + " moves" + DragEndText(end),
                      Outside(ptTo)};
        done.snapshot = bLine ? SnapshotRule::kAnyChange : SnapshotRule::kTenUnits;
        return done;
    }

    // A rubber band from empty space, and now and then a drag of what it selected.
    StepDone RubberBand(const R& r) {
        const std::optional<QPoint> ptFrom = EmptyPoint(r[0]);
        if (!ptFrom) return {};
        d.SelectMode();
        const QPoint ptTo = PickPoint(r[1], r[2], r[3], false);
        const int nMoves = 1 + int(r[4] % 5);
        d.Drag(*ptFrom, ptTo, nMoves);
        std::ostringstream s;
        s << "rubber band from " << PointText(*ptFrom) << " to " << PointText(ptTo) << " in " << nMoves
          << " moves: " << d.editor.SelectedBlocks().size() << " blocks, " << d.editor.SelectedLines().size()
          << " lines, " << d.editor.SelectedComments().size() << " comments selected";
        if (r[5] % 3 == 0) return {s.str()};
        StepDone done = DragSelection(r[6], r[7], r[8], r[9], r[5] / 3);
        if (done.text.empty()) return {s.str()};
        done.text = s.str() + ", " + done.text;
        return done;
    }

    // Ctrl-clicks on blocks, comments and lines, then nothing more, arrow
    // keys or a drag of the selection they left.
    StepDone CtrlClicks(const R& r) {
        d.SelectMode();
        std::mt19937 pick(r[0]);
        const int nClicks = 1 + int(r[1] % 4);
        std::string text;
        for (int i = 0; i < nClicks; ++i) {
            const std::vector<CBlockObj*> blocks = Blocks();
            const std::vector<CBlockComment*> comments = Comments();
            const size_t nObjects = blocks.size() + comments.size() + d.doc.m_listLines.size();
            if (nObjects == 0) break;
            const size_t k = pick() % nObjects;
            QPoint pt;
            std::string strWhat;
            if (k < blocks.size()) {
                pt = AreaInvariantDriver::BodyCentre(*blocks[k]);
                strWhat = BlockText(*blocks[k]);
            } else if (k < blocks.size() + comments.size()) {
                pt = AreaInvariantDriver::BoxCentre(*comments[k - blocks.size()]);
                strWhat = CommentText(*comments[k - blocks.size()]);
            } else {
                const CConnectLineObj& line = *d.doc.m_listLines[k - blocks.size() - comments.size()];
                const std::optional<QPoint> ptLine = PressPointOnLine(line, 0, pick());
                if (!ptLine) continue;
                pt = *ptLine;
                strWhat = LineText(line);
            }
            text += (text.empty() ? "ctrl-click " : ", ctrl-click ") + PointText(pt) + " on " + strWhat;
            d.Click(pt, true);
        }
        if (text.empty()) return {};
        switch (r[2] % 3) {
            case 0:
                return {text};
            case 1:
                return PressArrowKeys(text, r[3], r[4], r[5]);
            default: {
                StepDone done = DragSelection(r[6], r[7], r[8], r[9], r[3]);
                if (done.text.empty()) return {text};
                done.text = text + ", " + done.text;
                return done;
            }
        }
    }

    // ---- Drags in pointer steps, commands during drags, pairs at the edges, block sheets

    // The pointer from ptFrom towards ptTo in steps of nStep units (along the
    // longer axis), the last step shorter; the points after the press.
    static std::vector<QPoint> PointerPath(QPoint ptFrom, QPoint ptTo, int nStep) {
        const QPoint delta = ptTo - ptFrom;
        const int nLength = std::max(std::abs(delta.x()), std::abs(delta.y()));
        const int nMoves = std::max(1, (nLength + nStep - 1) / nStep);
        std::vector<QPoint> path;
        for (int i = 1; i <= nMoves; ++i)
            path.push_back(ptFrom + delta * std::min(i * nStep, nLength) / std::max(1, nLength));
        return path;
    }

    // An inner segment of a wire (one at neither end) selected alone and
    // dragged across itself in pointer steps of 1 to 30 units, its target
    // well inside the area. The segment found at the press follows the
    // pointer by every step the rule lets it: a vertical segment refuses an x
    // within 5 units of an end it leaves on a straight stub, on that end's
    // pin side; nothing else refuses inside the area.
    StepDone QuickSegmentDrag(const R& r) {
        std::vector<CConnectLineObj*> lines;
        for (const auto& p : d.doc.m_listLines)
            if (p->m_route.size() >= 4) lines.push_back(p.get());
        if (lines.empty()) return {};
        CConnectLineObj& line = *lines[r[0] % lines.size()];
        const size_t nInner = line.m_route.size() - 3;  // segments 2 .. size - 2
        const int nSegment = 2 + int(r[1] % nInner);
        const DiagramLayout before = LayoutOf(d.doc);
        const std::optional<std::string> selected = SelectLineAlone(line, r[2]);
        if (!selected) return {};
        const std::optional<QPoint> ptPress = PressPointOnLine(line, nSegment, 0);
        if (!ptPress) return {};
        const std::vector<QPoint>& route = line.m_route;
        const QPoint a = route[size_t(nSegment - 1)];
        const QPoint b = route[size_t(nSegment)];
        const bool bVertical = a.x() == b.x();
        if (bVertical == (a.y() == b.y())) return {};
        // The target: 20 to 200 units across, kept 15 units inside the area.
        const int nExtent = bVertical ? d.Width() : d.Height();
        const int nFrom = bVertical ? a.x() : a.y();
        const int nWanted = (r[3] % 2 ? 1 : -1) * (20 + int(r[4] % 181));
        const int nTo = std::clamp(nFrom + nWanted, 15, nExtent - 16);
        if (nTo == nFrom) return {};
        const int nStep = 1 + int(r[5] % 30);
        const QPoint ptTo = *ptPress + (bVertical ? QPoint(nTo - nFrom, 0) : QPoint(0, nTo - nFrom));
        shapedByUser.insert(EndsOf(line));
        const auto tooClose = [&line, nSegment](int x) {
            const QPoint p = line.m_route[size_t(nSegment - 1)], q = line.m_route[size_t(nSegment)];
            const auto at = [&](QPoint ptEnd, int nPin) {
                if (p.y() != ptEnd.y() && q.y() != ptEnd.y()) return false;
                return nPin >= kFirstOutputSlot ? x - ptEnd.x() <= 5 : ptEnd.x() - x <= 5;
            };
            return at(line.m_ptStart, line.m_nSrcPin) || at(line.m_ptEnd, line.m_nDstPin);
        };
        d.Press(*ptPress);
        QPoint ptLast = *ptPress;
        int nExpected = nFrom;
        for (const QPoint& pt : PointerPath(*ptPress, ptTo, nStep)) {
            const int nCandidate = nExpected + (bVertical ? pt.x() - ptLast.x() : pt.y() - ptLast.y());
            if (!bVertical || !tooClose(nCandidate)) nExpected = nCandidate;
            d.MoveHeld(pt);
            ptLast = pt;
        }
        std::ostringstream s;
        s << *selected << ", press " << PointText(*ptPress) << " on segment " << nSegment << " "
          << PointText(a) << "-" << PointText(b) << ", pointer to " << PointText(ptTo) << " in steps of "
          << nStep;
        // The route keeps its points until the release tidies it.
        std::optional<AreaBreach> breach;
        const QPoint p = line.m_route[size_t(nSegment - 1)];
        const QPoint q = line.m_route[size_t(nSegment)];
        const bool bFollowed =
            bVertical ? p.x() == nExpected && q.x() == nExpected : p.y() == nExpected && q.y() == nExpected;
        if (!bFollowed) {
            std::ostringstream detail;
            detail << s.str() << ": before the release segment " << nSegment << " lies at " << PointText(p)
                   << "-" << PointText(q) << ", expected at " << (bVertical ? "x = " : "y = ") << nExpected
                   << " (from " << nFrom << "); route" << RouteText(line);
            breach = AreaBreach{"the segment found at the press did not follow the pointer", detail.str()};
        }
        d.Release(ptTo);
        StepDone done{s.str() + ", release"};
        done.breach = breach ? breach : MovedUnasked(d.doc, before, {}, "the segment drag");
        done.snapshot = SnapshotRule::kAnyChange;
        return done;
    }

    // The commands a user may give while a drag is under way (a key, the
    // menu, the toolbar), and the view losing the keyboard to a dialog or a menu.
    static constexpr std::pair<int, const char*> kCommandsInDrag[] = {
        {cmd::EditSelectAll, "Select All"},
        {cmd::EditPaste, "Paste"},
        {cmd::EditUndo, "Undo"},
        {cmd::EditRedo, "Redo"},
        {cmd::EditClear, "Delete"},
        {cmd::EditCut, "Cut"},
        {cmd::EditCopy, "Copy"},
        {cmd::AlignVertically, "Align Vertically"},
        {cmd::AlignHorizontally, "Align Horizontally"},
        {cmd::ZoomIn, "Zoom In"},
        {cmd::ZoomOut, "Zoom Out"},
        {cmd::GoToBlock, "Go To Block"},
        {cmd::FileSave, "Save"},
    };

    // What happens between a drag's press and its release: nothing, a
    // command, or the view losing the keyboard; told for a person.
    std::string Interrupt(uint32_t r) {
        const uint32_t nKind = r % 10;
        if (nKind < 3) return {};
        if (nKind == 3) {
            d.FocusLost();
            return ", the view loses the keyboard";
        }
        const auto& [nId, pszName] = kCommandsInDrag[(r / 10) % std::size(kCommandsInDrag)];
        if (nId == cmd::GoToBlock) {
            const std::vector<CBlockObj*> blocks = Blocks();
            d.nGoToNumber = blocks.empty() ? -1 : blocks[(r / 200) % blocks.size()]->m_nNumber;
        }
        d.Command(nId);
        bZoomedInDrag = nId == cmd::ZoomIn || nId == cmd::ZoomOut;
        return std::string(", ") + pszName;
    }

    // The zoom a command set during the last drag: the diagram keeps it, and no snapshot takes it.
    bool bZoomedInDrag = false;

    // A drag in pointer steps of 1 to 30 units of the selection (a block or
    // a comment pressed), a comment alone, a wire's end, a wire's inner
    // segment or a rubber band, with a command or the view losing the
    // keyboard between the press and the release now and then.
    StepDone SteppedDrag(const R& r) {
        d.SelectMode();
        d.savedFile.reset();
        const DiagramLayout before = LayoutOf(d.doc);
        QPoint ptFrom;
        std::string text;
        bool bLine = false;
        switch (r[0] % 5) {
            case 0: {  // the selection
                const auto picked = PickObject(r[1], false);
                if (!picked) return {};
                if (r[2] % 3 == 0) {
                    d.Command(cmd::EditSelectAll);
                    text = "Select All, ";
                }
                ptFrom = picked->first;
                text += "drag " + picked->second;
                MarkLinesMovedAlone();
                break;
            }
            case 1: {  // a comment
                const std::vector<CBlockComment*> comments = Comments();
                if (comments.empty()) return {};
                const CBlockComment& c = *comments[r[1] % comments.size()];
                ptFrom = AreaInvariantDriver::BoxCentre(c);
                text = "drag " + CommentText(c);
                break;
            }
            case 2: {  // a wire's end
                if (d.doc.m_listLines.empty()) return {};
                CConnectLineObj& line = *d.doc.m_listLines[r[1] % d.doc.m_listLines.size()];
                const std::optional<std::string> selected = SelectLineAlone(line, r[2]);
                if (!selected) return {};
                const bool bFirst = r[3] % 2 == 0;
                ptFrom = bFirst ? line.m_route.front() : line.m_route.back();
                text = *selected + ", drag its " + (bFirst ? "first" : "second") + " end";
                bLine = true;
                break;
            }
            case 3: {  // a wire's inner segment
                std::vector<CConnectLineObj*> lines;
                for (const auto& p : d.doc.m_listLines)
                    if (p->m_route.size() >= 4) lines.push_back(p.get());
                if (lines.empty()) return {};
                CConnectLineObj& line = *lines[r[1] % lines.size()];
                const int nSegment = 2 + int(r[3] % (line.m_route.size() - 3));
                const std::optional<std::string> selected = SelectLineAlone(line, r[2]);
                if (!selected) return {};
                const std::optional<QPoint> pt = PressPointOnLine(line, nSegment, 0);
                if (!pt) return {};
                shapedByUser.insert(EndsOf(line));
                ptFrom = *pt;
                text = *selected + ", drag its segment " + std::to_string(nSegment);
                bLine = true;
                break;
            }
            default: {  // a rubber band
                const std::optional<QPoint> pt = EmptyPoint(r[1]);
                if (!pt) return {};
                ptFrom = *pt;
                text = "rubber band";
                break;
            }
        }
        const QPoint ptTo = PickPoint(r[4], r[5], r[6], true);
        const int nStep = 1 + int(r[7] % 30);
        const std::vector<QPoint> path = PointerPath(ptFrom, ptTo, nStep);
        const size_t nBefore = r[8] % (path.size() + 1);
        d.Press(ptFrom);
        for (size_t i = 0; i < nBefore; ++i) d.MoveHeld(path[i]);
        bZoomedInDrag = false;
        const std::string strInterrupt = Interrupt(r[9]);
        for (size_t i = nBefore; i < path.size(); ++i) d.MoveHeld(path[i]);
        d.Release(ptTo);
        StepDone done{text + " from " + PointText(ptFrom) + " to " + PointText(ptTo) + " in steps of " +
                          std::to_string(nStep) +
                          (strInterrupt.empty() ? "" : ", after " + std::to_string(nBefore) + " moves") +
                          strInterrupt + ", release",
                      Outside(ptTo)};
        if (d.ui.messages.size() == 1 && d.ui.messages.front().strText.toStdString() == kTooManyPages)
            done.bRefusalAllowed = true;
        if (d.savedFile) done.breach = SavedFileBreach(*d.savedFile);
        if (!done.breach && strInterrupt.empty() && bLine)
            done.breach = MovedUnasked(d.doc, before, {}, "the line drag");
        if (strInterrupt.empty()) done.snapshot = bLine ? SnapshotRule::kAnyChange : SnapshotRule::kTenUnits;
        // A drag a command cuts short ends as its release would: a move of
        // less than 10 units takes no snapshot, and a zoom takes none either.
        done.bTakesNoSnapshot = bZoomedInDrag || (!strInterrupt.empty() && !bLine && !FarMove(d.doc, before));
        return done;
    }

    // A file saved during a drag, read back: every wire's end on its pin, none in its drag state.
    static std::optional<AreaBreach> SavedFileBreach(const QByteArray& file) {
        CDorvaDoc read{nullptr};
        try {
            read.LoadFileBytes(file, false);
        } catch (const std::exception& e) {
            return AreaBreach{"the file saved during the drag does not read back", e.what()};
        }
        for (size_t i = 0; i < read.m_listLines.size(); ++i)
            if (read.m_listLines[i]->m_nFlagC)
                return AreaBreach{"the file saved during the drag holds a wire in its drag state",
                                  LineName(i, *read.m_listLines[i]) + ":" + RouteText(*read.m_listLines[i])};
        if (std::optional<AreaBreach> breach = FindWireBreach(read))
            if (breach->kind == "route end off its pin")
                return AreaBreach{"the file saved during the drag: " + breach->kind, breach->detail};
        return std::nullopt;
    }

    // A four-input gate placed by a click in a corner or at an edge, fed from
    // a block placed inside, its wire cut into a connector pair on the
    // wire's middle segment: by a click in cut/join mode (F11) or by the
    // context menu's Separate.
    StepDone CutBesideBlock(const R& r) {
        const int nW = d.Width();
        const int nH = d.Height();
        static constexpr const char* kPlaces[] = {
            "top left corner", "top right corner", "bottom left corner", "bottom right corner",
            "left edge",       "right edge",       "top edge",           "bottom edge"};
        const int nPlace = int(r[0] % 8);
        const int nNear = int(r[1] % 12);
        const int xAlong = 60 + int(r[2] % uint32_t(std::max(1, nW - 120)));
        const int yAlong = 60 + int(r[2] % uint32_t(std::max(1, nH - 120)));
        const int xLeft = nNear, xRight = nW - 1 - nNear, yTop = nNear, yBottom = nH - 1 - nNear;
        const QPoint places[] = {{xLeft, yTop},   {xRight, yTop},   {xLeft, yBottom}, {xRight, yBottom},
                                 {xLeft, yAlong}, {xRight, yAlong}, {xAlong, yTop},   {xAlong, yBottom}};
        const QPoint ptGate = places[nPlace];
        CBlockObj* pGate = d.PlaceBlock(300, ptGate);
        if (!pGate)
            return {"place block 300 at " + PointText(ptGate) + " (" + kPlaces[nPlace] + "): not placed"};
        // The feeding block towards the middle of the area, 80 to 250 units away along each axis.
        const QPoint ptGateCentre = AreaInvariantDriver::BodyCentre(*pGate);
        const int dx = (80 + int(r[3] % 171)) * (ptGateCentre.x() < nW / 2 ? 1 : -1);
        const int dy = (80 + int(r[4] % 171)) * (ptGateCentre.y() < nH / 2 ? 1 : -1);
        const int nFeedType = kPlacedTypes[r[5] % std::size(kPlacedTypes)];
        const QPoint ptFeed(
            std::clamp(ptGateCentre.x() + (nPlace >= 6 ? dx / 3 : dx), 40, nW - 40),
            std::clamp(ptGateCentre.y() + (nPlace == 4 || nPlace == 5 ? dy / 3 : dy), 40, nH - 40));
        std::string text = "place block 300 at " + PointText(ptGate) + " (" + kPlaces[nPlace] + ") as " +
                           BlockText(*pGate) + ", place block " + std::to_string(nFeedType) + " at " +
                           PointText(ptFeed);
        CBlockObj* pFeed = d.PlaceBlock(nFeedType, ptFeed);
        if (!pFeed || pFeed->m_nOutputCount < 1) return {text};
        const int nPin = int(r[6] % 4);
        const std::optional<QPoint> ptOut = d.PinPoint(*pFeed, kFirstOutputSlot);
        const std::optional<QPoint> ptIn = d.PinPoint(*pGate, nPin);
        if (!ptOut || !ptIn) return {text};
        const size_t nLines = d.doc.m_listLines.size();
        d.Connect(*ptOut, *ptIn);
        text += ", connect (F5) its output to input " + std::to_string(nPin) + " of the gate";
        if (d.doc.m_listLines.size() != nLines + 1) return {text + ": no line"};
        const CConnectLineObj& line = *d.doc.m_listLines.back();
        const std::vector<QPoint>& route = line.m_route;
        const QPoint ptCut = (route[route.size() / 2 - 1] + route[route.size() / 2]) / 2;
        text += " (route" + RouteText(line) + "), ";
        if (r[7] % 2) {
            // The line clicked, then its context menu's Separate.
            text += "click, right click and Separate at " + PointText(ptCut);
            d.SelectMode();
            d.Click(ptCut);
            d.RightClick(ptCut);
            d.Command(cmd::Separate);
        } else {
            text += "cut/join (F11) click at " + PointText(ptCut);
            d.CutJoinMode();
            d.Click(ptCut);
        }
        return {text};
    }

    // A block's sheet opened by a double click and OK'd with a new name (up
    // to 8 characters) or a comment of one or two lines or both; the block
    // one placed at an edge or in a corner half the time.
    StepDone BlockSheet(const R& r) {
        std::string text;
        CBlockObj* pBlock = nullptr;
        if (r[0] % 2 == 0) {
            const int nType = kPlacedTypes[r[1] % std::size(kPlacedTypes)];
            const QPoint pt = PickPoint(2 + r[2] % 5, r[3], r[4], false);
            pBlock = d.PlaceBlock(nType, pt);
            text = "place block " + std::to_string(nType) + " at " + PointText(pt) + ", ";
        } else {
            const std::vector<CBlockObj*> blocks = Blocks();
            if (!blocks.empty()) pBlock = blocks[r[1] % blocks.size()];
        }
        if (!pBlock) return {text.empty() ? std::string() : text + "not placed"};
        static constexpr char kNameChars[] = "ABCDEFGHKLMNPRSTUVWXYZ0123456789";
        std::optional<QString> strName;
        std::optional<QString> strComment;
        const uint32_t nWhat = r[5] % 3;  // the name, the comment, both
        if (nWhat != 1) {
            const int nLength = r[6] % 2 ? 8 : 1 + int((r[6] / 2) % 8);
            QString str;
            std::mt19937 pick(r[7]);
            for (int i = 0; i < nLength; ++i)
                str += QLatin1Char(kNameChars[pick() % (std::size(kNameChars) - 1)]);
            strName = str;
        }
        if (nWhat != 0) {
            static const QString kFirstLines[] = {QStringLiteral("Pump"), QStringLiteral("Start the fan"),
                                                  QStringLiteral("Level switch of tank 2")};
            QString str = kFirstLines[r[8] % 3];
            if (r[9] % 2) str += QStringLiteral("\nsecond line");
            strComment = str;
        }
        const QPoint pt = AreaInvariantDriver::BodyCentre(*pBlock);
        text += "double-click " + PointText(pt) + " on " + BlockText(*pBlock) + ", sheet OK with" +
                (strName ? " the name " + Quoted(*strName) : std::string()) +
                (strComment ? " the comment " + Quoted(*strComment) : std::string());
        d.EditBlockAt(pt, strName, strComment);
        return {text};
    }

    AreaInvariantDriver& d;
    QSize copiedBlock{25, 40};
};

// The first failure of a sequence.
struct Failure {
    std::string kind;    // the action and what broke, e.g. "place block: block past the right edge"
    std::string detail;  // the object and where it lies, or the messages shown
};

struct Outcome {
    size_t nStepsRun = 0;          // the failing step is the last of them
    std::vector<std::string> log;  // what the steps that did something did
    std::optional<Failure> failure;
};

// The end of a sequence: the file read back saves the same bytes; Undo all
// the way gives the first file (the diagram as opened, or the oldest
// snapshot once the store has dropped that), and Redo all the way the last
// (the newest snapshot).
std::optional<Failure> EndOfSequenceFailure(AreaInvariantDriver& d) {
    const QByteArray last = d.doc.StoreFileBytes();
    CDorvaDoc read{nullptr};
    try {
        read.LoadFileBytes(last, false);
    } catch (const std::exception& e) {
        return Failure{"end of sequence: the file does not read back", e.what()};
    }
    if (const QByteArray again = read.StoreFileBytes(); again != last)
        return Failure{"end of sequence: the file read back saves other bytes", FileDifference(last, again)};

    CUndoStore& store = d.UndoStore();
    const int nTop = store.HighestNumber();
    const std::optional<QByteArray> lastSnapshot = d.SnapshotFile(nTop);
    // Number 0 has a file only once the store has dropped its first snapshot.
    const std::optional<QByteArray> oldest = d.SnapshotFile(0);
    const QByteArray first = oldest ? *oldest : d.firstFile;
    int nUndos = 0;
    for (; store.CanUndo() && nUndos <= CUndoStore::kMaxNumber; ++nUndos) d.Command(cmd::EditUndo);
    if (const std::vector<std::string> messages = d.ui.TakeTexts(); !messages.empty())
        return Failure{"end of sequence: undo all the way shows a message", messages.front()};
    if (const QByteArray now = d.doc.StoreFileBytes(); now != first)
        return Failure{"end of sequence: undo all the way gives another file than the first",
                       std::to_string(nUndos) + " undos: " + FileDifference(first, now)};
    int nRedos = 0;
    for (; store.CanRedo() && nRedos <= CUndoStore::kMaxNumber; ++nRedos) d.Command(cmd::EditRedo);
    if (const std::vector<std::string> messages = d.ui.TakeTexts(); !messages.empty())
        return Failure{"end of sequence: redo all the way shows a message", messages.front()};
    if (const QByteArray now = d.doc.StoreFileBytes(); !lastSnapshot || now != *lastSnapshot)
        return Failure{
            "end of sequence: redo all the way gives another file than the last",
            std::to_string(nRedos) + " redos to snapshot " + std::to_string(nTop) + ": " +
                (lastSnapshot ? FileDifference(*lastSnapshot, now) : std::string("it has no file"))};
    return std::nullopt;
}

// Undo then Redo after a step gives the diagram back, byte for byte but for
// the drag starts. A diagram ahead of its newest snapshot by edits the rules
// take none of (arrow keys, Page Layout, moves of less than 10 units) is not
// held to it until a snapshot catches up.
std::optional<AreaBreach> UndoRedoBreach(AreaInvariantDriver& d, bool& bAheadByRule,
                                         bool bStepTakesNoSnapshot) {
    const QByteArray now = d.doc.StoreFileBytes();
    if (d.SnapshotFile(d.UndoStore().CurrentNumber()) == now) {
        bAheadByRule = false;
    } else if (bAheadByRule || bStepTakesNoSnapshot) {
        bAheadByRule = true;
        return std::nullopt;
    }
    if (!d.UndoStore().CanUndo()) return std::nullopt;
    d.Command(cmd::EditUndo);
    d.Command(cmd::EditRedo);
    if (const std::vector<std::string> messages = d.ui.TakeTexts(); !messages.empty())
        return AreaBreach{"undo then redo shows a message", messages.front()};
    const QByteArray again = d.doc.StoreFileBytes();
    if (again == now || WithoutDragStarts(again) == WithoutDragStarts(now)) return std::nullopt;
    return AreaBreach{"undo then redo gives another diagram", FileDifference(now, again)};
}

std::set<LineEnds> EndsOfLines(const CDorvaDoc& doc) {
    std::set<LineEnds> ends;
    for (const auto& p : doc.m_listLines) ends.insert(EndsOf(*p));
    return ends;
}

// The lines a step leaves that are not held to running clear of the bodies
// of their blocks: those the user shaped, and two kinds the routing and the
// connector's spot search still leave through a body in rare cases:
// - a line routed again because one of its blocks moved keeps its bends
//   where they were as far as it can, and a bend left behind can lie in the
//   moved block (a line into an input that a place-mode drag, Align or a
//   drag put beside its old vertical);
// - a Female feeding an input that lies within 45 units of the left edge
//   cannot stand left of it; where the spots around are all taken, its line
//   turns back over the spot it stands on.
// A line a step draws or cuts anywhere else is held to it.
std::set<LineEnds> NotHeldToTheBodies(const CDorvaDoc& doc, std::set<LineEnds> exempt,
                                      const std::set<LineEnds>& linesBefore) {
    constexpr int kRoomLeftOfAFemale = 45;
    for (const auto& p : doc.m_listLines) {
        const CConnectLineObj& line = *p;
        const bool bIntoCrowdedLeftFemale = line.m_pDst && line.m_pDst->m_nType == kTypeConnectorFemale &&
                                            line.m_ptStart.x() < kRoomLeftOfAFemale;
        if (linesBefore.count(EndsOf(line)) || bIntoCrowdedLeftFemale) exempt.insert(EndsOf(line));
    }
    return exempt;
}

Outcome RunSequence(const PageGrid& grid, const std::vector<Step>& steps, Suite suite) {
    AreaInvariantDriver driver(grid.sizePage, grid.nAcross, grid.nDown);
    StepRunner runner(driver);
    Outcome outcome;
    bool bAheadByRule = false;
    for (const Step& step : steps) {
        ++outcome.nStepsRun;
        const DiagramLayout before = LayoutOf(driver.doc);
        const std::set<LineEnds> linesBefore = EndsOfLines(driver.doc);
        StepDone done = runner.Run(step);
        if (done.text.empty()) continue;
        const std::vector<std::string> messages = driver.ui.TakeTexts();
        for (const std::string& m : messages) done.text += " -> message \"" + m + "\"";
        outcome.log.push_back(done.text);
        const std::string strAction = ActionName(step.action);
        if (!messages.empty() && !done.bRefusalAllowed) {
            outcome.failure = Failure{strAction + ": message box \"" + messages.front() + "\"", done.text};
            break;
        }
        if (runner.layoutBreach) {
            outcome.failure =
                Failure{strAction + ": " + runner.layoutBreach->kind, runner.layoutBreach->detail};
            break;
        }
        std::optional<AreaBreach> breach = FindAreaBreach(driver.doc);
        if (!breach) breach = FindWireBreach(driver.doc, runner.shapedByUser);
        if (!breach) breach = FindLabelBreach(driver.doc);
        if (!breach && suite == Suite::kLater) breach = FindCommentBreach(driver.doc);
        if (!breach && suite == Suite::kLater)
            breach = FindLineThroughItsBlock(
                driver.doc, NotHeldToTheBodies(driver.doc, runner.shapedByUser, linesBefore));
        if (!breach) breach = done.breach;
        if (!breach) breach = MissingSnapshot(driver, done.snapshot, before);
        const bool bStepTakesNoSnapshot =
            done.bTakesNoSnapshot ||
            ((done.snapshot == SnapshotRule::kTenUnits || step.action == Action::kDragPlace) &&
             !FarMove(driver.doc, before));
        if (!breach && suite == Suite::kLater)
            breach = UndoRedoBreach(driver, bAheadByRule, bStepTakesNoSnapshot);
        if (breach) {
            outcome.failure = Failure{strAction + ": " + breach->kind, breach->detail};
            break;
        }
    }
    if (!outcome.failure) outcome.failure = EndOfSequenceFailure(driver);
    return outcome;
}

// The fewest steps found, by leaving steps out one at a time, that still fail the same way.
std::vector<Step> ShortestFailing(const PageGrid& grid, std::vector<Step> steps, const std::string& kind,
                                  Suite suite) {
    steps.resize(RunSequence(grid, steps, suite).nStepsRun);
    for (bool bShorter = true; bShorter;) {
        bShorter = false;
        for (size_t i = steps.size(); i-- > 0;) {
            if (i >= steps.size()) continue;
            std::vector<Step> trial = steps;
            trial.erase(trial.begin() + std::ptrdiff_t(i));
            const Outcome outcome = RunSequence(grid, trial, suite);
            if (!outcome.failure || outcome.failure->kind != kind) continue;
            trial.resize(outcome.nStepsRun);
            steps = std::move(trial);
            bShorter = true;
        }
    }
    return steps;
}

std::string NumberedSteps(const std::vector<std::string>& log) {
    std::ostringstream s;
    for (size_t i = 0; i < log.size(); ++i) s << "  " << i + 1 << ". " << log[i] << "\n";
    return s.str();
}

int EnvInt(const char* pszName, int nDefault) {
    const char* psz = std::getenv(pszName);
    return psz && *psz ? std::atoi(psz) : nDefault;
}

// Runs the sequences of a suite (or the one of TAMSO_AREA_SEED) and reports
// the failing ones: per kind of failure the first few with their steps, the
// first also cut down; the others are only counted.
void RunSuite(Suite suite, int nDefaultSequences) {
    std::vector<uint32_t> seeds;
    if (const int nSeed = EnvInt("TAMSO_AREA_SEED", -1); nSeed >= 0) {
        seeds.push_back(uint32_t(nSeed));
    } else {
        const int nSequences = EnvInt("TAMSO_AREA_SEQUENCES", nDefaultSequences);
        for (int i = 0; i < nSequences; ++i) seeds.push_back(uint32_t(i));
    }
    constexpr int kListedPerKind = 3;
    std::map<std::string, int> failuresByKind;
    for (const uint32_t nSeed : seeds) {
        const PageGrid& grid = GridOfSeed(nSeed);
        std::vector<Step> steps = MakeSteps(nSeed, suite);
        LeaveOutSkippedActions(steps);
        const Outcome outcome = RunSequence(grid, steps, suite);
        if (!outcome.failure) continue;
        const Failure& f = *outcome.failure;
        const int nSeen = failuresByKind[f.kind]++;
        if (nSeen >= kListedPerKind) continue;
        std::ostringstream report;
        report << f.kind << "\n  seed " << nSeed << " (replay with TAMSO_AREA_SEED=" << nSeed << "), "
               << GridText(grid) << ", after step " << outcome.log.size() << ": " << f.detail << "\n steps:\n"
               << NumberedSteps(outcome.log);
        if (nSeen == 0) {
            const Outcome shortest = RunSequence(grid, ShortestFailing(grid, steps, f.kind, suite), suite);
            report << " the same failure in " << shortest.log.size()
                   << " steps: " << (shortest.failure ? shortest.failure->detail : std::string()) << "\n"
                   << NumberedSteps(shortest.log);
        }
        ADD_FAILURE() << report.str();
    }
    std::ostringstream summary;
    for (const auto& [kind, nCount] : failuresByKind) summary << "  " << nCount << " x " << kind << "\n";
    EXPECT_TRUE(failuresByKind.empty()) << "failing sequences of " << seeds.size() << ":\n" << summary.str();
}

TEST(AreaInvariantTest, EveryEditStepKeepsEveryObjectInsideTheDrawingArea) { RunSuite(Suite::kFirst, 300); }

// Drags in pointer steps of 1 to 30 units (a segment follows the pointer
// from the press on), commands and the view losing the keyboard during
// drags (a file saved then holds every wire's end on its pin), connector
// pairs cut beside blocks at the edges and in the corners, block sheets
// naming and commenting blocks at the edges: after every step also every
// block's comment inside, no line through a block it joins, and Undo then
// Redo gives the diagram back.
TEST(AreaInvariantTest, DragsInStepsCommandsDuringDragsPairsAndSheetsKeepEveryRule) {
    RunSuite(Suite::kLater, 120);
}

// The shortest sequences the random test found, one per fault, on one page
// of 1000 x 800: each edit next to an edge must leave every object inside
// and show no message.
TEST(AreaInvariantTest, EditsNextToTheEdgesKeepEveryObjectInsideWithoutAMessage) {
    using Edit = std::function<void(AreaInvariantDriver&)>;
    // Block 300 is 25 x 40 and placed 12 left of the click; its output pin
    // is 27 right of its left edge.
    const auto copyOneBlock = [](AreaInvariantDriver& d) {
        ASSERT_NE(d.PlaceBlock(300, {500, 300}), nullptr);
        d.SelectMode();
        d.Command(cmd::EditSelectAll);
        d.Command(cmd::EditCopy);
    };
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"a block pasted one block width left of the right edge",
         [&](AreaInvariantDriver& d) {
             copyOneBlock(d);
             d.PasteAt({975, 500});
         }},
        {"a block pasted one block height above the bottom edge",
         [&](AreaInvariantDriver& d) {
             copyOneBlock(d);
             d.PasteAt({500, 760});
         }},
        {"a click on a comment inserted at the right edge",
         [](AreaInvariantDriver& d) {
             const CBlockComment* pComment = d.InsertComment({996, 400});
             ASSERT_NE(pComment, nullptr);
             d.SelectMode();
             d.Click(AreaInvariantDriver::BoxCentre(*pComment));
         }},
        {"a block dragged in place mode to the left edge",
         [](AreaInvariantDriver& d) {
             const CBlockObj* pBlock = d.PlaceBlock(306, {100, 100});
             ASSERT_NE(pBlock, nullptr);
             const QPoint pt = AreaInvariantDriver::BodyCentre(*pBlock);
             d.SelectMode();
             d.Click(pt);
             d.PlaceMode(306);
             d.Drag(pt, {1, 118}, 12);
         }},
        {"a line into an input of a block at the left edge, driven from the right",
         [](AreaInvariantDriver& d) {
             const CBlockObj* pDriven = d.PlaceBlock(300, {4, 100});
             const CBlockObj* pDriver = d.PlaceBlock(400, {600, 300});
             ASSERT_TRUE(pDriven && pDriver);
             d.Connect(*d.PinPoint(*pDriver, kFirstOutputSlot), *d.PinPoint(*pDriven, 0));
             ASSERT_EQ(d.doc.m_listLines.size(), 1u);
         }},
        {"a line out of a block at the right edge",
         [](AreaInvariantDriver& d) {
             const CBlockObj* pDriver = d.PlaceBlock(400, {999, 300});
             const CBlockObj* pDriven = d.PlaceBlock(300, {400, 100});
             ASSERT_TRUE(pDriven && pDriver);
             d.Connect(*d.PinPoint(*pDriver, kFirstOutputSlot), *d.PinPoint(*pDriven, 2));
             ASSERT_EQ(d.doc.m_listLines.size(), 1u);
         }},
        {"a line cut into a connector pair beside an output near the right edge",
         [](AreaInvariantDriver& d) {
             const CBlockObj* pDriver = d.PlaceBlock(300, {962, 500});
             const CBlockObj* pDriven = d.PlaceBlock(300, {500, 300});
             ASSERT_TRUE(pDriven && pDriver);
             d.Connect(*d.PinPoint(*pDriver, kFirstOutputSlot), *d.PinPoint(*pDriven, 1));
             ASSERT_EQ(d.doc.m_listLines.size(), 1u);
             const std::vector<QPoint>& route = d.doc.m_listLines.front()->m_route;
             d.CutJoinMode();
             d.Click((route[route.size() / 2 - 1] + route[route.size() / 2]) / 2);
             ASSERT_EQ(d.doc.m_listObjects.size(), 4u);
         }},
        {"a comment aligned vertically with blocks at the right edge",
         [](AreaInvariantDriver& d) {
             const CBlockObj* pFirst = d.PlaceBlock(300, {990, 100});
             const CBlockObj* pSecond = d.PlaceBlock(300, {980, 300});
             const CBlockComment* pComment = d.InsertComment({400, 500});
             ASSERT_TRUE(pFirst && pSecond && pComment);
             d.SelectMode();
             d.Click(AreaInvariantDriver::BodyCentre(*pFirst));
             d.Click(AreaInvariantDriver::BodyCentre(*pSecond), true);
             d.Click(AreaInvariantDriver::BoxCentre(*pComment), true);
             d.Command(cmd::AlignVertically);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AreaInvariantDriver d(QSize(1000, 800), 1, 1);
        c.edit(d);
        if (const std::optional<AreaBreach> breach = FindAreaBreach(d.doc))
            ADD_FAILURE() << breach->kind << ": " << breach->detail;
        EXPECT_EQ(d.ui.TakeTexts(), std::vector<std::string>{});
    }
}

}  // namespace
