// The exit dialog ("Close All") as a user meets it: closing the main window
// with modified projects shows it for real, and every project's Save box
// is drawn whole, so that the user can see what OK will save or discard.
#include <QCheckBox>
#include <QTimer>

#include "app/closealldlg.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "toolkit/xlistctrl.h"
#include "xeditorfixture.h"

namespace {

// Where a side of a box shows on screen: most of its two-pixel band differs
// from the background around the box.
bool SideDrawn(const QImage& image, const QPoint& ptFrom, const QPoint& step, const QPoint& inward,
               int nLength, QRgb background) {
    int nDrawn = 0;
    for (int i = 0; i < nLength; ++i) {
        const QPoint pt = ptFrom + step * i;
        if (image.pixel(pt) != background || image.pixel(pt + inward) != background) ++nDrawn;
    }
    return nDrawn * 10 >= nLength * 9;
}

class ExitDialog : public XEditor, public ::testing::WithParamInterface<bool> {
protected:
    // Two new projects, both modified.
    void OpenModifiedProjects() {
        for (int i = 0; i < 2; ++i) {
            Frame()->OnCommand(cmd::FileNew);
            Settle();
            ASSERT_NE(editor->App().ActiveProjectWindow(), nullptr);
            editor->App().ActiveProjectWindow()->Document().SetModifiedFlag(true);
        }
    }

    // Closes the main window as the user does and runs check on the exit
    // dialog once it is shown on the screen; the check ends the dialog.
    void CloseMainWindowAnd(const std::function<void(CCloseAllDlg&)>& check) {
        bool bShown = false;
        QTimer::singleShot(0, [&] {
            CCloseAllDlg* pDialog = nullptr;
            bShown = WaitFor([&] {
                pDialog = qobject_cast<CCloseAllDlg*>(QApplication::activeModalWidget());
                return pDialog && ShownOnScreen(*pDialog);
            });
            if (!bShown) return;
            Settle();
            check(*pDialog);
        });
        Frame()->close();
        EXPECT_TRUE(bShown) << "closing with modified projects shows the exit dialog";
    }

    // Each row's box lies inside its cell and the visible list, and all four of
    // its sides show against the cell's background.
    static void ExpectWholeBoxes(const CXListCtrl& list) {
        const QImage image = OnScreen(*list.viewport());
        const QRect rcVisible = list.viewport()->rect();
        for (int nRow = 0; nRow < list.GetItemCount(); ++nRow) {
            const QRect rcCell = list.CellRect(nRow, 0);
            const QRect rcBox = xlist::CheckBoxRect(rcCell, false);
            ASSERT_TRUE(rcCell.contains(rcBox)) << "row " << nRow;
            ASSERT_TRUE(rcVisible.contains(rcBox)) << "row " << nRow;
            // The edge starts one pixel right of the box.
            const QRect rcEdge = rcBox.adjusted(1, 0, 0, 0);
            const QRgb background = image.pixel(rcCell.left() + 1, rcBox.center().y());
            const int nSide = rcEdge.height() - 2;
            EXPECT_TRUE(SideDrawn(image, rcEdge.topLeft() + QPoint(1, 0), {1, 0}, {0, 1}, nSide, background))
                << "top of row " << nRow;
            EXPECT_TRUE(SideDrawn(image, rcEdge.topLeft() + QPoint(0, 1), {0, 1}, {1, 0}, nSide, background))
                << "left of row " << nRow;
            EXPECT_TRUE(
                SideDrawn(image, rcEdge.bottomLeft() + QPoint(1, 0), {1, 0}, {0, -1}, nSide, background))
                << "bottom of row " << nRow;
            EXPECT_TRUE(
                SideDrawn(image, rcEdge.topRight() + QPoint(0, 1), {0, 1}, {-1, 0}, nSide, background))
                << "right of row " << nRow;
            // A ticked box shows its mark, an unticked one none.
            const bool bTicked = list.GetCellData(nRow, 0)->nCheckedState == 1;
            for (const QPoint& pt : xlist::CheckMarkStrokeTops(rcBox))
                EXPECT_EQ(image.pixel(pt + QPoint(0, 1)) == qRgb(0, 0, 0), bTicked) << "row " << nRow;
        }
    }
};

TEST_P(ExitDialog, EverySaveBoxIsDrawnWhole) {
    if (GetParam()) ChooseChinese();
    Start();
    OpenModifiedProjects();
    CloseMainWindowAnd([&](CCloseAllDlg& dialog) {
        ASSERT_EQ(dialog.List()->GetItemCount(), 2);
        ExpectWholeBoxes(*dialog.List());
        // Ticked by "Select all documents to save", the boxes stay whole and show their marks.
        QTest::mouseClick(dialog.SelectAllBox(), Qt::LeftButton, {},
                          QPoint(5, dialog.SelectAllBox()->height() / 2));
        Settle();
        ExpectWholeBoxes(*dialog.List());
        dialog.reject();
    });
    Settle();
    // Cancel keeps the program and both projects.
    EXPECT_TRUE(Frame()->isVisible());
    ASSERT_EQ(editor->App().ProjectWindows().size(), 2u);
    for (CProjectWindow* pWindow : editor->App().ProjectWindows()) {
        EXPECT_TRUE(pWindow->Document().IsModified());
        pWindow->Document().SetModifiedFlag(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitDialog, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
