// The print preview as a user meets it, in both languages: Print Preview of
// a wired diagram, its options confirmed with a click on OK, opens the
// preview at the size the window manager gives it and at its fit-to-page
// zoom, and every wire and block frame side shows on the screen there and
// after a click on Zoom out. A click on its Page setup brings the page
// setup dialog up over it, and the margins and orientation chosen there
// place the page.
#include <QAction>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/printsetupdlg.h"
#include "view/qtprintdialogs.h"
#include "view/shownpages.h"
#include "xeditorfixture.h"

namespace {

class PrintPreview : public XEditor, public ::testing::WithParamInterface<bool> {
protected:
    // The modal dialog of the type, once it is shown on the screen.
    template <class Dialog>
    static Dialog* ShownModal() {
        Dialog* pDialog = nullptr;
        WaitFor([&] {
            pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return pDialog && ShownOnScreen(*pDialog);
        });
        if (pDialog) Settle();
        return pDialog;
    }

    // Print Preview of the gate columns on one page in a new project, the
    // options confirmed with a click on OK; `inPreview` runs once the
    // preview is shown and closes it.
    void PreviewGateColumns(const std::function<void(QPrintPreviewDialog&, CDorvaView&)>& inPreview) {
        if (GetParam()) ChooseChinese();
        Start();
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
        ASSERT_NE(pWindow, nullptr);
        auto* pView = static_cast<CDorvaView*>(pWindow->ViewWidget());
        CDorvaDoc& doc = pWindow->Document();
        ShareIntoPages(doc, QSize(1, 1));
        PlaceGateColumns(doc, *pView->EditOps());
        pView->UpdateScrollSizes();

        bool bShown = false;
        QTimer::singleShot(0, [&] {
            CPrintSetupDlg* pSetup = ShownModal<CPrintSetupDlg>();
            ASSERT_NE(pSetup, nullptr) << "Print Preview shows the Print Setup dialog";
            ASSERT_TRUE(ClickByX(*pSetup->OkButton(), pSetup->OkButton()->rect().center()));
            // The preview runs once the Print Setup dialog has returned.
            QTimer::singleShot(0, [&] {
                QPrintPreviewDialog* pPreview = ShownModal<QPrintPreviewDialog>();
                ASSERT_NE(pPreview, nullptr) << "OK opens the preview";
                bShown = true;
                inPreview(*pPreview, *pView);
                pPreview->reject();
            });
        });
        Frame()->OnCommand(cmd::FilePrintPreview);
        Settle();
        EXPECT_TRUE(bShown);
        doc.SetModifiedFlag(false);
    }

    // Every line shows where the margins place the page's tile, in the
    // preview's view as the screen shows it; the pages looked at.
    static int ExpectEveryLineShown(QPrintPreviewDialog& preview, CDorvaView& view,
                                    const PageMargins& margins, const std::string& strWhere) {
        return ExpectEveryLineInThePreview(preview, OnScreen(*preview.findChild<QPrintPreviewWidget*>()),
                                           view.CapBitmap().Image(), QSize(1, 1), margins,
                                           WiresAndFrames(view.Document(), Qt::black), strWhere);
    }
};

TEST_P(PrintPreview, ShowsEveryLineAtItsOpeningZoomAndZoomedOut) {
    PreviewGateColumns([](QPrintPreviewDialog& preview, CDorvaView& view) {
        auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
        EXPECT_GT(ExpectEveryLineShown(preview, view, kPageMargins, "as the preview opens"), 0)
            << "the page is not shown as the preview opens at " << pWidget->zoomFactor();
        QToolButton* pZoomOut = PreviewButton(preview, "Zoom out");
        ASSERT_NE(pZoomOut, nullptr);
        const double dOpened = pWidget->zoomFactor();
        ASSERT_TRUE(ClickByX(*pZoomOut, pZoomOut->rect().center()));
        Settle();
        EXPECT_LT(pWidget->zoomFactor(), dOpened);
        EXPECT_GT(ExpectEveryLineShown(preview, view, kPageMargins, "zoomed out"), 0)
            << "the page is not shown zoomed out to " << pWidget->zoomFactor();
    });
}

// The preview's Page setup button is the program's page setup: its dialog
// comes up over the preview, the margins chosen there go into the document
// and move the page's picture at once, and the page turns to the orientation
// chosen there, as do the preview's orientation buttons.
TEST_P(PrintPreview, PageSetupButtonPlacesThePageByTheMarginsChosen) {
    PreviewGateColumns([](QPrintPreviewDialog& preview, CDorvaView& view) {
        QToolButton* pPageSetup = PreviewButton(preview, "Page setup");
        ASSERT_NE(pPageSetup, nullptr);
        const PageMargins chosen{20000, 0, 0, 0};
        // Answered from inside the dialog's own loop, once it is on the screen.
        const auto answer = [&chosen](QPageSetupDialog& dialog) {
            QPushButton* pOk = FillPageSetupMargins(dialog, chosen);
            auto* pPortrait = dialog.findChild<QRadioButton*>(QStringLiteral("portrait"));
            if (!pOk || !pPortrait) return false;
            pPortrait->click();
            // Reaches the dialog only when the dialog is on top of the preview.
            return ClickByX(*pOk, pOk->rect().center()) && WaitFor([&] { return !dialog.isVisible(); });
        };
        bool bAnswered = false;
        QTimer watch;
        AnswerOnScreen<QPageSetupDialog>(watch, bAnswered, answer);
        ASSERT_TRUE(ClickByX(*pPageSetup, pPageSetup->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return !watch.isActive(); })) << "Page setup shows no page setup dialog";
        ASSERT_TRUE(bAnswered) << "the page setup dialog could not be answered by a click on OK";
        Settle();
        const CDorvaDoc& doc = view.Document();
        EXPECT_EQ(std::vector<int>(doc.m_nPageLayout.begin() + 2, doc.m_nPageLayout.end()),
                  (std::vector<int>{20000, 0, 0, 0, 20000, 0, 0, 0}))
            << "the document's margins";
        // The page turned to portrait, and the orientation buttons say so.
        EXPECT_EQ(preview.printer()->pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_TRUE(PreviewButton(preview, "Portrait")->isChecked());
        EXPECT_FALSE(PreviewButton(preview, "Landscape")->isChecked());
        EXPECT_GT(ExpectEveryLineShown(preview, view, chosen, "after the page setup"), 0)
            << "the page is not shown after the page setup";
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintPreview, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
