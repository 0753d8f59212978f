// A project switched to the other device series in its Properties sheet
// keeps every text its blocks draw inside the drawing area. The newer series
// draws more legend lines (a counter's start value, a yearly timer's yearly
// mode and pulse) and other texts; the blocks whose drawing grew past the
// area move back inside with their lines, within the switch's one undo step,
// and Page Layout with the counts unchanged then keeps the grid.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/appglobals.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/propertiespropsh.h"
#include "app/selecthardware.h"
#include "apptestsupport.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/shellservices.h"
#include "model/undostore.h"
#include "platform/commandids.h"
#include "scripteduiservices.h"
#include "view/dorvaview.h"
#include "view/drawnink.h"
#include "view/moveroom.h"
#include "view/pagelayoutdlg.h"

namespace {

constexpr uint16_t kOlderCode = 0x2188;  // Brenn
constexpr uint16_t kNewerCode = 0x5188;  // Cirra
constexpr int kNewerItem = 5;
constexpr int kCounter = 800;
constexpr int kYearlyTimer = 411;

enum class Edge { left, top, right, bottom };

class SeriesSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        RegisterBlockLibrary();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        // Every project window shows its diagram in a diagram view, as in the editor.
        app->SetViewFactory([this](CDorvaDoc& doc, CProjectWindow&) -> QWidget* {
            auto* pView = new CDorvaView(doc);
            pView->SetUiServices(&ui);
            return pView;
        });
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
    }
    void TearDown() override {
        for (CProjectWindow* pWindow : app->ProjectWindows()) pWindow->Document().SetModifiedFlag(false);
        app.reset();
        g_bPropertiesOnNew = true;
        g_wHardwareType = kDefaultHardwareType;
    }

    CMainFrame& Frame() const { return *app->MainFrame(); }
    CDorvaView& View() const { return *static_cast<CDorvaView*>(app->ActiveProjectWindow()->ViewWidget()); }

    // File New, made a project of the series with nAcross x nDown pages.
    CDorvaDoc& NewProject(uint16_t wCode, int nAcross = 1, int nDown = 1) {
        app->OnFileNew();
        CDorvaDoc& doc = *app->ActiveDocument();
        doc.m_hardware.wHardwareType = wCode;
        g_wHardwareType = wCode;
        doc.SetPageGrid(nAcross, nDown);
        return doc;
    }
    // The view's own block of a type at a point.
    CBlockObj& Add(CDorvaDoc& doc, int nType, QPoint pt = QPoint(300, 300)) {
        std::unique_ptr<CBlockObj> p = View().EditOps()->CreateBlockByType(nType);
        p->m_ptPos = p->m_ptOrigPos = pt;
        return *doc.AddObject(std::move(p));
    }
    // The block at the edge of the room the view's moves leave it.
    void PutAtEdge(CDorvaDoc& doc, CBlockObj& b, Edge edge, std::mt19937& rng) {
        const MoveRoom room = MoveRoom::OfBlock(b, doc.m_rcExtent.Size(), View().Editor().MakeContext());
        const auto along = [&rng](int nLow, int nHigh) {
            return std::uniform_int_distribution<int>(nLow, std::max(nLow, nHigh))(rng);
        };
        switch (edge) {
            case Edge::left:
                b.m_ptPos = QPoint(room.nLeft, along(room.nTop, room.nBottom));
                break;
            case Edge::top:
                b.m_ptPos = QPoint(along(room.nLeft, room.nRight), room.nTop);
                break;
            case Edge::right:
                b.m_ptPos = QPoint(room.nRight, along(room.nTop, room.nBottom));
                break;
            case Edge::bottom:
                b.m_ptPos = QPoint(along(room.nLeft, room.nRight), room.nBottom);
                break;
        }
        b.m_ptOrigPos = b.m_ptPos;
    }

    // A line from the first output of one block to the first bit input of
    // the other, through both pins' centres with a bend halfway.
    static void AddLineBetween(CDorvaDoc& doc, CBlockObj& from, CBlockObj& to) {
        int nPin = 0;
        while (nPin < to.m_nInputCount && to.m_nPinKind[nPin] == PIN_PARAM) ++nPin;
        if (from.m_nOutputCount == 0 || nPin == to.m_nInputCount || to.m_nSource[nPin] != SLOT_OPEN) return;
        DiagramRect rcFrom, rcTo;
        doc.GetObjectPinRect(rcFrom, &from, kFirstOutputSlot);
        doc.GetObjectPinRect(rcTo, &to, nPin);
        const QPoint ptStart((rcFrom.left + rcFrom.right) / 2, (rcFrom.top + rcFrom.bottom) / 2);
        const QPoint ptEnd((rcTo.left + rcTo.right) / 2, (rcTo.top + rcTo.bottom) / 2);
        const int xMid = (ptStart.x() + ptEnd.x()) / 2;
        auto p = std::make_unique<CConnectLineObj>();
        p->m_ptStart = ptStart;
        p->m_ptEnd = ptEnd;
        p->m_route = {ptStart, QPoint(xMid, ptStart.y()), QPoint(xMid, ptEnd.y()), ptEnd};
        p->m_pSrc = &from;
        p->m_pDst = &to;
        p->m_nSrcNumber = from.m_nNumber;
        p->m_nDstNumber = to.m_nNumber;
        p->m_nSrcPin = kFirstOutputSlot;
        p->m_nDstPin = nPin;
        from.m_nSource[kFirstOutputSlot] = to.m_nNumber;
        to.m_nSource[nPin] = from.m_nNumber;
        doc.AddLine(std::move(p));
    }

    // The Properties command; on its Hardware page the version item is
    // selected as a click selects it, then OK. False when OK was disabled.
    bool SwitchInSheet(int nItem) {
        bool bOkEnabled = false;
        Frame().m_pfnRunPropertiesSheet = [&](CPropertiesPropSh& sheet) {
            sheet.show();
            QCoreApplication::processEvents();
            sheet.SetActivePage(CPropertiesPropSh::kHardware);
            sheet.Hardware().SelectItem(nItem);
            bOkEnabled = sheet.OkButton()->isEnabled();
            if (bOkEnabled) sheet.OkButton()->click();
            sheet.hide();
            return bOkEnabled && sheet.result() == QDialog::Accepted;
        };
        Frame().OnCommand(cmd::Properties);
        Frame().m_pfnRunPropertiesSheet = nullptr;
        return bOkEnabled;
    }

    // Page Layout from the view's command, OK with the counts it shows.
    void PageLayoutOkUnchanged() {
        View().m_pfnRunPageLayoutDlg = [](CPageLayoutDlg&) { return true; };
        View().OnCommand(cmd::PageLayout);
    }

    // Pages across and down, as a failure shows them.
    static std::pair<int, int> Pages(const CDorvaDoc& doc) {
        return {doc.m_nPageLayout[0], doc.m_nPageLayout[1]};
    }
    static std::pair<int, int> AreaSize(const CDorvaDoc& doc) {
        return {doc.m_rcExtent.Size().width(), doc.m_rcExtent.Size().height()};
    }

    static std::string InkText(const InkOutside& ink) {
        return std::to_string(ink.nPixels) + " pixel(s) outside, " + ink.where;
    }

    // Every line still ends at the pins of its blocks.
    static std::string LineOffItsPins(const CDorvaDoc& doc) {
        for (const auto& p : doc.m_listLines) {
            const CConnectLineObj& line = *p;
            DiagramRect rcSrc, rcDst;
            doc.GetObjectPinRect(rcSrc, line.m_pSrc, line.m_nSrcPin);
            doc.GetObjectPinRect(rcDst, line.m_pDst, line.m_nDstPin);
            const auto on = [](const DiagramRect& rc, QPoint pt) {
                return pt.x() >= rc.left - 1 && pt.x() <= rc.right + 1 && pt.y() >= rc.top - 1 &&
                       pt.y() <= rc.bottom + 1;
            };
            if (!on(rcSrc, line.m_route.front()) || !on(rcDst, line.m_route.back()))
                return "line from #" + std::to_string(line.m_nSrcNumber) + " to #" +
                       std::to_string(line.m_nDstNumber) + " left its pins";
        }
        return {};
    }

    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
};

}  // namespace

// A counter and a yearly timer at the bottom edge of an older-series
// project, switched to the newer series in the sheet: the legends' new lines
// lie whole inside, the blocks moved up in the switch's one undo step with
// the line between them, and Page Layout OK with the counts unchanged keeps
// the grid. Undo gives back the older series with the blocks where they were.
TEST_F(SeriesSwitch, ACounterAndAYearlyTimerAtTheBottomKeepTheirLegendsInside) {
    CDorvaDoc& doc = NewProject(kOlderCode);
    std::mt19937 rng(1);
    CBlockObj& counter = Add(doc, kCounter);
    counter.m_nPar7 = 123456;  // a start value the older series keeps but does not show
    CBlockObj& year = Add(doc, kYearlyTimer);
    PutAtEdge(doc, counter, Edge::bottom, rng);
    PutAtEdge(doc, year, Edge::bottom, rng);
    year.m_ptPos.setX(counter.m_ptPos.x() + 150);
    AddLineBetween(doc, year, counter);
    const QPoint ptCounter = counter.m_ptPos;
    const QPoint ptYear = year.m_ptPos;
    const std::pair<int, int> pages = Pages(doc);
    const std::pair<int, int> area = AreaSize(doc);
    ASSERT_EQ(PaintedInkOutside(doc, View().Editor().MakeContext()).nPixels, 0) << "inside before";
    doc.TakeUndoSnapshot();
    const int nSnapshots = doc.UndoStore().HighestNumber();

    ASSERT_TRUE(SwitchInSheet(kNewerItem));
    ASSERT_EQ(doc.HardwareType(), kNewerCode);
    const InkOutside ink = PaintedInkOutside(doc, View().Editor().MakeContext());
    EXPECT_EQ(ink.nPixels, 0) << InkText(ink);
    EXPECT_LT(counter.m_ptPos.y(), ptCounter.y()) << "the counter moved up";
    EXPECT_LT(year.m_ptPos.y(), ptYear.y()) << "the yearly timer moved up";
    EXPECT_EQ(counter.m_ptPos.x(), ptCounter.x());
    EXPECT_EQ(year.m_ptPos.x(), ptYear.x());
    EXPECT_EQ(LineOffItsPins(doc), "");
    EXPECT_EQ(doc.UndoStore().HighestNumber(), nSnapshots + 1) << "the switch is one undo step";

    PageLayoutOkUnchanged();
    EXPECT_EQ(Pages(doc), pages);
    EXPECT_EQ(AreaSize(doc), area);

    View().OnCommand(cmd::EditUndo);
    CDorvaDoc& undone = *app->ActiveDocument();
    EXPECT_EQ(undone.HardwareType(), kOlderCode);
    ASSERT_EQ(undone.m_listObjects.size(), 2u);
    EXPECT_EQ(undone.m_listObjects[0]->m_ptPos, ptCounter);
    EXPECT_EQ(undone.m_listObjects[1]->m_ptPos, ptYear);
}

namespace {

// The blocks whose drawing differs between the series, with settings drawn
// at random that the series they start in can hold (a newer project that
// could not go back would keep OK disabled).
void RandomSettings(CBlockObj& b, bool bNewer, std::mt19937& rng) {
    const auto pick = [&rng](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    b.m_nPar0 = pick(0, 1);
    b.m_nPar1 = pick(0, 1);
    switch (b.m_nType) {
        case kCounter:
            b.m_nPar9 = pick(0, 999999);
            b.m_nPar14 = pick(0, 999999);
            b.m_nPar7 = bNewer ? 0 : pick(0, 999999);
            break;
        case kYearlyTimer:
            b.m_nPar2 = pick(0, 1);
            b.m_nPar9 = pick(1, 12);
            b.m_nPar8 = pick(1, 28);
            b.m_nPar14 = pick(1, 12);
            b.m_nPar13 = pick(1, 28);
            b.m_nPar6 = bNewer ? 2000 : pick(2000, 2099);
            b.m_nPar5 = bNewer ? 2099 : pick(2000, 2099);
            b.m_nPar4 = bNewer ? 1 : pick(0, 1);
            b.m_nPar3 = bNewer ? 0 : pick(0, 1);
            break;
        default:  // time blocks: a reference flag without its block, and time bases
            b.m_bUseRef[0] = pick(0, 1);
            b.m_nPar9 = pick(0, 99);
            b.m_nPar8 = pick(0, 99);
            b.m_nPar10 = pick(0, 2);
            b.m_nPar14 = pick(0, 99);
            b.m_nPar13 = pick(0, 99);
            b.m_nPar15 = pick(0, 2);
            b.m_nPar19 = pick(0, 99);
            b.m_nPar18 = pick(0, 99);
            b.m_nPar21 = pick(0, 99);
            b.m_nPar20 = pick(0, 99);
            break;
    }
}

}  // namespace

// Random diagrams of counters, yearly timers and time blocks placed at each
// edge of the drawing area (left, right, top, bottom) with lines between
// them, switched in the sheet to a series of the other generation, both
// ways: before and after, every pixel each block draws lies inside the
// area; every line still ends at its pins; Page Layout OK with the counts
// unchanged keeps the grid.
TEST_F(SeriesSwitch, RandomDiagramsAtEachEdgeKeepEveryTextInsideBothWays) {
    constexpr int kTypes[] = {kCounter, kYearlyTimer, 400, 402, 408, 409};
    constexpr uint16_t kOlderCodes[] = {0x1188, 0x2188};
    constexpr uint16_t kNewerCodes[] = {0x5188, 0x5288, 0x6188};
    int nMoved = 0;
    for (unsigned nSeed = 1; nSeed <= 24; ++nSeed) {
        for (const bool bToNewer : {true, false}) {
            std::mt19937 rng(nSeed * 2 + (bToNewer ? 1 : 0));
            const auto pick = [&rng](int nLow, int nHigh) {
                return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
            };
            const uint16_t wFrom = bToNewer ? kOlderCodes[pick(0, 1)] : kNewerCodes[pick(0, 2)];
            const int nToItem = bToNewer ? 2 * pick(2, 4) + 1 : 2 * pick(0, 1) + 1;
            SCOPED_TRACE("seed " + std::to_string(nSeed) +
                         (bToNewer ? ", to the newer series" : ", to the older series"));
            CDorvaDoc& doc = NewProject(wFrom, pick(1, 2), pick(1, 2));
            std::vector<CBlockObj*> blocks;
            for (const Edge edge : {Edge::left, Edge::top, Edge::right, Edge::bottom}) {
                for (int n = pick(1, 3); n > 0; --n) {
                    CBlockObj& b = Add(doc, kTypes[pick(0, int(std::size(kTypes)) - 1)]);
                    RandomSettings(b, !bToNewer, rng);
                    PutAtEdge(doc, b, edge, rng);
                    blocks.push_back(&b);
                }
            }
            for (int n = pick(0, 4); n > 0; --n)
                AddLineBetween(doc, *blocks[size_t(pick(0, int(blocks.size()) - 1))],
                               *blocks[size_t(pick(0, int(blocks.size()) - 1))]);
            std::vector<QPoint> before;
            for (CBlockObj* p : blocks) before.push_back(p->m_ptPos);
            const std::pair<int, int> pagesBefore = Pages(doc);
            const InkOutside inkBefore = PaintedInkOutside(doc, View().Editor().MakeContext());
            ASSERT_EQ(inkBefore.nPixels, 0) << "inside before: " << InkText(inkBefore);

            ASSERT_TRUE(SwitchInSheet(nToItem)) << "OK enabled";
            ASSERT_EQ(doc.HardwareType(), HardwareTree::CodeOfItem(nToItem));
            const InkOutside ink = PaintedInkOutside(doc, View().Editor().MakeContext());
            EXPECT_EQ(ink.nPixels, 0) << InkText(ink);
            EXPECT_EQ(LineOffItsPins(doc), "");
            for (size_t i = 0; i < blocks.size(); ++i) nMoved += blocks[i]->m_ptPos != before[i];

            const std::pair<int, int> pagesAfter = Pages(doc);
            EXPECT_EQ(pagesAfter, pagesBefore) << "the blocks found room in the grid";
            PageLayoutOkUnchanged();
            EXPECT_EQ(Pages(doc), pagesAfter);
            doc.SetModifiedFlag(false);
            app->ActiveProjectWindow()->close();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_GT(nMoved, 0) << "some switch moved blocks";
}
