#pragma once

// Lines of a diagram on pages printed or shown in the print preview. Where
// a page is shown on fewer pixels than its tile of the print capture has,
// every wire and every side of every block frame keeps, within one pixel of
// every point along it, a pixel at least kLeastShade of the way from the
// paper's white to the line's black, wherever the tile is shrunk by no more
// than kMostShrink. A page may be held to a stricter look of its lines.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "linepixels.h"
#include "view/capbitmap.h"
#include "diagramwiring.h"

constexpr double kMostShrink = 8.0;
constexpr double kLeastShade = 1.0 / 16;

// How far a pixel has come from the paper's white towards black, 0 to 1.
inline double Shade(QRgb rgb) { return (255 - std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)})) / 255.0; }

// What shows a line on a page: a pixel that passes showsLine within nReach
// pixels of every point of the line.
struct LineLook {
    std::function<bool(QRgb)> showsLine = [](QRgb rgb) { return Shade(rgb) >= kLeastShade; };
    int nReach = 1;
};

// A page as printed or previewed: its tile of the capture, where the tile
// lies on the page (device pixels of the page) and how many pixels the tile
// is finally shown on.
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

// Every line that the page's tile holds looks as `look` asks (by default a
// pixel of at least kLeastShade near every point of it); pageToPicture maps
// a point of the page into the picture looked at, or not where the picture
// does not show it.
inline void ExpectEveryLineOnThePage(const QImage& picture, const ShownPage& page,
                                     const std::vector<DrawnLine>& lines,
                                     const std::function<std::optional<QPointF>(QPointF)>& pageToPicture,
                                     const std::string& strWhere, const LineLook& look = {}) {
    int nLinesSeen = 0;
    for (const DrawnLine& line : lines) {
        const QRect rcLine = QRect(line.a, line.b).normalized();
        if (!page.rcTile.intersects(rcLine.adjusted(0, 0, 1, 1))) continue;
        ++nLinesSeen;
        const auto toPixel = [&](QPointF pt) -> std::optional<QPointF> {
            if (!QRectF(page.rcTile).contains(pt)) return std::nullopt;
            return pageToPicture(page.OnPage(pt));
        };
        const std::vector<QPoint> gaps =
            GapsAlongMappedLine(picture, line.a, line.b, 0.25, toPixel, look.showsLine, look.nReach);
        std::ostringstream where;
        for (size_t i = 0; i < gaps.size() && i < 4; ++i) where << " (" << gaps[i].x() << "," << gaps[i].y() << ")";
        EXPECT_TRUE(gaps.empty()) << line.strName << " on page " << page.nPage << " " << strWhere << " (tile shrunk "
                                  << page.Shrink() << " times): " << gaps.size()
                                  << " pixels with no line near them, such as" << where.str();
    }
    EXPECT_GT(nLinesSeen, 0) << "page " << page.nPage << " " << strWhere << " holds no line";
}

// The preview's tool button of the action; null when it has none.
inline QToolButton* PreviewButton(QPrintPreviewDialog& preview, const char* pszAction) {
    const QString strText = QCoreApplication::translate("QPrintPreviewDialog", pszAction);
    for (QToolButton* pButton : preview.findChildren<QToolButton*>())
        if (pButton->defaultAction() && pButton->defaultAction()->text() == strText) return pButton;
    return nullptr;
}

// Clicks the preview's tool button of the action, as the user does: zoom in
// and out answer the button, not the action.
inline void ClickPreviewButton(QPrintPreviewDialog& preview, const char* pszAction) {
    if (QToolButton* pButton = PreviewButton(preview, pszAction)) return pButton->click();
    ADD_FAILURE() << "the preview has no button " << pszAction;
}

// The lines on every page the preview shows in `shown`, its preview
// widget's picture, where the page's tile is shrunk no more than
// kMostShrink; the number of pages looked at.
inline int ExpectEveryLineInThePreview(QPrintPreviewDialog& preview, const QImage& shown, const QImage& capture,
                                       QSize grid, const PageMargins& margins,
                                       const std::vector<DrawnLine>& lines, const std::string& strWhere) {
    auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
    auto* pView = pWidget->findChild<QGraphicsView*>();
    const int nLastPage = grid.width() * grid.height();
    // The pages in the order printed: row by row, each from the left.
    QList<QGraphicsItem*> pages = pView->scene()->items();
    std::sort(pages.begin(), pages.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return std::pair(a->scenePos().y(), a->scenePos().x()) < std::pair(b->scenePos().y(), b->scenePos().x());
    });
    EXPECT_EQ(int(pages.size()), nLastPage) << strWhere;
    if (int(pages.size()) != nLastPage) return 0;
    const QPoint ptViewport = pView->viewport()->mapTo(pWidget, QPoint(0, 0));
    const QRectF rcVisible(ptViewport, pView->viewport()->size());
    const QPrinter& printer = *preview.printer();
    const QRect rcDest = CCapBitmap::DestinationRect(QSize(printer.width(), printer.height()),
                                                     printer.logicalDpiX(), printer.logicalDpiY(), margins);
    int nChecked = 0;
    for (int nPage = 1; nPage <= nLastPage; ++nPage) {
        const QTransform toWidget = pages[nPage - 1]->sceneTransform() * pView->viewportTransform() *
                                    QTransform::fromTranslate(ptViewport.x(), ptViewport.y());
        const QRectF rcShown = toWidget.mapRect(QRectF(rcDest));
        const ShownPage page{nPage,
                             CCapBitmap::SourceTile(capture.rect(), grid.width(), grid.height(), nPage, nLastPage),
                             QRectF(rcDest), rcShown.size()};
        if (page.Shrink() > kMostShrink || !rcVisible.intersects(rcShown)) continue;
        ++nChecked;
        ExpectEveryLineOnThePage(
            shown, page, lines,
            [&](QPointF pt) -> std::optional<QPointF> {
                const QPointF ptShown = toWidget.map(pt);
                if (!rcVisible.contains(ptShown)) return std::nullopt;
                return ptShown;
            },
            strWhere);
    }
    return nChecked;
}

// The drawing base of the gate columns below and the page-setup margins
// they are printed with, 5 mm on every side (thousandths of a millimetre).
constexpr QSize kGateColumnsExtent(2000, 1400);
constexpr PageMargins kPageMargins{5000, 5000, 5000, 5000};

// The drawing base of the gate columns shared out among pages across x down.
inline void ShareIntoPages(CDorvaDoc& doc, QSize grid) {
    doc.m_sizePage = QSize(kGateColumnsExtent.width() / grid.width(), kGateColumnsExtent.height() / grid.height());
    doc.m_rcExtent = {0, 0, kGateColumnsExtent.width(), kGateColumnsExtent.height()};
    doc.m_nPageLayout[0] = grid.width();
    doc.m_nPageLayout[1] = grid.height();
    doc.m_nPageLayout[2] = kPageMargins.nLeft;
    doc.m_nPageLayout[3] = kPageMargins.nTop;
    doc.m_nPageLayout[4] = kPageMargins.nRight;
    doc.m_nPageLayout[5] = kPageMargins.nBottom;
}

// Columns of gates over the drawing base of kGateColumnsExtent, each gate driving a
// gate of the next column one row further down (the last row the first),
// the first column driven by inputs: the wires bend at many heights, and
// every page of up to 2 x 2 holds some of them.
inline void PlaceGateColumns(CDorvaDoc& doc, CViewEditOps& ops) {
    constexpr int kColumns = 5;
    constexpr int kRows = 4;
    std::vector<std::vector<CBlockObj*>> gates(kColumns);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            gates[c].push_back(PlaceBlock(doc, ops, 300, {160 + c * 390, 90 + r * 340 + c * 17}));
    for (int r = 0; r < kRows; ++r) ConnectPins(doc, ops, PlaceBlock(doc, ops, 600, {40, 100 + r * 340}), gates[0][r], 0);
    for (int c = 0; c + 1 < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) ConnectPins(doc, ops, gates[c][r], gates[c + 1][(r + 1) % kRows], 0);
    ASSERT_EQ(doc.m_listLines.size(), size_t(kRows * kColumns));
}
