// The series switch as a user meets it: in an older-series project with an
// up/down counter and a yearly timer at the bottom of the drawing area, a
// click on the series pane of the status bar opens the Properties sheet on
// its Hardware page; a click on the Cirra series' version item and on OK
// switch the project to the newer series, whose legends draw more lines.
// Every legend then lies whole inside the drawing area, and Page Layout
// (its toolbar button and Enter, the counts unchanged) keeps the grid.
#include <X11/keysym.h>

#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

#include "app/propertiespropsh.h"
#include "app/selecthardware.h"
#include "model/blockfactory.h"
#include "model/shellservices.h"
#include "view/drawnink.h"
#include "view/moveroom.h"
#include "view/pagelayoutdlg.h"
#include "xprojectfixture.h"

namespace {

constexpr uint16_t kBrenn = 0x2188;
constexpr uint16_t kCirra = 0x5188;
constexpr int kCirraSeriesItem = 4;

class XSeriesSwitch : public XProjectEditor {
protected:
    void TearDown() override {
        XProjectEditor::TearDown();
        g_wHardwareType = kDefaultHardwareType;
    }

    // A block of the type at the bottom of the room the view's moves leave it.
    CBlockObj& AddAtTheBottom(int nType, int x) {
        std::unique_ptr<CBlockObj> p = pView->EditOps()->CreateBlockByType(nType);
        p->m_ptPos = QPoint(x, 100);
        const MoveRoom room = MoveRoom::OfBlock(*p, pDoc->m_rcExtent.Size(), pView->Editor().MakeContext());
        p->m_ptPos = p->m_ptOrigPos = QPoint(x, room.nBottom);
        return *pDoc->AddObject(std::move(p));
    }

    // A click on the series pane; on the sheet's Hardware page a click on
    // the version item of the Cirra series and one on OK.
    void SwitchToCirraByX() {
        QWidget* pPane = Frame()->SeriesText();
        ASSERT_NE(pPane, nullptr);
        bool bAnswered = false;
        QTimer watch;
        AnswerOnScreen<CPropertiesPropSh>(watch, bAnswered, [](CPropertiesPropSh& sheet) {
            if (sheet.Tabs()->currentIndex() != CPropertiesPropSh::kHardware) return false;
            QTreeWidget* pTree = sheet.Hardware().Tree();
            QTreeWidgetItem* pVersion = pTree->topLevelItem(kCirraSeriesItem / 2)->child(0);
            pTree->scrollToItem(pVersion);
            if (!ClickByX(*pTree->viewport(), pTree->visualItemRect(pVersion).center())) return false;
            if (!WaitFor([&] { return pTree->currentItem() == pVersion; })) return false;
            if (!WaitFor([&] { return sheet.OkButton()->isEnabled(); })) return false;
            if (!ClickByX(*sheet.OkButton(), sheet.OkButton()->rect().center())) return false;
            return WaitFor([&sheet] { return !sheet.isVisible(); });
        });
        ASSERT_TRUE(ClickByX(*pPane, pPane->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return !watch.isActive(); })) << "the pane shows no Properties sheet";
        ASSERT_TRUE(bAnswered) << "the series could not be chosen";
        Settle();
    }

    // Page Layout's toolbar button and Enter with the counts it shows.
    void PageLayoutUnchangedByX() {
        QAction* pAction = Frame()->Action(cmd::PageLayout);
        auto* pButton = qobject_cast<QToolButton*>(Frame()->ToolBar()->widgetForAction(pAction));
        ASSERT_NE(pButton, nullptr);
        bool bAnswered = false;
        QTimer watch;
        AnswerOnScreen<CPageLayoutDlg>(watch, bAnswered, [](CPageLayoutDlg& dialog) {
            KeyByX(XK_Return);
            return WaitFor([&dialog] { return !dialog.isVisible(); });
        });
        ASSERT_TRUE(ClickByX(*pButton, pButton->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return !watch.isActive(); })) << "the button shows no Page Layout dialog";
        ASSERT_TRUE(bAnswered);
        Settle();
    }
};

}  // namespace

TEST_F(XSeriesSwitch, CirraChosenAtThePaneKeepsTheNewLegendLinesInside) {
    ASSERT_NO_FATAL_FAILURE(NewProject());
    Frame()->m_pfnRunPropertiesSheet = nullptr;  // the sheet itself from here on
    pDoc->m_hardware.wHardwareType = kBrenn;
    g_wHardwareType = kBrenn;
    CBlockObj& counter = AddAtTheBottom(800, 200);
    counter.m_nPar7 = 25;
    CBlockObj& year = AddAtTheBottom(411, 400);
    const std::pair<int, int> pages(pDoc->m_nPageLayout[0], pDoc->m_nPageLayout[1]);
    ASSERT_EQ(PaintedInkOutside(*pDoc, pView->Editor().MakeContext()).nPixels, 0) << "inside before";
    pView->viewport()->update();
    Settle();

    ASSERT_NO_FATAL_FAILURE(SwitchToCirraByX());
    ASSERT_EQ(pDoc->HardwareType(), kCirra);
    const InkOutside ink = PaintedInkOutside(*pDoc, pView->Editor().MakeContext());
    EXPECT_EQ(ink.nPixels, 0) << ink.where << "; counter at " << PointText(counter.m_ptPos)
                              << ", yearly timer at " << PointText(year.m_ptPos) << " in an area "
                              << pDoc->m_rcExtent.Size().height() << " high";

    ASSERT_NO_FATAL_FAILURE(PageLayoutUnchangedByX());
    EXPECT_EQ(std::pair(pDoc->m_nPageLayout[0], pDoc->m_nPageLayout[1]), pages);
}
