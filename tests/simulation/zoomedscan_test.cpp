// The scans of a simulation at every zoom factor: wires and block frames
// keep at least one pixel along their whole length in their state colours,
// in the kept picture the view paints and in a whole paint alike.
#include <QImage>
#include <QPainter>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "linepixels.h"
#include "model/connectlineobj.h"
#include "routedwire.h"
#include "simfixture.h"
#include "view/diagrampainter.h"
#include "view/retainedpicture.h"
#include "view/viewzoom.h"
#include "view/wholepaint.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class ZoomedScan : public SimFixture, public testing::WithParamInterface<float> {
protected:
    ZoomedScan() { SetTwoByTwoPages(doc, QSize(300, 200)); }

    CRetainedPicture::Mapping Mapping() const {
        return {QPoint(0, 0), GetParam(), ViewZoom::Extent(doc.m_rcExtent, GetParam())};
    }

    // One tick painted as the view paints it, over the kept picture.
    QImage KeptScan() {
        frame.OnSimClockTick();
        picture.Paint(kept, editor, Mapping(), &frame.Scan());
        return kept;
    }

    // One tick painted whole.
    QImage WholeScan() {
        frame.OnSimClockTick();
        const CRetainedPicture::Mapping m = Mapping();
        QImage image(m.extent, QImage::Format_RGB32);
        QPainter painter(&image);
        DiagramPainter::Draw(painter, editor, m.extent, SetUpWholePaint(painter, image, m), false,
                             &frame.Scan());
        return image;
    }

    // The colour of a wire in a running scan: red when its source output holds 1.
    static QColor RunningColour(const CConnectLineObj& line) {
        const bool bFirstIsOutput = line.m_nSrcPin >= kFirstOutputSlot;
        const CBlockObj* pSource = bFirstIsOutput ? line.m_pSrc : line.m_pDst;
        const int nPin = bFirstIsOutput ? line.m_nSrcPin : line.m_nDstPin;
        return pSource->m_nValue[size_t(nPin)] == 1 ? kRed : kBlue;
    }

    void ExpectNoGaps(const char* pszPaint, const QImage& image, QPoint a, QPoint b, QColor colour,
                      const std::string& strLine) {
        const std::vector<QPoint> gaps =
            GapsAlongLine(image, a, b, ViewZoom::PaintScale(GetParam()), QPoint(0, 0), colour);
        std::ostringstream where;
        for (size_t i = 0; i < gaps.size() && i < 4; ++i)
            where << " (" << gaps[i].x() << "," << gaps[i].y() << ")";
        EXPECT_TRUE(gaps.empty()) << strLine << " in " << pszPaint << " at zoom " << GetParam() << ": "
                                  << gaps.size() << " pixels without its colour near them, such as"
                                  << where.str();
    }

    void ExpectWires(const char* pszPaint, const QImage& image, bool bStopped) {
        for (const auto& p : doc.m_listLines)
            for (size_t i = 1; i < p->m_route.size(); ++i)
                ExpectNoGaps(
                    pszPaint, image, p->m_route[i - 1], p->m_route[i], bStopped ? kBlue : RunningColour(*p),
                    "wire from " + std::to_string(p->m_nSrcNumber) + ", segment " + std::to_string(i));
    }

    void ExpectFrames(const char* pszPaint, const QImage& image, QColor colour) {
        for (const auto& p : doc.m_listObjects) {
            const int x = p->m_ptPos.x(), y = p->m_ptPos.y(), w = p->m_nWidth, h = p->m_nHeight;
            const std::string strBlock = "frame of " + std::to_string(p->m_nNumber);
            ExpectNoGaps(pszPaint, image, {x, y}, {x + w, y}, colour, strBlock + ", top");
            ExpectNoGaps(pszPaint, image, {x, y + h}, {x + w, y + h}, colour, strBlock + ", bottom");
            ExpectNoGaps(pszPaint, image, {x, y}, {x, y + h}, colour, strBlock + ", left");
            ExpectNoGaps(pszPaint, image, {x + w, y}, {x + w, y + h}, colour, strBlock + ", right");
        }
    }

    CRetainedPicture picture;
    QImage kept{ViewZoom::Extent({0, 0, 600, 400}, GetParam()), QImage::Format_RGB32};
};

TEST_P(ZoomedScan, WiresAndFramesKeepAPixelInTheirStateColours) {
    CBlockObj& in1 = Put(600, 100, {100, 60});
    CBlockObj& in2 = Put(600, 101, {100, 160});
    CBlockObj& gate = Put(300, 9000, {240, 80});
    CBlockObj& out = Put(605, 600, {400, 90});
    AddRoutedWire(doc, in1, gate, 0);
    AddRoutedWire(doc, in2, gate, 1);
    AddRoutedWire(doc, gate, out, 0);
    Enter();
    in1.m_nValue[kFirstOutputSlot] = 1;
    ExpectWires("the kept picture", KeptScan(), false);
    ExpectWires("a whole paint", WholeScan(), false);

    // Stopped with the power button held down: every block and wire is blue.
    Bar().OnStop();
    Bar().OnPowerPress();
    const std::pair<const char*, QImage> paints[] = {{"the kept picture", KeptScan()},
                                                     {"a whole paint", WholeScan()}};
    for (const auto& [pszPaint, image] : paints) {
        ExpectWires(pszPaint, image, true);
        ExpectFrames(pszPaint, image, kBlue);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryZoom, ZoomedScan,
                         testing::Values(0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f));

}  // namespace
