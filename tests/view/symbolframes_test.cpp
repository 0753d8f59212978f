// Every block's symbol texts stay inside its frame at every zoom the view
// offers: each text the symbol painter draws, put on the page as the view
// paints it at that zoom, sets no pixel left of, right of, above or below the
// block's body.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/blockregistration.h"
#include "blocks/blocktypetable.h"
#include "model/blockfactory.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "platform/dc.h"
#include "view/viewzoom.h"
#include "viewtestsupport.h"

namespace {

// The zoom factors the view steps through, from the smallest to the largest.
std::vector<float> ZoomFactors() {
    std::vector<float> factors{ViewZoom::kMinZoom};
    while (ViewZoom::CanZoomIn(factors.back())) factors.push_back(ViewZoom::ZoomInFactor(factors.back()));
    return factors;
}

// The pixels a text sets, drawn alone as the view draws it at the scale; an
// empty rectangle for a text without ink.
QRect InkOfText(const DeviceContext::TextLog::Entry& text, double dScale, QSize sizeUnits) {
    QImage image((QSizeF(sizeUnits) * dScale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(dScale, dScale);
        DeviceContext dc(painter);
        dc.SelectFont(text.font);
        dc.SetTextColor(Qt::black);
        dc.SetTransparent(true);
        dc.TextOut(text.x, text.y, text.strText);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((pRow[x] & 0xFFFFFF) != 0xFFFFFF) ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

std::string RectText(const QRect& rc) {
    std::ostringstream s;
    s << "(" << rc.left() << "," << rc.top() << ")-(" << rc.right() << "," << rc.bottom() << ")";
    return s.str();
}

TEST(SymbolFrames, EverySymbolTextLiesInsideItsBlockAtEveryZoom) {
    TestApplication();
    RegisterBlockLibrary();
    CDorvaDoc doc;
    doc.m_hardware.wHardwareType = 0x5188;  // the series that draws every family's names
    ViewContext view;
    view.pDoc = &doc;
    const QPoint ptBlock(40, 40);
    const QSize sizeUnits(160, 140);
    const std::vector<float> zooms = ZoomFactors();
    ASSERT_EQ(zooms.size(), 10u) << "25 % to 400 %";
    int nTexts = 0;
    for (const BlockTypeInfo& type : AllBlockTypes()) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(type.nType, &view);
        if (!pBlock) continue;
        pBlock->m_ptPos = pBlock->m_ptOrigPos = ptBlock;
        std::vector<DeviceContext::TextLog::Entry> texts;
        {
            QImage scratch(sizeUnits, QImage::Format_RGB32);
            QPainter painter(&scratch);
            DeviceContext dc(painter);
            DeviceContext::TextLog log;
            pBlock->DrawSymbol(dc, view);
            texts = log.entries;
        }
        for (const float fZoom : zooms) {
            const double dScale = ViewZoom::PaintScale(fZoom);
            // The body's units, from its left and top frame lines to its right and bottom ones.
            const QRect frame(QPointF(ptBlock.x() * dScale, ptBlock.y() * dScale).toPoint(),
                              QPointF((ptBlock.x() + pBlock->m_nWidth + 1) * dScale - 1,
                                      (ptBlock.y() + pBlock->m_nHeight + 1) * dScale - 1)
                                  .toPoint());
            for (const DeviceContext::TextLog::Entry& text : texts) {
                const QRect ink = InkOfText(text, dScale, sizeUnits);
                if (ink.isEmpty()) continue;
                ++nTexts;
                EXPECT_TRUE(frame.contains(ink))
                    << "block " << type.nType << " at " << fZoom * 100 << " %: \""
                    << text.strText.toStdString() << "\" sets pixels " << RectText(ink)
                    << ", its frame spans " << RectText(frame);
            }
        }
    }
    EXPECT_GT(nTexts, 500) << "too few symbol texts drawn to judge them";
}

}  // namespace
