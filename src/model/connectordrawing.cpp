#include "model/connectordrawing.h"

#include <QStringBuilder>

#include "model/blockdrawclass.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/decimaltext.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/pairsource.h"
#include "platform/dc.h"

namespace {

// The block at the first end of a line (resolved, or looked up by number).
const CBlockObj* FirstEnd(const CDorvaDoc& doc, const CConnectLineObj& line) {
    return line.m_pSrc ? line.m_pSrc : doc.FindObjectByNumber(line.m_nSrcNumber);
}

}  // namespace

// Female: the operand name of the block that feeds the pair. Male: that of
// the block and input the pair feeds, "%s/%d". Empty for a half-deleted pair.
QString ConnectorLabel(const CBlockObj& c, const ViewContext& view) {
    const bool bMale = DrawClassOf(c).bMale;
    if (!view.pDoc) return QString();
    const CDorvaDoc& doc = *view.pDoc;
    const CConnectLineObj* pLine = nullptr;
    if (bMale) {
        const CBlockObj* pPartner = view.FindObject(c.m_nNumber + kConnectorPartnerOffset);
        pLine = pPartner ? view.FindLineIntoConnector(pPartner) : nullptr;
    } else {
        // The driver of the pair, through the pairs that feed it.
        struct Links {
            const ViewContext& view;
            const CBlockObj* Find(int nNumber) const { return view.FindObject(nNumber); }
            const CConnectLineObj* LineInto(const CBlockObj* p) const {
                return view.FindLineIntoConnector(p);
            }
        };
        pLine = PairSource::LineFeeding(c, Links{view});
    }
    const CBlockObj* pEnd = pLine ? FirstEnd(doc, *pLine) : nullptr;
    return pEnd ? ConnectorLabelOf(doc, *pEnd, pLine->m_nSrcPin, bMale) : QString();
}

QString ConnectorLabelOf(const CDorvaDoc& doc, const CBlockObj& end, int nPin, bool bMale) {
    const QString strName = doc.FormatOperandName(&end);
    return bMale ? QString(strName % QLatin1Char('/') % DecimalText(nPin).View()) : strName;
}

void DrawConnectorMark(const CBlockObj& c, DeviceContext& dc) {
    const int x = c.m_ptPos.x();
    const int y = c.m_ptPos.y();
    const int w = c.m_nWidth;
    const int h = c.m_nHeight;
    const QBrush oldBrush = dc.SelectBrush(QColor(64, 192, 64));
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    if (DrawClassOf(c).bMale)
        dc.Polygon({QPoint(x, y), QPoint(x, y + h), QPoint(x + w - w / 3, y + h), QPoint(x + w, y + h / 2),
                    QPoint(x + w - w / 3, y), QPoint(x, y)});
    else
        dc.Polygon({QPoint(x, y), QPoint(x + w / 3, y + h / 2), QPoint(x, y + h), QPoint(x + w, y + h),
                    QPoint(x + w, y), QPoint(x, y)});
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void DrawConnector(const CBlockObj& c, const ViewContext& view, DeviceContext& dc, QColor colour) {
    const DeviceContext::FreshState fresh(dc);
    const bool bMale = DrawClassOf(c).bMale;
    const int x = c.m_ptPos.x();
    const int y = c.m_ptPos.y();
    const int w = c.m_nWidth;
    const int h = c.m_nHeight;
    dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    DrawConnectorMark(c, dc);
    if (bMale) {
        dc.SelectPen(DeviceContext::SolidPen(colour));
        dc.Line(x, y + h / 2, x - 5, y + h / 2);
    } else {
        dc.Line(x + w, y + h / 2, x + w + 5, y + h / 2);
    }
    dc.SelectFont(TextFontOfBlock(c));
    dc.SetTransparent(true);
    DrawLabelAbove(dc, c, LabelOfBlock(c, view));
}

void DrawPowerRail(const CBlockObj& rail, DeviceContext& dc, QColor colour) {
    const DeviceContext::FreshState fresh(dc);
    dc.SelectPen(DeviceContext::SolidPen(colour, 4));
    dc.Line(rail.m_ptPos.x(), rail.m_ptPos.y(), rail.m_ptPos.x(), rail.m_nHeight);
}
