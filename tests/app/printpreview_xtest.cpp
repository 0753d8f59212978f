// The print preview as a user meets it: Print Preview of a wired diagram,
// its options confirmed with a click on OK, opens the preview at the size
// the window manager gives it and at its fit-to-page zoom, and every wire
// and block frame side shows on the screen there and after a click on Zoom
// out, in both languages.
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/printsetupdlg.h"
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

    // The preview's tool button of the action.
    static QToolButton* Button(QPrintPreviewDialog& preview, const char* pszAction) {
        const QString strText = QCoreApplication::translate("QPrintPreviewDialog", pszAction);
        for (QToolButton* pButton : preview.findChildren<QToolButton*>())
            if (pButton->defaultAction() && pButton->defaultAction()->text() == strText) return pButton;
        return nullptr;
    }
};

TEST_P(PrintPreview, ShowsEveryLineAtItsOpeningZoomAndZoomedOut) {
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

    bool bChecked = false;
    QTimer::singleShot(0, [&] {
        CPrintSetupDlg* pSetup = ShownModal<CPrintSetupDlg>();
        ASSERT_NE(pSetup, nullptr) << "Print Preview shows the Print Setup dialog";
        ASSERT_TRUE(ClickByX(*pSetup->OkButton(), pSetup->OkButton()->rect().center()));
        // The preview runs once the Print Setup dialog has returned.
        QTimer::singleShot(0, [&] {
            QPrintPreviewDialog* pPreview = ShownModal<QPrintPreviewDialog>();
            ASSERT_NE(pPreview, nullptr) << "OK opens the preview";
            auto* pWidget = pPreview->findChild<QPrintPreviewWidget*>();
            const auto expectEveryLine = [&](const std::string& strWhere) {
                EXPECT_GT(ExpectEveryLineInThePreview(*pPreview, OnScreen(*pWidget), pView->CapBitmap().Image(),
                                                      QSize(1, 1), kPageMargins, WiresAndFrames(doc, Qt::black),
                                                      strWhere),
                          0)
                    << "the page is not shown " << strWhere;
            };
            expectEveryLine("as the preview opens at " + std::to_string(pWidget->zoomFactor()));
            QToolButton* pZoomOut = Button(*pPreview, "Zoom out");
            ASSERT_NE(pZoomOut, nullptr);
            const double dOpened = pWidget->zoomFactor();
            ASSERT_TRUE(ClickByX(*pZoomOut, pZoomOut->rect().center()));
            Settle();
            EXPECT_LT(pWidget->zoomFactor(), dOpened);
            expectEveryLine("zoomed out to " + std::to_string(pWidget->zoomFactor()));
            bChecked = true;
            pPreview->reject();
        });
    });
    Frame()->OnCommand(cmd::FilePrintPreview);
    Settle();
    EXPECT_TRUE(bChecked);
    doc.SetModifiedFlag(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintPreview, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace
