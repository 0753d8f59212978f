// The view widget's context menu and the dialogs of its commands, offscreen:
// the popup shown after a right click with its drawn items, page layout at a
// zoom, the colour dialog and centring on a block.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "toolkit/hcolordialog.h"
#include "view/dorvaview.h"
#include "view/pagelayoutdlg.h"
#include "viewtestsupport.h"

namespace {

class ViewMenusTest : public ::testing::Test {
protected:
    ViewMenusTest() {
        TestApplication();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        a = AddBlock(doc, 300, {100, 100});
        b = AddBlock(doc, 300, {300, 100});
        view = std::make_unique<CDorvaView>(doc);
        view->resize(400, 300);
        view->SetUiServices(&ui);
        view->show();
        view->m_pfnCommandIcon = [](int) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::red);
            return QIcon(pixmap);
        };
        view->m_pfnContextMenu = [this](QMenu& menu, QPoint ptGlobal) -> QAction* {
            shown.clear();
            for (QAction* pAction : menu.actions())
                shown.push_back({pAction->text(), pAction->isEnabled(), !pAction->icon().isNull()});
            ptShown = ptGlobal;
            for (QAction* pAction : menu.actions())
                if (pAction->data().toInt() == nChoose) return pAction;
            return nullptr;
        };
    }
    // A right click at a document point (zoom 1, no scroll).
    void RightClick(QPoint pt) {
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, pt);
        QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, pt);
    }

    struct Shown {
        QString strText;
        bool bEnabled;
        bool bIcon;
    };
    ScriptedUiServices ui;
    CDorvaDoc doc{nullptr};
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    std::unique_ptr<CDorvaView> view;
    std::vector<Shown> shown;
    QPoint ptShown;
    int nChoose = 0;
};

TEST_F(ViewMenusTest, RightClickOnAnEmptySpotOffersSelectionPasteAndSelectAll) {
    nChoose = cmd::EditSelectAll;
    RightClick({600, 500});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].strText, "Selection\tEscape");
    EXPECT_TRUE(shown[0].bEnabled);
    EXPECT_EQ(shown[1].strText, "Paste          Ctrl+V");
    EXPECT_TRUE(shown[1].bIcon);
    EXPECT_EQ(shown[2].strText, "Select &All\tCtrl+A");
    EXPECT_FALSE(shown[2].bIcon);
    EXPECT_EQ(ptShown, view->viewport()->mapToGlobal(QPoint(600, 500)));
    // Select All was chosen.
    EXPECT_EQ(view->Editor().SelectedBlocks().size(), 2u);
}

TEST_F(ViewMenusTest, RightClickOnOneOfSeveralSelectedBlocksOffersTheEditItems) {
    view->Editor().SelectBlock(*a);
    view->Editor().SelectBlock(*b);
    RightClick({110, 120});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].strText, "Cut             Ctrl+X");
    EXPECT_EQ(shown[2].strText, "Delete         Delete");
    EXPECT_TRUE(shown[2].bIcon);
    EXPECT_TRUE(shown[2].bEnabled);
    // Without a rule of its owner a command is not offered.
    bool bCopyEnabled = false;
    bool bChecked = false;
    const bool bCopyKnown = view->OnUpdateCommand(cmd::EditCopy, bCopyEnabled, bChecked);
    EXPECT_EQ(shown[1].bEnabled, bCopyKnown && bCopyEnabled);
    // While the document simulates the drawn items are grey.
    doc.m_bSimulating = 1;
    RightClick({110, 120});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(shown[2].bEnabled);
}

TEST_F(ViewMenusTest, PageLayoutAtHalfZoomScrollsOverHalfTheNewBase) {
    view->ZoomTo(0.5f);
    view->m_pfnRunPageLayoutDlg = [](CPageLayoutDlg& dialog) {
        dialog.AcrossEdit()->setText(QStringLiteral("2"));
        dialog.OnOK();
        return dialog.result() == QDialog::Accepted;
    };
    ASSERT_TRUE(view->OnCommand(cmd::PageLayout));
    EXPECT_EQ(doc.m_rcExtent.right, 2000);
    EXPECT_EQ(view->Extent(), QSize(1000, 400));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ViewMenusTest, WireColourComesFromTheCaptionedColourDialog) {
    view->m_pfnRunColorDlg = [](CHColorDialog& dialog) {
        EXPECT_EQ(dialog.Caption(), "Set the linked line color");
        dialog.setCurrentColor(QColor(0, 128, 255));
        dialog.accept();
        return true;
    };
    ASSERT_TRUE(view->OnCommand(cmd::WireColor));
    EXPECT_EQ(view->Editor().m_crWire, QColor(0, 128, 255));
}

TEST_F(ViewMenusTest, CenterOnBlockScrollsTheBlockToTheMiddle) {
    a->m_ptPos = {800, 600};
    view->Editor().DeselectAll();
    view->EditOps()->CenterOnBlock(a->m_nNumber);
    const QSize client = view->viewport()->size();
    EXPECT_EQ(view->ScrollPosition(),
              QPoint(std::min(800 - client.width() / 2, view->horizontalScrollBar()->maximum()),
                     std::min(600 - client.height() / 2, view->verticalScrollBar()->maximum())));
    EXPECT_TRUE(a->m_bSelected);
}

}  // namespace
