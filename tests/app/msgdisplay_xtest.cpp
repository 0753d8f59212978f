// The message display as a user meets it in simulation: a click on an input
// turns a message text on, and the "Message texts" window opens by itself
// showing its page whole, the four lines of twelve characters, the tabs and
// the Details button; when the user sizes the window, the page and its grid
// follow, and the fields placed in the text's editor page lie over their
// cells. A double click on a field opens its parameter popup, whose value
// and arrows stay usable inside the window whatever its size.
#include <X11/keysym.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <span>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtdisplay.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "messagetext/parameditpopup.h"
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

    // The project of SimulateInputToMessageText simulating, with its text
    // turned on by a click on the input; the display it opens, decorated.
    CAllDisplayMsgTxts* OpenTheDisplay(std::function<void(CDorvaView&, CDorvaDoc&)> pfnEdit) {
        CSimWindow* pSim = SimulateInputToMessageText(std::move(pfnEdit));
        if (!pSim) {
            ADD_FAILURE() << "the project does not simulate";
            return nullptr;
        }
        auto* pSlot = ActiveView().findChild<CMsgTxtsDisplaySlot*>();
        if (!pSlot) {
            ADD_FAILURE() << "the view has no message display";
            return nullptr;
        }
        return TurnTheTextOn(*pSim, *pSlot);
    }
    CDorvaView& ActiveView() const {
        return *static_cast<CDorvaView*>(editor->App().ActiveProjectWindow()->ViewWidget());
    }

    // A click on the input's button turns the message text on; the display it opens, decorated.
    CAllDisplayMsgTxts* TurnTheTextOn(CSimWindow& sim, CMsgTxtsDisplaySlot& slot) {
        CDorvaView& view = ActiveView();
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
        if (!WaitFor([&] { return Framed(*pSheet); })) {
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
    // The counter's count at the start of line 4 and its on threshold on line 1.
    static constexpr Placement kPlacements[] = {{4, 1, 0}, {1, 5, 1}};
    // The on threshold from column 10 on: its six characters run past the
    // display's twelfth column, as a line of the newer series does.
    static constexpr Placement kPastTheTwelfth[] = {{2, 10, 1}};

    // The user opens the message text's block properties, chooses the
    // counter, and for each placement clicks the cell and double-clicks the
    // parameter; then OK. The editor page lays the fields over its own cells.
    static void PlaceCounterFields(CDorvaView& view, CDorvaDoc& doc) { PlaceFields(view, doc, kPlacements); }
    static void PlaceFieldPastTheTwelfth(CDorvaView& view, CDorvaDoc& doc) {
        PlaceFields(view, doc, kPastTheTwelfth);
    }
    static void PlaceFields(CDorvaView& view, CDorvaDoc& doc, std::span<const Placement> placements) {
        auto* pProps = view.findChild<CBlockPropertiesUi*>();
        ASSERT_NE(pProps, nullptr);
        bool bPlaced = false;
        QTimer::singleShot(0, [&bPlaced, placements] {
            auto* pSheet = qobject_cast<CAllPropertySheet*>(QApplication::activeModalWidget());
            if (!pSheet) return;
            bPlaced = WaitFor([&] { return ShownOnScreen(*pSheet); }) && PlaceInPage(*pSheet, placements);
            if (bPlaced)
                QTest::mouseClick(pSheet->Button(SheetButton::kOk), Qt::LeftButton);
            else
                pSheet->reject();
        });
        pProps->OpenBlockSheet(*FirstOfType(doc, kMessageTextType));
        ASSERT_TRUE(bPlaced) << "the editor page did not place the fields";
    }
    static bool PlaceInPage(CAllPropertySheet& sheet, std::span<const Placement> placements) {
        auto* pPage = dynamic_cast<CMsgTextPage*>(sheet.TypePageWidget());
        if (!pPage) return false;
        CGridCtrl& grid = *pPage->Grid();
        EXPECT_EQ(grid.GetColumnCount(), CBlockMSGTEXT::kGridColumns) << "the page of the newer series";
        QListWidget* pBlocks = pPage->ListBox(MsgTextControl::kBlockList);
        QListWidget* pParameters = pPage->ListBox(MsgTextControl::kParameterList);
        if (pBlocks->count() != 1) return false;
        QTest::mouseClick(pBlocks->viewport(), Qt::LeftButton, {},
                          pBlocks->visualItemRect(pBlocks->item(0)).center());
        for (const Placement& at : placements) {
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

    // The user's double click on a point of the page's grid opens the
    // parameter popup; the popup once it shows.
    static CParamEditPopup* OpenPopup(CMsgTxtDisplay& page, QPoint pt) {
        XTestMouse mouse(X11Connection());
        if (!mouse.DoubleClick(*page.Grid().viewport(), pt) ||
            !WaitFor([&] { return page.ParamEditor() && ShownOnScreen(*page.ParamEditor()); }))
            return nullptr;
        Settle();
        return page.ParamEditor();
    }

    // The popup of a counter value lies at rcPopup inside the grid's window,
    // cut into cells of the field's characters: its value edit spans all
    // cells but the last, its arrows fill the last, both shown and inside
    // the popup; the value has the focus.
    static void ExpectValueAndArrows(CMsgTxtDisplay& page, const CParamEditPopup& popup, QRect rcPopup) {
        const QRect rc = popup.geometry();
        EXPECT_EQ(rc, rcPopup) << "the popup lies at " << rc.x() << "," << rc.y() << " " << rc.width() << "x"
                               << rc.height() << ", not at " << rcPopup.x() << "," << rcPopup.y() << " "
                               << rcPopup.width() << "x" << rcPopup.height();
        EXPECT_TRUE(page.Grid().viewport()->rect().contains(rc)) << "the popup runs out of the display";
        QWidget* pValue = popup.Control(ParamEditId::kFirstEdit);
        QWidget* pArrows = popup.Control(ParamEditId::kFirstSpin);
        ASSERT_TRUE(pValue && pArrows);
        const int nCells = popup.Field()->m_nWidth;
        const int nCell = rc.width() / nCells;
        const QRect rcLast((nCells - 1) * nCell, 0, nCell, rc.height());
        const QRect rcArrows = pArrows->geometry();
        const QRect rcValue = pValue->geometry();
        EXPECT_EQ(rcArrows, rcLast) << "the arrows lie at " << rcArrows.x() << "," << rcArrows.y() << " "
                                    << rcArrows.width() << "x" << rcArrows.height() << " in a popup of "
                                    << rc.width() << "x" << rc.height();
        EXPECT_TRUE(rcValue.left() == 0 && rcValue.right() + 1 == rcLast.left() &&
                    popup.rect().contains(rcValue))
            << "the value lies at " << rcValue.x() << "," << rcValue.y() << " " << rcValue.width() << "x"
            << rcValue.height() << " in a popup of " << rc.width() << "x" << rc.height();
        EXPECT_TRUE(ShownOnScreen(*pValue) && ShownOnScreen(*pArrows))
            << "the value or the arrows are hidden";
        EXPECT_EQ(popup.window()->focusWidget(), pValue) << "the value lost the focus";
    }

    // A digit key typed on the keyboard; the text of the popup's value then.
    static QString TypeDigit(const CParamEditPopup& popup, xcb_keysym_t digit) {
        auto* pValue = qobject_cast<QLineEdit*>(popup.Control(ParamEditId::kFirstEdit));
        if (!pValue) return {};
        const QString strBefore = pValue->text();
        KeyByX(digit);
        EXPECT_TRUE(WaitFor([&] { return pValue->text() != strBefore; }))
            << "the digit did not reach the value";
        return pValue->text();
    }

    // Enter applies the value and closes the popup: the counter's on threshold is the value typed.
    static void EnterReachesTheCounter(CMsgTxtDisplay& page, const CBlockObj& counter,
                                       const QString& strTyped) {
        KeyByX(XK_Return);
        EXPECT_TRUE(WaitFor([&] { return !page.Grid().IsParamEditorOpen(); })) << "Enter left the popup open";
        EXPECT_EQ(counter.m_nPar9, strTyped.toInt()) << "the value typed is " << qPrintable(strTyped);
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
    CDorvaView* pView = &ActiveView();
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
    CDorvaView* pView = &ActiveView();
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

// A popup open while the user sizes the display, smaller and then larger: it
// stays over its field, with its value and arrows laid out again over the
// field's cells, keeping the digit typed before and the focus; a digit typed
// after and Enter put the value into the block.
TEST_F(MessageDisplayX, PopupLaysOutItsControlsAgainAfterEachResize) {
    CAllDisplayMsgTxts* pSheet = OpenTheDisplay(PlaceCounterFields);
    ASSERT_NE(pSheet, nullptr) << "the message display did not open";
    CDorvaView* pView = &ActiveView();
    CMsgTxtDisplay& page = *pSheet->Page(0);
    const CWidget& threshold = *page.Grid().LineWidgets()[0].at(0);
    CParamEditPopup* pPopup = OpenPopup(page, CellsOf(page.Grid(), threshold).ToQRect().center());
    ASSERT_NE(pPopup, nullptr) << "no parameter popup";
    ExpectValueAndArrows(page, *pPopup, CellsOf(page.Grid(), threshold).ToQRect());
    const QString strTyped = TypeDigit(*pPopup, XK_4);

    for (const QSize change : {QSize(-60, -40), QSize(160, 90)}) {
        const QSize pageBefore = page.size();
        SizeByWindowManager(*pSheet, pSheet->size() + change);
        ASSERT_TRUE(WaitFor([&] { return page.size() == pageBefore + change; }))
            << "the page is " << page.width() << "x" << page.height();
        Settle();
        ASSERT_EQ(page.ParamEditor(), pPopup) << "the resize closed the popup";
        ExpectValueAndArrows(page, *pPopup, CellsOf(page.Grid(), threshold).ToQRect());
        EXPECT_EQ(qobject_cast<QLineEdit*>(pPopup->Control(ParamEditId::kFirstEdit))->text(), strTyped)
            << "the resize lost what was typed";
    }
    EnterReachesTheCounter(page, *FirstOfType(pView->Document(), kCounterType), TypeDigit(*pPopup, XK_7));
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

// A field whose characters run past the display's twelfth column, out of the
// window: a double click on its shown part opens its popup inside the
// window, as large as the field, beside the window's right edge and over
// the field's shown cells, with the value and arrows laid out in it; a digit
// typed and Enter put the value into the block.
TEST_F(MessageDisplayX, PopupOfAFieldPastTheTwelfthColumnLiesInsideTheDisplay) {
    CAllDisplayMsgTxts* pSheet = OpenTheDisplay(PlaceFieldPastTheTwelfth);
    ASSERT_NE(pSheet, nullptr) << "the message display did not open";
    CDorvaView* pView = &ActiveView();
    CMsgTxtDisplay& page = *pSheet->Page(0);
    CGridCtrl& grid = page.Grid();
    const Placement at = kPastTheTwelfth[0];
    const CWidget& threshold = *grid.LineWidgets()[size_t(at.nLine - 1)].at(0);
    const QRect rcWindow = grid.viewport()->rect();
    const QRect rcField = threshold.m_rect.ToQRect();
    ASSERT_GT(rcField.right(), rcWindow.right()) << "the field ends inside the window";
    GridRect first, last;
    ASSERT_TRUE(grid.CellRect(at.nLine, at.nColumn, first) &&
                grid.CellRect(at.nLine, CMsgTxtDisplay::kColumns - 1, last));
    const QRect rcShown(QPoint(first.left, first.top), QPoint(last.right, last.bottom));

    CParamEditPopup* pPopup = OpenPopup(page, rcShown.center());
    ASSERT_NE(pPopup, nullptr) << "no parameter popup";
    const QRect rcPopup(rcWindow.right() + 1 - rcField.width(), rcField.top(), rcField.width(),
                        rcField.height());
    ASSERT_TRUE(rcPopup.contains(rcShown));
    ExpectValueAndArrows(page, *pPopup, rcPopup);
    EnterReachesTheCounter(page, *FirstOfType(pView->Document(), kCounterType), TypeDigit(*pPopup, XK_7));
    Frame()->OnCommand(cmd::Simulation);
    Settle();
}

}  // namespace
