// Random edit sequences over the editor's edit paths together: after every
// step every block, comment and line route point lies inside the drawing
// area, a Page Layout OK with the counts unchanged keeps them and says
// nothing, and a message box appears only where a click outside the area (or
// a drag released there) is refused. A failing sequence is reported with its
// seed, its page grid and its steps; the first of each kind of failure is
// also cut down to the fewest steps that still fail the same way.
//
// Replay one sequence with TAMSO_AREA_SEED=<seed>; run more or fewer with
// TAMSO_AREA_SEQUENCES=<count>; leave actions out with
// TAMSO_AREA_SKIP="drag in place mode,connect" (the names the steps are reported by).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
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
};

struct ActionInfo {
    Action action;
    const char* pszName;
    int nWeight;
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
};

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
    std::array<uint32_t, 6> r;
};

std::vector<Step> MakeSteps(uint32_t nSeed) {
    std::mt19937 rng(nSeed * 2654435761u + 12345u);
    int nTotalWeight = 0;
    for (const ActionInfo& info : kActions) nTotalWeight += info.nWeight;
    const int nSteps = 20 + int(rng() % 21);
    std::vector<Step> steps;
    for (int i = 0; i < nSteps; ++i) {
        int nPick = int(rng() % uint32_t(nTotalWeight));
        Action action = kActions[0].action;
        for (const ActionInfo& info : kActions) {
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
    str.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return "\"" + str.toStdString() + "\"";
}

// What a step did, told for a person (empty when the diagram offered nothing
// to do it on), and whether a message box during it is a legitimate refusal:
// a click outside the drawing area, a drag released there, or a paste that
// would need more than 100 pages.
struct StepDone {
    std::string text;
    bool bRefusalAllowed = false;
};

// A paste that would need more than 100 pages (the grid grows at each paste
// near its far corner) is refused with this message.
const std::string kTooManyPages =
    "For the total number of pages(horizontal x vertical) only values between 1 and 100  are valid.";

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
        }
        return {"?"};
    }

    // Set by a Page Layout with the counts unchanged that changed the counts or the area.
    std::optional<AreaBreach> layoutBreach;

private:
    using R = std::array<uint32_t, 6>;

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
        d.PasteAt(pt);
        StepDone done;
        done.text = "click " + PointText(pt) + ", paste";
        done.bRefusalAllowed =
            d.ui.messages.size() == 1 && d.ui.messages.front().strText.toStdString() == kTooManyPages;
        return done;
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
        d.Drag(ptFrom, ptTo, nMoves);
        return {text + "drag " + strWhat + " from " + PointText(ptFrom) + " to " + PointText(ptTo) + " in " +
                    std::to_string(nMoves) + " moves (select mode)",
                Outside(ptTo)};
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
        static constexpr std::pair<int, const char*> kKeys[] = {
            {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}};
        const auto& [nKey, pszKey] = kKeys[r[2] % 4];
        // Mostly a few presses; now and then the key held long enough to push against an edge.
        const int nCount = r[3] % 4 == 0 ? 50 + int(r[4] % 250) : 1 + int(r[4] % 40);
        for (int i = 0; i < nCount; ++i) d.Key(nKey);
        return {text + ", key " + pszKey + " x" + std::to_string(nCount)};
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
        return {s.str()};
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

Outcome RunSequence(const PageGrid& grid, const std::vector<Step>& steps) {
    AreaInvariantDriver driver(grid.sizePage, grid.nAcross, grid.nDown);
    StepRunner runner(driver);
    Outcome outcome;
    for (const Step& step : steps) {
        ++outcome.nStepsRun;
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
        if (const std::optional<AreaBreach> breach = FindAreaBreach(driver.doc)) {
            outcome.failure = Failure{strAction + ": " + breach->kind, breach->detail};
            break;
        }
    }
    return outcome;
}

// The fewest steps found, by leaving steps out one at a time, that still fail the same way.
std::vector<Step> ShortestFailing(const PageGrid& grid, std::vector<Step> steps, const std::string& kind) {
    steps.resize(RunSequence(grid, steps).nStepsRun);
    for (bool bShorter = true; bShorter;) {
        bShorter = false;
        for (size_t i = steps.size(); i-- > 0;) {
            if (i >= steps.size()) continue;
            std::vector<Step> trial = steps;
            trial.erase(trial.begin() + std::ptrdiff_t(i));
            const Outcome outcome = RunSequence(grid, trial);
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

TEST(AreaInvariantTest, EveryEditStepKeepsEveryObjectInsideTheDrawingArea) {
    std::vector<uint32_t> seeds;
    if (const int nSeed = EnvInt("TAMSO_AREA_SEED", -1); nSeed >= 0) {
        seeds.push_back(uint32_t(nSeed));
    } else {
        const int nSequences = EnvInt("TAMSO_AREA_SEQUENCES", 300);
        for (int i = 0; i < nSequences; ++i) seeds.push_back(uint32_t(i));
    }

    // Per kind of failure the first few sequences are reported with their
    // steps, the first also cut down; the others are only counted.
    constexpr int kListedPerKind = 3;
    std::map<std::string, int> failuresByKind;
    for (const uint32_t nSeed : seeds) {
        const PageGrid& grid = GridOfSeed(nSeed);
        std::vector<Step> steps = MakeSteps(nSeed);
        LeaveOutSkippedActions(steps);
        const Outcome outcome = RunSequence(grid, steps);
        if (!outcome.failure) continue;
        const Failure& f = *outcome.failure;
        const int nSeen = failuresByKind[f.kind]++;
        if (nSeen >= kListedPerKind) continue;
        std::ostringstream report;
        report << f.kind << "\n  seed " << nSeed << " (replay with TAMSO_AREA_SEED=" << nSeed << "), "
               << GridText(grid) << ", after step " << outcome.log.size() << ": " << f.detail << "\n steps:\n"
               << NumberedSteps(outcome.log);
        if (nSeen == 0) {
            const Outcome shortest = RunSequence(grid, ShortestFailing(grid, steps, f.kind));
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
