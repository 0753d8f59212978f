// Lines of a diagram at every zoom factor: wires of bits and words, block
// frames, the drawing base's frame and page lines, the rubber band and the
// line being drawn keep at least one pixel along their whole length however
// far the view zooms out, in every way the view paints (a whole paint, the
// kept picture, the kept picture repainted where something changed) and, for
// the diagram itself, in the picture captured for printing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "linepixels.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "view/diagrampainter.h"
#include "view/printcapture.h"
#include "view/retainedpicture.h"
#include "view/vieweditor.h"
#include "view/viewzoom.h"
#include "viewtestsupport.h"
#include "wireddiagram.h"
#include "wholepaint.h"

namespace {

const QColor kWireColour(0, 128, 255);
const QColor kBandColour(128, 0, 0);
const QColor kPageLineColour(0, 196, 98);

class ZoomedLinesTest : public testing::TestWithParam<float>, protected WiredDiagram {
protected:
    ZoomedLinesTest() {
        SetTwoByTwoPages(doc, QSize(350, 230));
        doc.m_fZoom = GetParam();
    }

    // Inputs into a gate into a timer (bit wires) and an analog input into a
    // comparator (a word wire), no output driving two inputs: no junction dot
    // covers a wire.
    void BuildDiagram() {
        CBlockObj* pIn1 = Place(600, {120, 100});
        CBlockObj* pIn2 = Place(600, {120, 200});
        CBlockObj* pAnalog = Place(608, {120, 320});
        CBlockObj* pGate = Place(300, {300, 130});
        CBlockObj* pTimer = Place(400, {480, 110});
        CBlockObj* pCompare = Place(803, {320, 330});
        Connect(pIn1, pGate, 0);
        Connect(pIn2, pGate, 1);
        Connect(pGate, pTimer, 0);
        Connect(pAnalog, pCompare, 0);
        ASSERT_EQ(doc.m_listLines.size(), 4u);
    }

    CRetainedPicture::Mapping Mapping() const {
        return {QPoint(0, 0), GetParam(), ViewZoom::Extent(doc.m_rcExtent, GetParam())};
    }

    QImage WholePaint() {
        const CRetainedPicture::Mapping m = Mapping();
        QImage image(m.extent, QImage::Format_RGB32);
        QPainter painter(&image);
        DiagramPainter::Draw(painter, editor, m.extent, SetUpWholePaint(painter, image, m), false);
        return image;
    }

    QImage KeptPicture() {
        QImage image(Mapping().extent, QImage::Format_RGB32);
        CRetainedPicture picture;
        picture.Paint(image, editor, Mapping(), nullptr);
        return image;
    }

    // Painted once with black wires, then again after the wires changed
    // colour: only the damaged tiles are painted the second time.
    QImage KeptPictureAfterAChange() {
        QImage image(Mapping().extent, QImage::Format_RGB32);
        CRetainedPicture picture;
        const QColor wire = editor.m_crWire;
        editor.m_crWire = Qt::black;
        picture.Paint(image, editor, Mapping(), nullptr);
        editor.m_crWire = wire;
        const std::vector<QRect> areas = picture.Paint(image, editor, Mapping(), nullptr);
        EXPECT_TRUE(!areas.empty() && areas.front() != image.rect())
            << "the repaint painted no part of the picture";
        return image;
    }

    QImage PrintCapture() { return RenderPrintPicture(editor, Mapping().extent); }

    // The ways the view paints the picture whole, each giving it at the zoom.
    using Paints = std::vector<std::pair<const char*, std::function<QImage()>>>;
    Paints ViewPaints() {
        return {{"a whole paint", [&] { return WholePaint(); }},
                {"the kept picture", [&] { return KeptPicture(); }}};
    }

    // Each line of the list has its colour within one pixel of every pixel along it.
    void ExpectNoGaps(const char* pszPaint, const QImage& image, const std::vector<DrawnLine>& lines) {
        const double dScale = ViewZoom::PaintScale(GetParam());
        for (const DrawnLine& line : lines) {
            const std::vector<QPoint> gaps =
                GapsAlongLine(image, line.a, line.b, dScale, QPoint(0, 0), line.colour);
            std::ostringstream where;
            for (size_t i = 0; i < gaps.size() && i < 4; ++i)
                where << " (" << gaps[i].x() << "," << gaps[i].y() << ")";
            EXPECT_TRUE(gaps.empty())
                << line.strName << " in " << pszPaint << " at zoom " << GetParam() << ": " << gaps.size()
                << " pixels without the line's colour near them, such as" << where.str();
        }
    }
};

TEST_P(ZoomedLinesTest, WiresAndBlockFramesKeepAPixelAlongTheirLength) {
    BuildDiagram();
    editor.m_crWire = kWireColour;
    const std::vector<DrawnLine> lines = WiresAndFrames(kWireColour);
    for (const auto& [pszPaint, paint] : ViewPaints()) ExpectNoGaps(pszPaint, paint(), lines);
    ExpectNoGaps("the kept picture repainted where the wires changed", KeptPictureAfterAChange(), lines);
    ExpectNoGaps("the print capture", PrintCapture(), lines);
}

TEST_P(ZoomedLinesTest, TheDrawingBaseFrameAndItsPageLinesKeepAPixel) {
    const DiagramRect& rc = doc.m_rcExtent;
    // One page first: no page line crosses the frame. The right side is
    // centred on the edge of the scrollable area: only its inner half is
    // ever in the picture, and below 100 % none of it.
    doc.m_nPageLayout[0] = 1;
    doc.m_nPageLayout[1] = 1;
    const std::vector<DrawnLine> frame = {
        {"base frame top", {rc.left, rc.top}, {rc.right, rc.top}, Qt::black},
        {"base frame bottom", {rc.left, rc.bottom - 2}, {rc.right, rc.bottom - 2}, Qt::black},
        {"base frame left", {rc.left, rc.top}, {rc.left, rc.bottom - 2}, Qt::black}};
    for (const auto& [pszPaint, paint] : ViewPaints()) ExpectNoGaps(pszPaint, paint(), frame);

    doc.m_nPageLayout[0] = 2;
    doc.m_nPageLayout[1] = 2;
    const std::vector<DrawnLine> pageLines = {
        {"page line across", {rc.left + 1, rc.top + 230}, {rc.right - 1, rc.top + 230}, kPageLineColour},
        {"page line down", {rc.left + 350, rc.top + 1}, {rc.left + 350, rc.bottom - 3}, kPageLineColour}};
    for (const auto& [pszPaint, paint] : ViewPaints()) ExpectNoGaps(pszPaint, paint(), pageLines);
}

TEST_P(ZoomedLinesTest, TheRubberBandAndTheLineBeingDrawnKeepAPixel) {
    editor.m_nEditMode = MODE_RUBBER_BAND;
    editor.m_rcBand = {101, 61, 403, 247};
    // Its edges are one unit wide inside the band: the right and bottom ones on the last unit.
    const std::vector<DrawnLine> band = {{"band top", {101, 61}, {403, 61}, kBandColour},
                                         {"band bottom", {101, 246}, {403, 246}, kBandColour},
                                         {"band left", {101, 61}, {101, 247}, kBandColour},
                                         {"band right", {402, 61}, {402, 247}, kBandColour}};
    ExpectNoGaps("a whole paint", WholePaint(), band);
    ExpectNoGaps("the kept picture", KeptPicture(), band);

    editor.m_nEditMode = MODE_CONNECT;
    editor.m_nConnectStep = 1;
    editor.m_lineInProgress.m_ptStart = QPoint(150, 301);
    editor.m_lineInProgress.m_ptEnd = QPoint(530, 301);
    const std::vector<DrawnLine> line = {{"line being drawn", {150, 301}, {530, 301}, Qt::black}};
    ExpectNoGaps("a whole paint", WholePaint(), line);
    ExpectNoGaps("the kept picture", KeptPicture(), line);
}

INSTANTIATE_TEST_SUITE_P(EveryZoom, ZoomedLinesTest,
                         testing::Values(0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f));

}  // namespace
