// Pages of a diagram shown on fewer pixels than their tile of the print
// capture has: in the print preview at every zoom it offers, and on pages
// printed at low resolutions, every wire and every side of every block frame
// stays visible along its whole length (lighter at most) wherever the tile
// is shrunk by no more than 8 times. Pages whose tile is not shrunk print
// as the tile stretched smoothly.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "linepixels.h"
#include "platform/commandids.h"
#include "view/capbitmap.h"
#include "view/dorvaview.h"
#include "view/printcapture.h"
#include "view/printsetupdlg.h"
#include "pdfprintservices.h"
#include "wireddiagram.h"

namespace {

// The drawing base, shared out among the pages of each layout.
constexpr QSize kExtent(2000, 1400);
// Page-setup margins, 5 mm on every side (thousandths of a millimetre).
constexpr int kMargin = 5000;
// The most a tile is shrunk where its lines must stay.
constexpr double kMostShrink = 8.0;
// The least a line's pixels come from the paper's white to its black.
constexpr double kLeastShade = 1.0 / 16;

// How far a pixel has come from the paper's white towards black, 0 to 1.
double Shade(QRgb rgb) { return (255 - std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)})) / 255.0; }

// A page as printed or previewed: where the capture's tile lies on it
// (device pixels of the page) and how many pixels the tile is shown on.
struct ShownPage {
    int nPage = 0;
    QRect rcTile;
    QRectF rcOnPage;
    QSizeF shownPixels;

    double Shrink() const {
        return std::max(rcTile.width() / shownPixels.width(), rcTile.height() / shownPixels.height());
    }
    // A point of the capture on the page.
    QPointF OnPage(QPointF pt) const {
        return rcOnPage.topLeft() + QPointF((pt.x() - rcTile.left()) * rcOnPage.width() / rcTile.width(),
                                            (pt.y() - rcTile.top()) * rcOnPage.height() / rcTile.height());
    }
};

class ShrunkPagesTest : public testing::TestWithParam<QSize>, protected WiredDiagram {
protected:
    ShrunkPagesTest() {
        const QSize grid = GetParam();
        doc.m_sizePage = QSize(kExtent.width() / grid.width(), kExtent.height() / grid.height());
        doc.m_rcExtent = {0, 0, kExtent.width(), kExtent.height()};
        doc.m_nPageLayout[0] = grid.width();
        doc.m_nPageLayout[1] = grid.height();
        for (int i = 2; i < 6; ++i) doc.m_nPageLayout[i] = kMargin;
        BuildDiagram();
    }

    // Columns of gates over the whole drawing base, each gate driving a gate
    // of the next column one row further down (the last row the first): the
    // wires bend at many heights, and every page holds some of them.
    void BuildDiagram() {
        constexpr int kColumns = 5;
        constexpr int kRows = 4;
        std::vector<std::vector<CBlockObj*>> gates(kColumns);
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                gates[c].push_back(Place(300, {160 + c * 390, 90 + r * 340 + c * 17}));
        for (int r = 0; r < kRows; ++r) Connect(Place(600, {40, 100 + r * 340}), gates[0][r], 0);
        for (int c = 0; c + 1 < kColumns; ++c)
            for (int r = 0; r < kRows; ++r) Connect(gates[c][r], gates[c + 1][(r + 1) % kRows], 0);
        ASSERT_EQ(doc.m_listLines.size(), size_t(kRows * kColumns));
    }

    int LastPage() const { return GetParam().width() * GetParam().height(); }

    PageMargins Margins() const { return {kMargin, kMargin, kMargin, kMargin}; }

    // Every wire and frame side that the page's tile holds keeps a pixel of
    // at least kLeastShade within one pixel of every point along it.
    void ExpectEveryLineOnThePage(const QImage& picture, const ShownPage& page,
                                  const std::function<std::optional<QPointF>(QPointF)>& pageToPicture,
                                  const std::string& strWhere) {
        int nLinesSeen = 0;
        for (const DrawnLine& line : WiresAndFrames(Qt::black)) {
            const QRect rcLine = QRect(line.a, line.b).normalized();
            if (!page.rcTile.intersects(rcLine.adjusted(0, 0, 1, 1))) continue;
            ++nLinesSeen;
            const auto toPixel = [&](QPointF pt) -> std::optional<QPointF> {
                if (!QRectF(page.rcTile).contains(pt)) return std::nullopt;
                return pageToPicture(page.OnPage(pt));
            };
            const std::vector<QPoint> gaps = GapsAlongMappedLine(
                picture, line.a, line.b, 0.25, toPixel, [](QRgb rgb) { return Shade(rgb) >= kLeastShade; });
            std::ostringstream where;
            for (size_t i = 0; i < gaps.size() && i < 4; ++i)
                where << " (" << gaps[i].x() << "," << gaps[i].y() << ")";
            EXPECT_TRUE(gaps.empty()) << line.strName << " on page " << page.nPage << " " << strWhere
                                      << " (tile shrunk " << page.Shrink() << " times): " << gaps.size()
                                      << " pixels with no line near them, such as" << where.str();
        }
        EXPECT_GT(nLinesSeen, 0) << "page " << page.nPage << " " << strWhere << " holds no line";
    }
};

TEST_P(ShrunkPagesTest, PrintedPagesKeepEveryLineAtEveryResolution) {
    CCapBitmap capture;
    const QImage picture = RenderPrintPicture(editor, kExtent);
    capture.Capture(picture, picture.rect());
    capture.m_nPagesAcross = GetParam().width();
    capture.m_nPagesDown = GetParam().height();
    int nShrunk = 0;
    for (const int nDpi : {72, 150, 300}) {
        // A4 landscape at the resolution.
        QImage paper(qRound(297 / 25.4 * nDpi), qRound(210 / 25.4 * nDpi), QImage::Format_RGB32);
        paper.setDotsPerMeterX(qRound(nDpi / 0.0254));
        paper.setDotsPerMeterY(qRound(nDpi / 0.0254));
        const QRect rcDest = CCapBitmap::DestinationRect(paper.size(), nDpi, nDpi, Margins());
        for (int nPage = 1; nPage <= LastPage(); ++nPage) {
            paper.fill(Qt::white);
            {
                QPainter painter(&paper);
                capture.PrintPage(painter, nPage, LastPage(), picture.rect(), Margins());
            }
            const ShownPage page{nPage, CCapBitmap::SourceTile(picture.rect(), GetParam().width(),
                                                               GetParam().height(), nPage, LastPage()),
                                 QRectF(rcDest), QSizeF(rcDest.size())};
            const std::string strWhere = "printed at " + std::to_string(nDpi) + " dpi";
            if (page.Shrink() > 1) {
                ++nShrunk;
                ExpectEveryLineOnThePage(paper, page, [](QPointF pt) { return std::optional(pt); }, strWhere);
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

// Clicks the preview's tool button of the action, as the user does: zoom in
// and out answer the button, not the action.
void Click(QPrintPreviewDialog& preview, const char* pszAction) {
    const QString strText = QCoreApplication::translate("QPrintPreviewDialog", pszAction);
    for (QToolButton* pButton : preview.findChildren<QToolButton*>())
        if (pButton->defaultAction() && pButton->defaultAction()->text() == strText) return pButton->click();
    ADD_FAILURE() << "the preview has no button " << pszAction;
}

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
                         Click(d, "Fit page");
                         Click(d, "Zoom out");
                     }});
    steps.push_back({"fit page, zoom in", [](QPrintPreviewDialog& d) {
                         Click(d, "Fit page");
                         Click(d, "Zoom in");
                     }});
    steps.push_back({"fit width", [](QPrintPreviewDialog& d) { Click(d, "Fit width"); }});
    steps.push_back({"fit page", [](QPrintPreviewDialog& d) { Click(d, "Fit page"); }});
    steps.push_back({"facing pages", [](QPrintPreviewDialog& d) { Click(d, "Show facing pages"); }});
    steps.push_back({"all pages", [](QPrintPreviewDialog& d) { Click(d, "Show overview of all pages"); }});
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
        preview.resize(1600, 1000);
        preview.show();
        QApplication::processEvents();
        auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
        auto* pView = pWidget->findChild<QGraphicsView*>();
        const QImage& capture = view.CapBitmap().Image();
        for (const ZoomStep& step : PreviewZoomSteps(preview)) {
            step.apply(preview);
            QApplication::processEvents();
            const QImage shown = pWidget->grab().toImage();
            // The pages in the order printed: row by row, each from the left.
            QList<QGraphicsItem*> pages = pView->scene()->items();
            std::sort(pages.begin(), pages.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
                return std::pair(a->scenePos().y(), a->scenePos().x()) < std::pair(b->scenePos().y(), b->scenePos().x());
            });
            ASSERT_EQ(int(pages.size()), LastPage()) << step.strName;
            const QTransform toScreen = pView->viewportTransform();
            const QPoint ptViewport = pView->viewport()->mapTo(pWidget, QPoint(0, 0));
            const QRect rcVisible(ptViewport, pView->viewport()->size());
            QPrinter& printer = print.Printer();
            const QRect rcDest =
                CCapBitmap::DestinationRect(QSize(printer.width(), printer.height()), printer.logicalDpiX(),
                                            printer.logicalDpiY(), Margins());
            for (int nPage = 1; nPage <= LastPage(); ++nPage) {
                const QTransform toWidget = pages[nPage - 1]->sceneTransform() * toScreen *
                                            QTransform::fromTranslate(ptViewport.x(), ptViewport.y());
                const ShownPage page{
                    nPage, CCapBitmap::SourceTile(capture.rect(), GetParam().width(), GetParam().height(),
                                                  nPage, LastPage()),
                    QRectF(rcDest), toWidget.mapRect(QRectF(rcDest)).size()};
                if (page.Shrink() > kMostShrink || !rcVisible.intersects(toWidget.mapRect(QRectF(rcDest)).toRect()))
                    continue;
                ++nChecked;
                ExpectEveryLineOnThePage(
                    shown, page,
                    [&](QPointF pt) -> std::optional<QPointF> {
                        const QPointF ptShown = toWidget.map(pt);
                        if (!QRectF(rcVisible).contains(ptShown)) return std::nullopt;
                        return ptShown;
                    },
                    "in the preview at " + step.strName);
            }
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
