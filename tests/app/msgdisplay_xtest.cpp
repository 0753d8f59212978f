// The message display as a user meets it in simulation: a click on an input
// turns a message text on, and the "Message texts" window opens by itself
// showing its page whole, the four lines of twelve characters, the tabs and
// the Details button; when the user sizes the window, the page and its grid
// follow, and the fields placed in the text's editor page lie over their
// cells.
#include <X11/keysym.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtdisplay.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "messagetext/storedfieldrects.h"
#include "model/widget.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/msgtextpage.h"
#include "simulation/simiopanel.h"
#include "simulationxfixture.h"
#include "toolkit/iconbutton.h"
#include "xtestmouse.h"

namespace {

constexpr int kInputType = 600;
constexpr int kMessageTextType = 810;
constexpr int kCounterType = 800;

CBlockObj* FirstOfType(const CDorvaDoc& doc, int nType) {
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nType == nType) return pObj.get();
    return nullptr;
}

class MessageDisplayX : public SimulationX {
protected:
    // A project with an input wired to the En input of a message text and an
    // up/down counter, simulating; pfnEdit edits the project before.
    CSimWindow* SimulateInputToMessageText(std::function<void(CDorvaView&, CDorvaDoc&)> pfnEdit = nullptr) {
        m_pfnConnect = [pfnEdit](CDorvaView& view, CDorvaDoc& doc) {
            const auto pinCentre = [&doc](const CBlockObj* pBlock, int nPin) {
                DiagramRect rc;
                EXPECT_TRUE(doc.GetObjectPinRect(rc, pBlock, nPin));
                return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            };
            // A press on the input's output and a release on the message text's En.
            view.EditOps()->ConnectStep(pinCentre(FirstOfType(doc, kInputType), kFirstOutputSlot));
            view.EditOps()->ConnectStep(pinCentre(FirstOfType(doc, kMessageTextType), 0));
            EXPECT_EQ(doc.m_listLines.size(), 1u) << "the input is wired to the message text";
            if (pfnEdit) pfnEdit(view, doc);
        };
        Start();
        return Simulate({kInputType, kMessageTextType, kCounterType});
    }

    // A click on the input's button turns the message text on; the display it opens, decorated.
    CAllDisplayMsgTxts* TurnTheTextOn(CSimWindow& sim, CMsgTxtsDisplaySlot& slot) {
        CDorvaView& view = *static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
        const CSimIoPanel::Control* pControl =
            sim.InputBar()->ControlOf(*FirstOfType(view.Document(), kInputType));
        if (!pControl || !pControl->pButton) {
            ADD_FAILURE() << "the Inputs panel has no button for the input";
            return nullptr;
        }
        QTest::mouseClick(pControl->pButton, Qt::LeftButton);
        if (!WaitFor([&] { return slot.Sheet() != nullptr; })) {
            ADD_FAILURE() << "the click left the input " << (pControl->pButton->isChecked() ? "on" : "off")
                          << " and made no display";
            return nullptr;
        }
        CAllDisplayMsgTxts* pSheet = slot.Sheet();
        if (!WaitFor([&] { return ShownOnScreen(*pSheet); })) {
            ADD_FAILURE() << "the display is not shown: visible " << pSheet->isVisible() << ", exposed "
                          << (pSheet->windowHandle() && pSheet->windowHandle()->isExposed());
            return nullptr;
        }
        if (!WaitFor([&] { return pSheet->frameGeometry().size() != pSheet->size(); })) {
            ADD_FAILURE() << "the window manager never decorated the display";
            return nullptr;
        }
        Settle();
        return pSheet;
    }

    // Where the user places the counter's values in the text's editor page:
    // line, column and the entry of the counter's parameter list.
    struct Placement {
        int nLine, nColumn, nEntry;
    };
    static constexpr Placement kPlacements[] = {{4, 1, 0}, {1, 5, 1}};

    // The user opens the message text's block properties, chooses the
    // counter, and for each placement clicks the cell and double-clicks the
    // parameter; then OK. The editor page lays the fields over its own cells.
    static void PlaceCounterFields(CDorvaView& view, CDorvaDoc& doc) {
        auto* pProps = view.findChild<CBlockPropertiesUi*>();
        ASSERT_NE(pProps, nullptr);
        bool bPlaced = false;
        QTimer::singleShot(0, [&bPlaced] {
            auto* pSheet = qobject_cast<CAllPropertySheet*>(QApplication::activeModalWidget());
            if (!pSheet) return;
            bPlaced = WaitFor([&] { return ShownOnScreen(*pSheet); }) && PlaceInPage(*pSheet);
            if (bPlaced)
                QTest::mouseClick(pSheet->Button(SheetButton::kOk), Qt::LeftButton);
            else
                pSheet->reject();
        });
        pProps->OpenBlockSheet(*FirstOfType(doc, kMessageTextType));
        ASSERT_TRUE(bPlaced) << "the editor page did not place the fields";
    }
    static bool PlaceInPage(CAllPropertySheet& sheet) {
        auto* pPage = dynamic_cast<CMsgTextPage*>(sheet.TypePageWidget());
        if (!pPage) return false;
        CGridCtrl& grid = *pPage->Grid();
        EXPECT_EQ(grid.GetColumnCount(), CBlockMSGTEXT::kGridColumns) << "the page of the newer series";
        QListWidget* pBlocks = pPage->ListBox(MsgTextControl::kBlockList);
        QListWidget* pParameters = pPage->ListBox(MsgTextControl::kParameterList);
        if (pBlocks->count() != 1) return false;
        QTest::mouseClick(pBlocks->viewport(), Qt::LeftButton, {},
                          pBlocks->visualItemRect(pBlocks->item(0)).center());
        for (const Placement& at : kPlacements) {
            GridRect rc;
            if (!grid.CellRect(at.nLine, at.nColumn, rc) || pParameters->count() <= at.nEntry) return false;
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
            const QPoint ptEntry = pParameters->visualItemRect(pParameters->item(at.nEntry)).center();
            QTest::mouseClick(pParameters->viewport(), Qt::LeftButton, {}, ptEntry);
            QTest::mouseDClick(pParameters->viewport(), Qt::LeftButton, {}, ptEntry);
        }
        return true;
    }

    // The pixels of the display's cells from (line, column) over the field's width.
    static DiagramRect CellsOf(CGridCtrl& grid, const CWidget& field) {
        GridRect first, last;
        EXPECT_TRUE(grid.CellRect(field.m_nLine, field.m_nColumn, first) &&
                    grid.CellRect(field.m_nLine, field.m_nColumn + field.m_nWidth - 1, last));
        return {first.left, first.top, last.right + 1, last.bottom + 1};
    }

    // Each field of the page lies over its cells and is drawn there; the
    // block keeps the rectangles its editor page gave its fields.
    static void ExpectFieldsOverTheirCells(CMsgTxtDisplay& page, const std::vector<DiagramRect>& stored,
                                           const CBlockMSGTEXT& text) {
        CGridCtrl& grid = page.Grid();
        size_t nFields = 0;
        for (const CGridCore::FieldList& list : grid.LineWidgets())
            for (const std::unique_ptr<CWidget>& pField : list) {
                ++nFields;
                const DiagramRect rc = pField->m_rect;
                const DiagramRect cells = CellsOf(grid, *pField);
                EXPECT_EQ(rc, cells) << "the field on line " << pField->m_nLine << " lies at " << rc.left
                                     << "," << rc.top << "-" << rc.right << "," << rc.bottom
                                     << ", its cells at " << cells.left << "," << cells.top << "-"
                                     << cells.right << "," << cells.bottom;
                // Its grey box fills the bottom right corner of its last cell on the screen.
                const QPoint ptCorner(cells.right - 4, cells.bottom - 4);
                EXPECT_TRUE(WaitFor([&] {
                    const QImage shown = OnScreen(*grid.viewport());
                    return shown.rect().contains(ptCorner) &&
                           shown.pixelColor(ptCorner) == QColor(128, 128, 128);
                })) << "the field on line "
                    << pField->m_nLine << " is not drawn over its cells";
            }
        EXPECT_EQ(nFields, std::size(kPlacements));
        EXPECT_EQ(StoredRects(text), stored) << "the display changed the block's rectangles";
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
    CAllDisplayMsgTxts* pSheet = TurnTheTextOn(*pSim, *pSlot);
    ASSERT_NE(pSheet, nullptr)
        << "the message display did not open, or the window manager never decorated it";
    CAllDisplayMsgTxts& sheet = *pSheet;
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

// The editor page placed the fields over its 24 narrower cells; the display
// shows them over its own 12 cells when it opens and after each resize, and
// a double click opens the parameter popup over the field's cells. The block
// keeps the rectangles its editor page gave.
TEST_F(MessageDisplayX, FieldsPlacedInTheEditorPageLieOverTheirCells) {
    CSimWindow* pSim = SimulateInputToMessageText(PlaceCounterFields);
    ASSERT_NE(pSim, nullptr);
    CDorvaView* pView = static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    const auto* pText = static_cast<const CBlockMSGTEXT*>(FirstOfType(pView->Document(), kMessageTextType));
    const std::vector<DiagramRect> stored = StoredRects(*pText);
    ASSERT_EQ(stored.size(), std::size(kPlacements));
    auto* pSlot = pView->findChild<CMsgTxtsDisplaySlot*>();
    ASSERT_NE(pSlot, nullptr);
    CAllDisplayMsgTxts* pSheet = TurnTheTextOn(*pSim, *pSlot);
    ASSERT_NE(pSheet, nullptr) << "the message display did not open";
    CMsgTxtDisplay& page = *pSheet->Page(0);
    ASSERT_TRUE(g_bShowFieldDetails) << "the fields show their grey boxes";
    CWidget& counter = *page.Grid().LineWidgets()[3].at(0);
    EXPECT_NE(stored.front(), CellsOf(page.Grid(), counter))
        << "the editor page's rectangle fits the display already";
    ExpectFieldsOverTheirCells(page, stored, *pText);

    for (const QSize change : {QSize(160, 90), QSize(-60, -40)}) {
        const QSize pageBefore = page.size();
        SizeByWindowManager(*pSheet, pSheet->size() + change);
        ASSERT_TRUE(WaitFor([&] { return page.size() == pageBefore + change; }));
        Settle();
        ExpectFieldsOverTheirCells(page, stored, *pText);
    }

    XTestMouse mouse(X11Connection());
    const DiagramRect cells = CellsOf(page.Grid(), counter);
    ASSERT_TRUE(mouse.DoubleClick(*page.Grid().viewport(), cells.ToQRect().center()));
    ASSERT_TRUE(WaitFor([&] { return page.ParamEditor() && ShownOnScreen(*page.ParamEditor()); }))
        << "no parameter popup";
    EXPECT_EQ(page.ParamEditor()->geometry(), cells.ToQRect()) << "the popup lies off the field's cells";
    KeyByX(XK_Escape);
    EXPECT_TRUE(WaitFor([&] { return !page.Grid().IsParamEditorOpen(); }));
    EXPECT_EQ(StoredRects(*pText), stored);
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

}  // namespace
