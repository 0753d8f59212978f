// Pages of a diagram shown on fewer pixels than their tile of the print
// capture has: in the print preview at every zoom and in every view it
// offers, and on pages printed at low resolutions, every wire and every side
// of every block frame stays visible along its whole length (lighter at
// most). Pages whose tile is not shrunk print as the tile stretched smoothly.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "pdfprintservices.h"
#include "platform/commandids.h"
#include "shownpages.h"
#include "view/capbitmap.h"
#include "view/dorvaview.h"
#include "view/printcapture.h"
#include "view/printsetupdlg.h"
#include "wireddiagram.h"

namespace {

// The gate columns shared out among pages across x down (the parameter).
class ShrunkPagesTest : public testing::TestWithParam<QSize>, protected WiredDiagram {
protected:
    ShrunkPagesTest() {
        ShareIntoPages(doc, GetParam());
        PlaceGateColumns(doc, ops);
    }

    int LastPage() const { return GetParam().width() * GetParam().height(); }
};

TEST_P(ShrunkPagesTest, PrintedPagesKeepEveryLineAtEveryResolution) {
    CCapBitmap capture;
    const QImage picture = RenderPrintPicture(editor, kGateColumnsExtent);
    capture.Capture(picture, picture.rect());
    capture.m_nPagesAcross = GetParam().width();
    capture.m_nPagesDown = GetParam().height();
    int nShrunk = 0;
    for (const int nDpi : {72, 150, 300}) {
        // A4 landscape at the resolution.
        QImage paper(qRound(297 / 25.4 * nDpi), qRound(210 / 25.4 * nDpi), QImage::Format_RGB32);
        paper.setDotsPerMeterX(qRound(nDpi / 0.0254));
        paper.setDotsPerMeterY(qRound(nDpi / 0.0254));
        const QRect rcDest = CCapBitmap::DestinationRect(paper.size(), nDpi, nDpi, kPageMargins);
        for (int nPage = 1; nPage <= LastPage(); ++nPage) {
            paper.fill(Qt::white);
            {
                QPainter painter(&paper);
                capture.PrintPage(painter, nPage, LastPage(), picture.rect(), kPageMargins);
            }
            const ShownPage page{nPage,
                                 CCapBitmap::SourceTile(picture.rect(), GetParam().width(), GetParam().height(),
                                                        nPage, LastPage()),
                                 QRectF(rcDest), QSizeF(rcDest.size())};
            const std::string strWhere = "printed at " + std::to_string(nDpi) + " dpi";
            if (page.Shrink() > 1) {
                ++nShrunk;
                ExpectEveryLineOnThePage(paper, page, WiresAndFrames(Qt::black),
                                         [](QPointF pt) { return std::optional(pt); }, strWhere);
                continue;
            }
            // Not shrunk: the tile stretched smoothly, as it always printed.
            QImage stretched(paper.size(), QImage::Format_RGB32);
            stretched.fill(Qt::white);
            {
                QPainter painter(&stretched);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(rcDest, picture, page.rcTile);
            }
            EXPECT_EQ(paper, stretched) << "page " << nPage << " " << strWhere;
        }
    }
    EXPECT_GT(nShrunk, 0) << "no page was printed shrunk";
}

// The preview's zoom operations, each applied to the open preview.
struct ZoomStep {
    std::string strName;
    std::function<void(QPrintPreviewDialog&)> apply;
};

// Every step of the zoom box (typed in and entered), zooming out and in,
// fitting the width and the page, then the facing pages and all pages.
std::vector<ZoomStep> PreviewZoomSteps(QPrintPreviewDialog& preview) {
    std::vector<ZoomStep> steps;
    auto* pZoomBox = preview.findChild<QComboBox*>();
    for (int i = 0; pZoomBox && i < pZoomBox->count(); ++i)
        steps.push_back({"zoom box " + pZoomBox->itemText(i).toStdString(), [pZoomBox, i](QPrintPreviewDialog&) {
                             pZoomBox->lineEdit()->selectAll();
                             QTest::keyClicks(pZoomBox->lineEdit(), pZoomBox->itemText(i));
                             QTest::keyClick(pZoomBox->lineEdit(), Qt::Key_Return);
                         }});
    steps.push_back({"fit page, zoom out", [](QPrintPreviewDialog& d) {
                         ClickPreviewButton(d, "Fit page");
                         ClickPreviewButton(d, "Zoom out");
                     }});
    steps.push_back({"fit page, zoom in", [](QPrintPreviewDialog& d) {
                         ClickPreviewButton(d, "Fit page");
                         ClickPreviewButton(d, "Zoom in");
                     }});
    steps.push_back({"fit width", [](QPrintPreviewDialog& d) { ClickPreviewButton(d, "Fit width"); }});
    steps.push_back({"fit page", [](QPrintPreviewDialog& d) { ClickPreviewButton(d, "Fit page"); }});
    steps.push_back({"facing pages", [](QPrintPreviewDialog& d) { ClickPreviewButton(d, "Show facing pages"); }});
    steps.push_back({"all pages", [](QPrintPreviewDialog& d) { ClickPreviewButton(d, "Show overview of all pages"); }});
    return steps;
}

TEST_P(ShrunkPagesTest, PreviewPagesKeepEveryLineAtEveryZoom) {
    QTemporaryDir dir;
    PdfPrintServices print(dir.filePath("preview.pdf"));
    CDorvaView view(doc);
    view.SetUiServices(&ui);
    view.SetPrintServices(&print);
    view.m_strCaptureFolder = dir.filePath("cache");
    view.m_pfnRunPrintSetup = [](CPrintSetupDlg& dialog) {
        dialog.OnOK();
        return true;
    };
    int nChecked = 0;
    view.m_pfnRunPrintPreview = [&](QPrintPreviewDialog& preview) {
        // Shown at the size it opens with, in place of its exec.
        preview.show();
        QApplication::processEvents();
        // The application's printer, at a PDF file's own resolution.
        EXPECT_EQ(preview.printer()->resolution(), 1200);
        auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
        for (const ZoomStep& step : PreviewZoomSteps(preview)) {
            step.apply(preview);
            QApplication::processEvents();
            nChecked += ExpectEveryLineInThePreview(preview, pWidget->grab().toImage(), view.CapBitmap().Image(),
                                                    GetParam(), kPageMargins, WiresAndFrames(Qt::black),
                                                    "in the preview at " + step.strName);
        }
    };
    ASSERT_TRUE(view.OnCommand(cmd::FilePrintPreview));
    EXPECT_GT(nChecked, 0);
}

INSTANTIATE_TEST_SUITE_P(PageLayouts, ShrunkPagesTest, testing::Values(QSize(1, 1), QSize(2, 1), QSize(2, 2)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
