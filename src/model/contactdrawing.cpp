#include "model/contactdrawing.h"

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "platform/dc.h"

QString LadderElementLabel(const CBlockObj& b, const ViewContext& view) {
    const int o = b.m_nOperand;
    if ((b.m_nType == 700 || b.m_nType == 701) && o >= 1000 && o <= 1299) {
        const int w = o - 1000;
        if (o <= 1063) return QString::asprintf("S%d.%d", w / 16, w % 16);
        return QString::asprintf("S%d%02d", w / 16, w % 16);
    }
    return view.pDoc ? view.pDoc->FormatOperandName(&b) : QString();
}

void DrawMakeContact(CBlockObj& c, const ViewContext& view, DeviceContext& dc, QColor colour) {
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const DeviceContext::FreshState fresh(dc);
    const QPen pen = DeviceContext::SolidPen(colour);
    dc.SelectPen(pen);
    dc.SelectFont(TextFontOfBlock(c));
    dc.SetTransparent(true);
    const int x = c.m_ptPos.x();
    const int y = c.m_ptPos.y();
    const int w = c.m_nWidth;
    const int h = c.m_nHeight;
    const bool bColoured = colour != QColor(Qt::black);
    const bool bHighlight = HighlightsPins(view);
    auto highlight = [&](int nSlot) {
        if (!bHighlight || !c.IsCursorOverPin(view, nSlot)) return;
        DiagramRect rc;
        c.GetPinRect(rc, nSlot, 5);
        dc.SelectPen(pen);
        DrawPinMarkOutline(dc, rc);
    };
    for (int i = 0; i < c.m_nInputCount && i < kFirstOutputSlot; ++i) {
        if (c.m_nPinKind[i] == PIN_NONE) continue;
        const int p = y + (i + 1) * h / (c.m_nInputCount + 1);
        dc.SelectPen(
            DeviceContext::SolidPen(bColoured ? (c.m_nValue[i] != 0 ? red : blue) : QColor(Qt::black)));
        dc.Line(x - 5, p, x, p);
        highlight(i);
    }
    for (int i = kFirstOutputSlot; i < kFirstOutputSlot + c.m_nOutputCount && i < kPinSlots; ++i) {
        if (c.m_nPinKind[i] == PIN_NONE) continue;
        const int p = y + (i - 9) * h / (c.m_nOutputCount + 1);
        dc.SelectPen(pen);
        dc.Line(x + w, p, x + w + 5, p);
        highlight(i);
    }
    const bool bSimulating = view.nEditMode == MODE_SIMULATION;
    const QColor body = bSimulating ? (c.m_nLadderState != 0 ? red : blue) : colour;
    c.DrawBody(dc, body, bSimulating);
    c.DrawSymbol(dc, view);
    DrawLabelAbove(dc, c, LabelOfBlock(c, view));
    c.DrawCommentText(dc, view, 12);
}
