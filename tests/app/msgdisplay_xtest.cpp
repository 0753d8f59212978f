// The message display as a user meets it in simulation: a click on an input
// turns a message text on, and the "Message texts" window opens by itself
// showing its page whole, the four lines of twelve characters, the tabs and
// the Details button; when the user sizes the window, the page and its grid
// follow.
#include <QPushButton>
#include <QTabBar>

#include "grid/gridctrl.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtdisplay.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "simulation/simiopanel.h"
#include "simulationxfixture.h"
#include "toolkit/iconbutton.h"

namespace {

constexpr int kInputType = 600;
constexpr int kMessageTextType = 810;

CBlockObj* FirstOfType(const CDorvaDoc& doc, int nType) {
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nType == nType) return pObj.get();
    return nullptr;
}

class MessageDisplayX : public SimulationX {
protected:
    // A project with an input wired to the En input of a message text, simulating.
    CSimWindow* SimulateInputToMessageText() {
        m_pfnConnect = [](CDorvaView& view, CDorvaDoc& doc) {
            const auto pinCentre = [&doc](const CBlockObj* pBlock, int nPin) {
                DiagramRect rc;
                EXPECT_TRUE(doc.GetObjectPinRect(rc, pBlock, nPin));
                return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            };
            // A press on the input's output and a release on the message text's En.
            view.EditOps()->ConnectStep(pinCentre(FirstOfType(doc, kInputType), kFirstOutputSlot));
            view.EditOps()->ConnectStep(pinCentre(FirstOfType(doc, kMessageTextType), 0));
            EXPECT_EQ(doc.m_listLines.size(), 1u) << "the input is wired to the message text";
        };
        Start();
        return Simulate({kInputType, kMessageTextType});
    }

    // The cells of the page's grid that show the text lie inside the grid's
    // window, and the last one shows its colour on the screen.
    static void ExpectWholeGrid(CMsgTxtDisplay& page) {
        CGridCtrl& grid = page.Grid();
        const QRect rcArea = grid.viewport()->rect();
        ASSERT_EQ(grid.GetRowCount(), CMsgTxtDisplay::kRows);
        ASSERT_EQ(grid.GetColumnCount(), CMsgTxtDisplay::kColumns);
        for (const auto& [nRow, nColumn] : {std::pair{1, 1}, std::pair{4, 12}}) {
            GridRect rc;
            ASSERT_TRUE(grid.CellRect(nRow, nColumn, rc));
            const QRect rcCell(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom));
            EXPECT_TRUE(rcArea.contains(rcCell) && rcCell.width() > 8 && rcCell.height() > 8)
                << "cell " << nRow << "," << nColumn << " at " << rcCell.x() << "," << rcCell.y() << " "
                << rcCell.width() << "x" << rcCell.height() << " in " << rcArea.width() << "x"
                << rcArea.height();
        }
        // The cells spread over the whole window.
        EXPECT_EQ(grid.TotalColumnWidth(), rcArea.width());
        EXPECT_EQ(grid.TotalRowHeight(), rcArea.height());
        GridRect rcLast;
        grid.CellRect(4, 12, rcLast);
        const QPoint ptLast((rcLast.left + rcLast.right) / 2, (rcLast.top + rcLast.bottom) / 2);
        EXPECT_TRUE(WaitFor([&] {
            const QImage shown = OnScreen(*grid.viewport());
            return shown.rect().contains(ptLast) && shown.pixelColor(ptLast) == QColor(85, 157, 85);
        })) << "the last cell is not shown";
        // The Details button beside the grid, inside the page.
        const QRect rcDetails = page.DetailsButton().geometry();
        EXPECT_TRUE(page.rect().contains(rcDetails)) << "Details lies outside the page";
        EXPECT_FALSE(rcDetails.intersects(grid.geometry())) << "Details lies over the grid";
        EXPECT_TRUE(ShownOnScreen(page.DetailsButton()));
    }
};

TEST_F(MessageDisplayX, OpensShowingTheWholePageAndFollowsTheWindowsSize) {
    CSimWindow* pSim = SimulateInputToMessageText();
    ASSERT_NE(pSim, nullptr);
    CDorvaView* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    auto* pSlot = pView->findChild<CMsgTxtsDisplaySlot*>();
    ASSERT_NE(pSlot, nullptr);
    ASSERT_FALSE(pSlot->IsOpen());

    // A click on the input's button turns the message text on: the display opens.
    const CSimIoPanel::Control* pControl =
        pSim->InputBar()->ControlOf(*FirstOfType(pView->Document(), kInputType));
    ASSERT_TRUE(pControl && pControl->pButton);
    QTest::mouseClick(pControl->pButton, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return pSlot->Sheet() && ShownOnScreen(*pSlot->Sheet()); }))
        << "the message display did not open";
    CAllDisplayMsgTxts& sheet = *pSlot->Sheet();
    ASSERT_TRUE(WaitFor([&] { return sheet.frameGeometry().size() != sheet.size(); }))
        << "the window manager never decorated the display";
    Settle();
    ASSERT_EQ(sheet.PageCount(), 1);
    CMsgTxtDisplay& page = *sheet.Page(0);

    // The window opens at its page's size (give or take the tab frame's
    // rounding), with the tabs above the page.
    const QSize szTemplate = CMsgTxtDisplay::TemplateSize();
    EXPECT_TRUE(page.width() >= szTemplate.width() && page.height() >= szTemplate.height() &&
                page.width() <= szTemplate.width() + 4 && page.height() <= szTemplate.height() + 4)
        << "the page opens at " << page.width() << "x" << page.height() << ", its template is "
        << szTemplate.width() << "x" << szTemplate.height();
    EXPECT_TRUE(ShownOnScreen(*sheet.Tabs().tabBar()));
    ExpectWholeGrid(page);

    // Sized by the user, larger and smaller, the page and its grid follow.
    for (const QSize change : {QSize(160, 90), QSize(-60, -40)}) {
        const QSize pageBefore = page.size();
        const QSize gridBefore = page.Grid().size();
        const QSize wanted = sheet.size() + change;
        SizeByWindowManager(sheet, wanted);
        ASSERT_TRUE(WaitFor([&] { return page.size() == pageBefore + change; }))
            << "the page is " << page.width() << "x" << page.height() << " in a window of " << sheet.width()
            << "x" << sheet.height();
        Settle();
        EXPECT_EQ(page.Grid().size(), gridBefore + change);
        ExpectWholeGrid(page);
    }
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

}  // namespace
