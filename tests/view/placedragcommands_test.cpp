// Place-mode drags cut short, at random: with a palette item armed, a block
// picked by the right button (now and then after Select All) is dragged with
// the left in pointer steps of 1 to 12 units towards a point anywhere, near
// an edge or past it, and between the press and the release comes a command
// of the menu or a shortcut, a key, the right button or the view losing the
// keyboard. After each drag: nothing moved after the command; a move of 10
// units or more before it is the undo store's newest snapshot, and one Undo
// gives the diagram before the drag back where the command changed nothing;
// Undo then Redo gives the diagram back; and the rules of the drawing area,
// of the wires' ends, the labels and the comments hold.
//
// Replay one sequence with TAMSO_PLACEDRAG_SEED=<seed>; run more or fewer
// with TAMSO_PLACEDRAG_SEQUENCES=<count>.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "areainvariantdriver.h"

namespace {

// Function blocks of the palettes, 25 wide and 36 or 40 high.
constexpr int kTypes[] = {300, 304, 306, 307, 400, 401, 409, 800, 801, 830, 860};

struct Grid {
    QSize sizePage;
    int nAcross, nDown;
};
constexpr Grid kGrids[] = {{{1000, 800}, 1, 1}, {{1366, 768}, 1, 1}, {{600, 400}, 2, 1}, {{600, 400}, 1, 2}};

// What cuts a drag short, and whether it may change the diagram itself.
struct Cut {
    const char* pszName;
    std::function<void(AreaInvariantDriver&, QPoint ptMouse)> run;
    bool bChangesDiagram = false;
    // A zoom is kept in the diagram without an undo snapshot.
    bool bZoom = false;
};

const std::vector<Cut>& Cuts() {
    const auto command = [](int nId) { return [nId](AreaInvariantDriver& d, QPoint) { d.Command(nId); }; };
    const auto key = [](int nKey) { return [nKey](AreaInvariantDriver& d, QPoint) { d.Key(nKey); }; };
    static const std::vector<Cut> cuts = {
        {"Select All", command(cmd::EditSelectAll)},
        {"Copy", command(cmd::EditCopy)},
        {"Paste", command(cmd::EditPaste), true},
        {"Go To Block", command(cmd::GoToBlock)},
        {"Undo", command(cmd::EditUndo), true},
        {"Redo", command(cmd::EditRedo), true},
        {"Delete", command(cmd::EditClear), true},
        {"Cut", command(cmd::EditCut), true},
        {"Align Vertically", command(cmd::AlignVertically), true},
        {"Align Horizontally", command(cmd::AlignHorizontally), true},
        {"Zoom In", command(cmd::ZoomIn), false, true},
        {"Zoom Out", command(cmd::ZoomOut), false, true},
        {"Save", command(cmd::FileSave)},
        {"Esc", key(Qt::Key_Escape)},
        {"F5", key(Qt::Key_F5)},
        {"F9", key(Qt::Key_F9)},
        {"F11", key(Qt::Key_F11)},
        {"the view loses the keyboard", [](AreaInvariantDriver& d, QPoint) { d.FocusLost(); }},
        {"the right button pressed and released",
         [](AreaInvariantDriver& d, QPoint pt) {
             d.RightPress(pt);
             d.RightRelease(pt);
         }},
    };
    return cuts;
}

std::string PointText(QPoint pt) {
    std::ostringstream s;
    s << "(" << pt.x() << "," << pt.y() << ")";
    return s.str();
}

std::string BlockText(const CBlockObj& b) {
    return "block " + std::to_string(b.m_nType) + " #" + std::to_string(b.m_nNumber) + " at " +
           PointText(b.m_ptPos);
}

// The first block or comment whose place differs between two files of the
// diagram, told for a person; the files' sizes when the objects differ.
std::string FirstMoved(const QByteArray& before, const QByteArray& after) {
    CDorvaDoc a{nullptr}, b{nullptr};
    a.LoadFileBytes(before, false);
    b.LoadFileBytes(after, false);
    if (a.m_listObjects.size() != b.m_listObjects.size() ||
        a.m_listComments.size() != b.m_listComments.size())
        return "the objects differ";
    for (size_t i = 0; i < a.m_listObjects.size(); ++i)
        if (a.m_listObjects[i]->m_ptPos != b.m_listObjects[i]->m_ptPos)
            return BlockText(*a.m_listObjects[i]) + " went to " + PointText(b.m_listObjects[i]->m_ptPos);
    for (size_t i = 0; i < a.m_listComments.size(); ++i)
        if (a.m_listComments[i]->m_ptPos != b.m_listComments[i]->m_ptPos)
            return "comment " + std::to_string(i + 1) + " at " + PointText(a.m_listComments[i]->m_ptPos) +
                   " went to " + PointText(b.m_listComments[i]->m_ptPos);
    return "the lines differ";
}

// Whether a block or comment lies 10 units or more (along x or y) from its drag start.
bool MovedTenUnits(const AreaInvariantDriver& d) {
    const auto far = [](QPoint a, QPoint b) {
        return std::abs(a.x() - b.x()) >= 10 || std::abs(a.y() - b.y()) >= 10;
    };
    return std::any_of(d.editor.SelectedBlocks().begin(), d.editor.SelectedBlocks().end(),
                       [&](const CBlockObj* p) { return far(p->m_ptPos, p->m_ptOrigPos); }) ||
           std::any_of(d.editor.SelectedComments().begin(), d.editor.SelectedComments().end(),
                       [&](const CBlockComment* p) { return far(p->m_ptPos, p->m_ptOrigPos); });
}

class Sequence {
public:
    explicit Sequence(uint32_t nSeed)
        : rng(nSeed * 2654435761u + 4242u),
          grid(kGrids[nSeed % std::size(kGrids)]),
          d(grid.sizePage, grid.nAcross, grid.nDown) {}

    // The failure, told for a person with the steps that led to it; empty when every drag kept every rule.
    std::string Run() {
        Build();
        const int nDrags = 6 + int(rng() % 7);
        for (int i = 0; i < nDrags; ++i) {
            const std::string strFailure = CutDrag();
            if (!strFailure.empty()) return strFailure + "\n steps:\n" + Steps();
        }
        return {};
    }

private:
    int Width() const { return d.Width(); }
    int Height() const { return d.Height(); }
    uint32_t Pick(uint32_t n) { return rng() % n; }

    // A few blocks, some of them wired, a comment, and a block on the clipboard.
    void Build() {
        const int nBlocks = 3 + int(Pick(4));
        for (int i = 0; i < nBlocks; ++i) {
            const int nType = kTypes[Pick(std::size(kTypes))];
            const QPoint pt(40 + int(Pick(uint32_t(Width() - 80))), 40 + int(Pick(uint32_t(Height() - 100))));
            if (d.PlaceBlock(nType, pt))
                log.push_back("place block " + std::to_string(nType) + " at " + PointText(pt));
        }
        const std::vector<CBlockObj*> blocks = Blocks();
        for (int i = int(Pick(4)); i > 0 && blocks.size() >= 2; --i) {
            CBlockObj* pFrom = blocks[Pick(uint32_t(blocks.size()))];
            CBlockObj* pTo = blocks[Pick(uint32_t(blocks.size()))];
            if (pFrom == pTo || pTo->m_nInputCount < 1) continue;
            const std::optional<QPoint> ptOut = d.PinPoint(*pFrom, kFirstOutputSlot);
            const std::optional<QPoint> ptIn = d.PinPoint(*pTo, int(Pick(uint32_t(pTo->m_nInputCount))));
            if (!ptOut || !ptIn) continue;
            d.Connect(*ptOut, *ptIn);
            log.push_back("connect (F5) " + PointText(*ptOut) + " to " + PointText(*ptIn));
        }
        if (Pick(2)) {
            const QPoint pt(60 + int(Pick(uint32_t(Width() - 120))),
                            60 + int(Pick(uint32_t(Height() - 120))));
            d.InsertComment(pt);
            log.push_back("insert comment (F9) at " + PointText(pt));
        }
        d.SelectMode();
        d.Click(AreaInvariantDriver::BodyCentre(*blocks.front()));
        d.Command(cmd::EditCopy);
        log.push_back("click on " + BlockText(*blocks.front()) + ", Copy");
        d.ui.TakeTexts();
    }

    std::vector<CBlockObj*> Blocks() const {
        std::vector<CBlockObj*> blocks;
        for (const auto& p : d.doc.m_listObjects) blocks.push_back(p.get());
        return blocks;
    }

    // Anywhere inside; within 30 units of an edge; or up to 40 units past one.
    QPoint Target() {
        const int nW = Width(), nH = Height();
        const int nDist = int(Pick(31));
        switch (Pick(3)) {
            case 0:
                return QPoint(int(Pick(uint32_t(nW))), int(Pick(uint32_t(nH))));
            case 1: {
                const QPoint pts[] = {{nDist, int(Pick(uint32_t(nH)))},
                                      {nW - 1 - nDist, int(Pick(uint32_t(nH)))},
                                      {int(Pick(uint32_t(nW))), nDist},
                                      {int(Pick(uint32_t(nW))), nH - 1 - nDist}};
                return pts[Pick(4)];
            }
            default: {
                const int nPast = 1 + int(Pick(40));
                const QPoint pts[] = {{-nPast, int(Pick(uint32_t(nH)))},
                                      {nW - 1 + nPast, int(Pick(uint32_t(nH)))},
                                      {int(Pick(uint32_t(nW))), -nPast},
                                      {int(Pick(uint32_t(nW))), nH - 1 + nPast}};
                return pts[Pick(4)];
            }
        }
    }

    // One drag in place mode cut short, and the checks after it; the failure, or empty.
    std::string CutDrag() {
        const std::vector<CBlockObj*> blocks = Blocks();
        if (blocks.empty()) return {};
        const CBlockObj& block = *blocks[Pick(uint32_t(blocks.size()))];
        const QPoint ptFrom = AreaInvariantDriver::BodyCentre(block);
        const int nType = kTypes[Pick(std::size(kTypes))];
        std::string text = "arm " + std::to_string(nType);
        d.PlaceMode(nType);
        if (Pick(3) == 0) {
            d.Command(cmd::EditSelectAll);
            text += ", Select All";
        }
        text += ", right click on " + BlockText(block);
        d.RightClick(ptFrom);
        const QPoint ptTo = Target();
        const int nStep = 1 + int(Pick(12));
        const QPoint delta = ptTo - ptFrom;
        const int nMoves =
            std::max(1, (std::max(std::abs(delta.x()), std::abs(delta.y())) + nStep - 1) / nStep);
        const int nBefore = int(Pick(uint32_t(nMoves + 1)));
        const Cut& cut = Cuts()[Pick(uint32_t(Cuts().size()))];
        const std::vector<CBlockObj*> now = Blocks();
        d.nGoToNumber = now[Pick(uint32_t(now.size()))]->m_nNumber;
        const auto point = [&](int i) { return ptFrom + delta * i / nMoves; };
        text += ", drag from " + PointText(ptFrom) + " to " + PointText(ptTo) + " in steps of " +
                std::to_string(nStep) + ", after " + std::to_string(nBefore) + " of " +
                std::to_string(nMoves) + " moves " + cut.pszName + ", release";
        log.push_back(text);

        const bool bStartAtSnapshot = AtNewestSnapshot(d);
        const QByteArray before = d.doc.StoreFileBytes();
        d.Press(ptFrom);
        for (int i = 1; i <= nBefore; ++i) d.MoveHeld(point(i));
        const bool bMovedFar = MovedTenUnits(d);
        cut.run(d, point(nBefore));
        const QByteArray afterCut = d.doc.StoreFileBytes();
        for (int i = nBefore + 1; i <= nMoves; ++i) d.MoveHeld(point(i));
        d.Release(ptTo);
        const QByteArray after = d.doc.StoreFileBytes();

        for (const std::string& m : d.ui.TakeTexts())
            if (m.find("would need more than 100 pages with the pasted objects") == std::string::npos)
                return "a message box: \"" + m + "\"";
        if (after != afterCut) return "something moved after the command: " + FirstMoved(afterCut, after);
        std::optional<AreaBreach> breach = FindAreaBreach(d.doc);
        if (!breach) breach = FindWireBreach(d.doc, LinesRoutedAgain());
        if (!breach) breach = FindLabelBreach(d.doc);
        if (!breach) breach = FindCommentBreach(d.doc);
        if (breach) return breach->kind + ": " + breach->detail;
        if (cut.bZoom) return {};
        const bool bAtSnapshot = AtNewestSnapshot(d);
        if (bMovedFar && !bAtSnapshot) return "the move before the command is no undo step of its own";
        if (!bAtSnapshot) return {};
        // Back to the diagram before the drag, where the move is the only step since.
        if (bMovedFar && bStartAtSnapshot && !cut.bChangesDiagram) {
            d.Command(cmd::EditUndo);
            if (WithoutDragStarts(d.doc.StoreFileBytes()) != WithoutDragStarts(before))
                return "Undo does not give the diagram before the drag: " +
                       FirstMoved(before, d.doc.StoreFileBytes());
            d.Command(cmd::EditRedo);
        } else if (d.UndoStore().CanUndo()) {
            d.Command(cmd::EditUndo);
            d.Command(cmd::EditRedo);
        }
        if (const std::vector<std::string> messages = d.ui.TakeTexts(); !messages.empty())
            return "undo or redo shows a message box: \"" + messages.front() + "\"";
        if (WithoutDragStarts(d.doc.StoreFileBytes()) != WithoutDragStarts(after))
            return "Undo then Redo gives another diagram: " + FirstMoved(after, d.doc.StoreFileBytes());
        return {};
    }

    // Every line of the diagram: these drags draw none, they only route
    // lines again (a paste copies routes). Their ends are held to their
    // pins; where a route keeps its bends is the edit test's main suite's.
    std::set<LineEnds> LinesRoutedAgain() const {
        std::set<LineEnds> lines;
        for (const auto& p : d.doc.m_listLines) lines.insert(EndsOf(*p));
        return lines;
    }

    std::string Steps() const {
        std::ostringstream s;
        for (size_t i = 0; i < log.size(); ++i) s << "  " << i + 1 << ". " << log[i] << "\n";
        return s.str();
    }

    std::mt19937 rng;
    const Grid& grid;
    AreaInvariantDriver d;
    std::vector<std::string> log;
};

int EnvInt(const char* pszName, int nDefault) {
    const char* psz = std::getenv(pszName);
    return psz && *psz ? std::atoi(psz) : nDefault;
}

TEST(PlaceDragCommandsTest, ACommandEndsAPlaceModeDragAndTheMoveIsOneUndoStep) {
    std::vector<uint32_t> seeds;
    if (const int nSeed = EnvInt("TAMSO_PLACEDRAG_SEED", -1); nSeed >= 0)
        seeds.push_back(uint32_t(nSeed));
    else
        for (int i = 0; i < EnvInt("TAMSO_PLACEDRAG_SEQUENCES", 60); ++i) seeds.push_back(uint32_t(i));
    int nFailed = 0;
    for (const uint32_t nSeed : seeds) {
        const std::string strFailure = Sequence(nSeed).Run();
        if (strFailure.empty()) continue;
        // The first few in full; the others counted.
        if (++nFailed <= 3)
            ADD_FAILURE() << "seed " << nSeed << " (replay with TAMSO_PLACEDRAG_SEED=" << nSeed << "), pages "
                          << kGrids[nSeed % std::size(kGrids)].sizePage.width() << "x"
                          << kGrids[nSeed % std::size(kGrids)].sizePage.height() << ": " << strFailure;
    }
    EXPECT_EQ(nFailed, 0) << "failing sequences of " << seeds.size();
}

}  // namespace
