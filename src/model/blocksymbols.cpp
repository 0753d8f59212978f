// The symbols inside the block bodies, one painter per family: operators of
// the logic gates, letters of the I/O elements, contact and coil pictures,
// short names and small pictograms of the function blocks. Pens are black and
// the fills fixed; the symbols do not change with the simulation state.
#include <QPainter>
#include <algorithm>

#include "model/blockdrawclass.h"
#include "model/blockobj.h"
#include "model/drawingparts.h"
#include "platform/dc.h"

namespace {

const QColor kClockFill(255, 223, 140);
const QColor kMarkFill(255, 222, 140);

// The block's corners and size, as every painter uses them. They come from
// the file: bounded, so that the painters' multiples of them stay within int.
struct Box {
    int x, y, w, h, r, b;
    explicit Box(const CBlockObj& blk)
        : x(BoundedCoordinate(blk.m_ptPos.x())),
          y(BoundedCoordinate(blk.m_ptPos.y())),
          w(BoundedExtent(blk.m_nWidth)),
          h(BoundedExtent(blk.m_nHeight)),
          r(x + w),
          b(y + h) {}
};

int Len(const QString& s) { return int(s.size()); }

// Draws a symbol's text at (tx, ty) in the selected font, its ink kept
// inside the block's frame at every zoom: a text whose ink is wider than the
// room between the frame's sides is drawn in a narrower width of the font,
// and one whose ink would reach a side is moved in.
void TextInFrame(DeviceContext& dc, const Box& k, int tx, int ty, const QString& s) {
    DcFont font = dc.CurrentFont();
    const int nRoom = k.w - 1;
    QRect ink = DeviceContext::TextInkIn(font, s);
    while (ink.width() > nRoom && font.nWidth > 1) {
        --font.nWidth;
        ink = DeviceContext::TextInkIn(font, s);
    }
    if (!ink.isEmpty()) tx = std::clamp(tx, k.x + 1 - ink.left(), std::max(k.x + 1, k.r - 1 - ink.right()));
    const DcFont old = dc.SelectFont(font);
    dc.TextOut(tx, ty, s);
    dc.SelectFont(old);
}

// ---- I/O elements (600-611): the element's letter in the label font.
void DrawIOSymbol(const CBlockObj& blk, DeviceContext& dc) {
    static const char* const texts[12] = {"I", "C", "S", "lo", "hi", "Q", "X", "M", "AI", "AQ", "AM", "F"};
    const Box k(blk);
    const QString s = QLatin1String(texts[blk.m_nType - 600]);
    const QSize ext = dc.GetTextExtent(s);
    TextInFrame(dc, k, k.x + (k.w - ext.width()) / 2, k.y + (k.h - ext.height()) / 2, s);
}

// ---- Ladder elements (700-705).
void DrawLadderSymbol(const CBlockObj& blk, DeviceContext& dc) {
    const Box k(blk);
    const int m = k.y + 18;
    const QPen thin = DeviceContext::SolidPen(Qt::black);
    const QPen wide = DeviceContext::SolidPen(Qt::black, 2);
    dc.SelectPen(thin);
    auto contact = [&](bool bWideRight) {
        dc.Line(k.x, m, k.x + 8, m);
        if (bWideRight) dc.SelectPen(wide);
        dc.Line(k.x + 16, m, k.x + 26, m);
        dc.SelectPen(thin);
        dc.Line(k.x + 8, k.y, k.x + 8, k.b);
        dc.Line(k.x + 16, k.y, k.x + 16, k.b);
    };
    auto analogMark = [&](int left, int top, int right, int bottom) {
        const QBrush old = dc.SelectBrush(kMarkFill);
        dc.Ellipse(left, top, right, bottom);
        dc.SelectBrush(old);
    };
    switch (blk.m_nType) {
        case 700:
            contact(false);
            break;
        case 701:
            contact(false);
            dc.Line(k.x + 14, k.y, k.x + 10, k.b);
            break;
        case 702:
            contact(true);
            analogMark(k.x + 18, k.y + 2, k.r, k.y + 8);
            break;
        case 703:
        case 704:
            dc.Line(k.x, m, k.x + 5, m);
            dc.SelectFont(DcFont::Swiss(32, 8));
            TextInFrame(dc, k, k.x + 3, k.y, QStringLiteral("("));
            TextInFrame(dc, k, k.r - 7, k.y, QStringLiteral(")"));
            if (blk.m_nType == 704) dc.Line(k.r - 10, k.y + k.h / 5, k.x + 10, k.b - k.h / 5);
            break;
        case 705:
            dc.SelectPen(wide);
            dc.Line(k.x - 1, m, k.x + 8, m);
            dc.SelectPen(thin);
            analogMark(k.x + 18, k.y + 2, k.r, k.y + 8);
            dc.SelectFont(DcFont::Swiss(24, 8));
            TextInFrame(dc, k, k.x + 6, k.y + k.h / 6, QStringLiteral("("));
            TextInFrame(dc, k, k.r - 6, k.y + k.h / 6, QStringLiteral(")"));
            break;
        default:
            break;
    }
}

// ---- Logic gates (300-307).
void DrawLogicSymbol(const CBlockObj& blk, DeviceContext& dc) {
    const Box k(blk);
    dc.SelectFont(DcFont::FixedPitch(12, 8, QStringLiteral("Arial")));
    const int t = blk.m_nType;
    const QString s = t <= 303 ? QStringLiteral("&")
                               : (t <= 305 ? QStringLiteral(">1")
                                           : (t == 306 ? QStringLiteral("=1") : QStringLiteral("1")));
    const QSize ext = dc.GetTextExtent(s);
    const int cx = ext.width();
    const int cy = ext.height();
    if (t == 301 || t == 303) {
        const int D = (k.w - 2 * cx) / 2;
        const int B = (k.h - cy) / 2;
        TextInFrame(dc, k, k.x + D + cx, k.y + B, s);
        const int xa = k.x + D + 2 * cx / 3;
        if (t == 301) {
            dc.Line(xa, k.y + B, xa, k.y + B + 2 * cy / 3);
            dc.Line(xa, k.y + B, k.x + D + cx / 3, k.y + B + cy / 3);
            dc.Line(xa, k.y + B, k.x + D + cx, k.y + B + cy / 3);
        } else {
            dc.Line(xa - 2, k.y + B, xa - 2, k.y + B + 2 * cy / 3);
            dc.Line(xa - 2, k.y + B + 2 * cy / 3, k.x + D + cx / 3 - 2, k.y + B + cy / 3);
            dc.Line(xa - 2, k.y + B + 2 * cy / 3, k.x + D + cx - 2, k.y + B + cy / 3);
            dc.Line(k.x + D, k.y + B, k.x + D + 2 * cx, k.y + B);
        }
        return;
    }
    const int tx = k.x + (k.w - cx) / 2;
    const int ty = k.y + (k.h - cy) / 2;
    TextInFrame(dc, k, tx, ty, s);
    if (t == 304 || t == 305) dc.Line(tx, ty + cy, tx + cx / 2, ty + cy);
    if (t == 302 || t == 305 || t == 307) dc.Line(tx, ty - 1, tx + cx, ty - 1);
}

// ---- Time blocks (400-413).
void LargeClockFace(const Box& k, DeviceContext& dc) {
    const int c = (k.w - k.h / 2) / 2;
    const QBrush old = dc.SelectBrush(kClockFill);
    dc.Ellipse(k.x + c, k.y + 2, k.r - c, k.y + k.h / 2 + 2);
    dc.SelectBrush(old);
    const int L = (k.w - 2 * c) / 2;
    const int xc = (k.x + c + k.r - c) / 2;
    const int yc = (2 * k.y + k.h / 2 + 4) / 2;
    dc.Line(xc, yc, xc, yc - L);
    dc.Line(xc, yc, xc + L, yc);
}

void SmallClockFace(const Box& k, DeviceContext& dc) {
    const QBrush old = dc.SelectBrush(kClockFill);
    dc.Ellipse(k.x + 11, k.y + 4, k.x + 24, k.y + 17);
    dc.SelectBrush(old);
    const int xc = (2 * k.x + 35) / 2;
    const int yc = (2 * k.y + 21) / 2;
    dc.Line(xc, yc, xc, yc - 6);
    dc.Line(xc, yc, xc + 6, yc);
}

// The two head lines of an upright arrow from its tip (xa, yTip), spreading
// three units to each side over dy units (dy < 0 for an arrow pointing down).
void ArrowHead(DeviceContext& dc, int xa, int yTip, int dy) {
    dc.Line(xa, yTip, xa - 3, yTip + dy);
    dc.Line(xa, yTip, xa + 3, yTip + dy);
}

// The enable arrow of 406 and 407 at b - 5h/6.
void EnableArrow(const Box& k, DeviceContext& dc, int kk) {
    const int ya = k.b - 5 * k.h / 6;
    dc.Line(k.x + kk, ya, k.x + kk + 5 * k.w / 8, ya);
    dc.Line(k.x + kk + k.w / 2, ya, k.x + kk + k.w / 2 - 5, ya - 3);
    dc.Line(k.x + kk + k.w / 2, ya, k.x + kk + k.w / 2 - 5, ya + 3);
}

void DrawTimerSymbol(const CBlockObj& blk, DeviceContext& dc) {
    const Box k(blk);
    const int x = k.x, y = k.y, w = k.w, h = k.h, r = k.r, b = k.b;
    const DcFont base = DcFont::Swiss(12, 7);
    dc.SelectFont(base);
    // The name in its font, then the base font again.
    auto name = [&](const DcFont& font, int tx, int ty, const QString& s) {
        dc.SelectFont(font);
        TextInFrame(dc, k, tx, ty, s);
        dc.SelectFont(base);
    };
    switch (blk.m_nType) {
        case 400: {
            const int cw = 5;
            const int xa = x + (w - 5 * cw / 2) / 2;
            dc.Line(xa, b - 5 * h / 8, xa, b - 15 * h / 16);
            ArrowHead(dc, xa, b - 15 * h / 16, 4);
            const int xs = x + (w - 7 * cw / 2) / 2;
            const int s = 5 * w / 12;
            dc.Polyline({QPoint(xs, b - 3 * h / 8 - 2), QPoint(xs + s, b - 3 * h / 8 - 2),
                         QPoint(xs + s, b - 5 * h / 8 - 1), QPoint(xs + 2 * s, b - 5 * h / 8 - 1)});
            const QString n = QStringLiteral("ON-D");
            name(DcFont::Swiss(10, 5), x + (w - 5 * Len(n)) / 2 - 2, b - 2 - h / 4, n);
            break;
        }
        case 401: {
            const int xa = x + (w - 7) / 2;
            dc.Line(xa, b - 15 * h / 16, xa, b - 3 * h / 4);
            ArrowHead(dc, xa, b - 3 * h / 4, -4);
            const int xs = x + (w - 10) / 2;
            const int s = 5 * w / 12;
            dc.Polyline({QPoint(xs, b - 5 * h / 8 - 1), QPoint(xs + s, b - 5 * h / 8 - 1),
                         QPoint(xs + s, b - 3 * h / 8 - 2), QPoint(xs + 2 * s, b - 3 * h / 8 - 2)});
            const QString n = QStringLiteral("OFF-D");
            name(DcFont::FixedPitch(10, 3, QStringLiteral("Arial")), x + (w - 3 * Len(n)) / 2, b - 2 - h / 4,
                 n);
            break;
        }
        case 402: {
            const int xa = x + (w - 7) / 2;
            dc.Line(xa, b - 5 * h / 8, xa, b - 15 * h / 16);
            ArrowHead(dc, xa, b - 15 * h / 16, 4);
            ArrowHead(dc, xa, b - 5 * h / 8, -4);
            const int xs = x + (w - 12) / 2;
            dc.Line(xs, b - 3 * h / 8 - 2, xs + w / 2, b - 3 * h / 8 - 2);
            dc.LineTo(xs + w / 2, b - 5 * h / 8 - 1);
            dc.Line(xs + w / 4, b - 3 * h / 8 - 2, xs + w / 4, b - 5 * h / 8 - 1);
            dc.LineTo(xs + w / 4 + w / 2, b - 5 * h / 8 - 1);
            const QString n = QStringLiteral("ON/OFF");
            name(DcFont::FixedPitch(10, 3, QStringLiteral("Arial")), x + (w - 3 * Len(n)) / 2, b - 2 - h / 4,
                 n);
            break;
        }
        case 403: {
            const int xa = x + (w - 7) / 2;
            dc.Line(xa, b - 5 * h / 8, xa, b - 7 * h / 8);
            ArrowHead(dc, xa, b - 7 * h / 8, 6);
            const int xe = x + 7 * w / 8;
            dc.Polyline({QPoint(xa, b - 3 * h / 8 - 2), QPoint(x + w / 2, b - 3 * h / 8 - 2),
                         QPoint(x + w / 2, b - 5 * h / 8 - 1), QPoint(xe, b - 5 * h / 8 - 1)});
            dc.Line(xe, b - 5 * h / 8 - 1, xe - 6, b - 5 * h / 8 - 4);
            dc.Line(xe, b - 5 * h / 8 - 1, xe - 6, b - 5 * h / 8 + 2);
            const QString n = QStringLiteral("R-ON-D");
            name(DcFont::Swiss(9, 3), x + (w - 3 * Len(n)) / 2 - 2, b - 2 - h / 4, n);
            break;
        }
        case 404: {
            dc.Polyline({QPoint(x + w / 10, y + 3 * h / 10), QPoint(x + w / 4, y + 3 * h / 10),
                         QPoint(x + w / 4, y + h / 10), QPoint(r - w / 3, y + h / 10),
                         QPoint(r - w / 3, y + 3 * h / 10), QPoint(r - w / 10, y + 3 * h / 10)});
            dc.Polyline({QPoint(x + w / 10, b - 13), QPoint(x + w / 4, b - 13),
                         QPoint(x + w / 4, y + 2 * h / 5), QPoint(x + w / 4 + w / 6, y + 2 * h / 5),
                         QPoint(x + w / 4 + w / 6, b - 13), QPoint(r - w / 3, b - 13)});
            const QString n = QStringLiteral("W-R");
            name(DcFont::Swiss(12, 6), x + (w - 6 * Len(n)) / 2, b - 12, n);
            break;
        }
        case 405: {
            dc.Polyline({QPoint(x + w / 10, y + 2 * h / 5 - 2), QPoint(x + w / 4, y + 2 * h / 5 - 2),
                         QPoint(x + w / 4, y + h / 5 - 2), QPoint(r - w / 3, y + h / 5 - 2),
                         QPoint(r - w / 3, y + 2 * h / 5 - 2), QPoint(r - w / 10, y + 2 * h / 5 - 2)});
            dc.Line(x + w / 4, y + h / 5 - 2, x + w / 4 - w / 6, y + h / 3 - 2);
            dc.Line(x + w / 4, y + h / 5 - 2, x + w / 4 + w / 6, y + h / 3 - 2);
            dc.Polyline({QPoint(x + w / 10, y + 2 * h / 3 - 2), QPoint(x + w / 4, y + 2 * h / 3 - 2),
                         QPoint(x + w / 4, y + h / 2 - 2), QPoint(r - w / 4, y + h / 2 - 2),
                         QPoint(r - w / 4, y + 2 * h / 3 - 2), QPoint(r - w / 10, y + 2 * h / 3 - 2)});
            const QString n = QStringLiteral("ETWR");
            name(DcFont::Swiss(10, 4), x + (w - 4 * Len(n)) / 2 - 2, b - 2 - h / 4, n);
            break;
        }
        case 406: {
            EnableArrow(k, dc, (w - 10) / 2);
            const int yl = b - 12;
            const int yh = b - 20;
            QPoint pts[20];
            int n = 0;
            pts[n++] = QPoint(x + w / 20, yl);
            bool bHigh = false;
            for (int e = 3; e <= 17; e += 2) {
                const int xe = x + e * w / 20;
                pts[n++] = QPoint(xe, bHigh ? yh : yl);
                bHigh = !bHigh;
                pts[n++] = QPoint(xe, bHigh ? yh : yl);
            }
            pts[n++] = QPoint(x + 19 * w / 20, yl);
            dc.Polyline(pts, n);
            const QString s = QStringLiteral("A-P-G");
            name(DcFont::FixedPitch(10, 4), x + (w - 4 * Len(s)) / 2, b - 10, s);
            break;
        }
        case 407: {
            const int kk = (w - 17) / 2;
            EnableArrow(k, dc, kk);
            const int L = b - 7 * h / 16;
            const int H = L - h / 4;
            dc.Polyline({QPoint(x + kk, L), QPoint(x + kk + 7, L), QPoint(x + kk + 7, H),
                         QPoint(x + kk + 14, H), QPoint(x + kk + 14, L), QPoint(x + kk + 21, L)});
            const QString s = QStringLiteral("R-G");
            TextInFrame(dc, k, x + (w - 7 * Len(s)) / 2, b - 3 - h / 4, s);
            break;
        }
        case 408:
        case 409: {
            const QString s = blk.m_nType == 408 ? QStringLiteral("S-L-S") : QStringLiteral("M-F-S");
            name(DcFont::FixedPitch(10, 4), x + (w - 4 * Len(s)) / 2, y + (h - 10) / 2, s);
            break;
        }
        case 410:
        case 411: {
            const QString s = blk.m_nType == 410 ? QStringLiteral("W-T") : QStringLiteral("Y-T");
            TextInFrame(dc, k, x + (w - 7 * Len(s)) / 2, b - 12, s);
            LargeClockFace(k, dc);
            break;
        }
        case 412:
        case 413: {
            const QString s = blk.m_nType == 412 ? QStringLiteral("AC") : QStringLiteral("SW");
            const int cx = dc.GetTextExtent(s).width();
            TextInFrame(dc, k, x + 1 + (25 - cx) / 2, b - 15, s);
            if (blk.m_nType == 412)
                name(DcFont::Swiss(20, 12), x + 1, y + 4, QStringLiteral("*"));
            else
                dc.Polyline({QPoint(x + 2, y + 14), QPoint(x + 5, y + 14), QPoint(x + 5, y + 5),
                             QPoint(x + 8, y + 5), QPoint(x + 8, y + 14), QPoint(x + 11, y + 14)});
            SmallClockFace(k, dc);
            break;
        }
        default:
            break;
    }
}

// ---- Special functions (800-827).
void OutputPulse(const Box& k, DeviceContext& dc, int xr) {
    const int x = k.x, w = k.w, h = k.h, b = k.b;
    dc.Polyline({QPoint(x + w / 10, b - h / 4), QPoint(xr, b - h / 4), QPoint(xr, b - h / 2),
                 QPoint(x + 7 * w / 10, b - h / 2), QPoint(x + 7 * w / 10, b - h / 4),
                 QPoint(x + 9 * w / 10, b - h / 4)});
}

void OutputArrow(DeviceContext& dc, int ya, int xa, int xe, int xh) {
    dc.Line(xa, ya, xe, ya);
    dc.Line(xe, ya, xh, ya - 4);
    dc.Line(xe, ya, xh, ya + 4);
}

void DrawSpecialSymbol(const CBlockObj& blk, DeviceContext& dc) {
    const Box k(blk);
    const int x = k.x, y = k.y, w = k.w, h = k.h, r = k.r, b = k.b;
    const DcFont f12x6 = DcFont::FixedPitch(12, 6);
    const DcFont f12x7 = DcFont::FixedPitch(12, 7);
    dc.SelectFont(f12x6);
    auto centred = [&](const char* psz) {
        const QString s = QLatin1String(psz);
        TextInFrame(dc, k, x + (w - 6 * Len(s)) / 2, y + (h - 12) / 2, s);
    };
    switch (blk.m_nType) {
        case 800: {
            const QString s = QStringLiteral("U/D");
            TextInFrame(dc, k, x + (w - 6 * Len(s)) / 2, b - 12, s);
            const int xa = x + (w - 15) / 2;
            dc.Line(xa, b - 24, xa, b - 36);
            ArrowHead(dc, xa, b - 36, 6);
            break;
        }
        case 801:
            centred("H-C");
            break;
        case 808:
            centred("L-R");
            break;
        case 809:
            centred("P-R");
            break;
        case 810:
            centred("Text");
            break;
        case 812:
            centred(">>");
            break;
        case 813:
            centred("MR");
            break;
        case 814:
            centred("MW");
            break;
        case 802: {
            const int t = 3 * h / 10;
            const int u = h / 5;
            dc.Polyline({QPoint(x + w / 10, b - t - 1), QPoint(x + 4 * w / 10, b - t - u - 1),
                         QPoint(x + 5 * w / 10, b - t - u + h / 10 - 1),
                         QPoint(x + 6 * w / 10, b - t - u - 1), QPoint(x + 9 * w / 10, b - t - 1)});
            OutputPulse(k, dc, x + 3 * w / 10);
            break;
        }
        case 803:
            TextInFrame(dc, k, x + w / 2, b - 15 * h / 16, QStringLiteral("A"));
            dc.Polyline({QPoint(x + w / 10, b - 9 * h / 16), QPoint(x + 4 * w / 10, b - 9 * h / 16),
                         QPoint(x + w / 4, b - 3 * h / 4), QPoint(x + w / 10, b - 9 * h / 16)});
            OutputPulse(k, dc, x + w / 2);
            break;
        case 804:
            TextInFrame(dc, k, x + 3 * w / 5 + 2, b - 15 * h / 16, QStringLiteral("A"));
            dc.Line(x + 3 * w / 10, b - 3 * h / 5 - 1, x + 6 * w / 10, b - 3 * h / 5 - 3 * h / 10 - 1);
            OutputPulse(k, dc, x + 3 * w / 10);
            break;
        case 805: {
            const int a = (w - 12) / 2;
            TextInFrame(dc, k, x + a - 3, y + (h - 12) / 2, QStringLiteral("A"));
            const int ym = y + h / 2;
            dc.Line(x + a + 6, ym, x + a + 15, ym);
            dc.Line(x + a + 15, ym, x + a + 9, ym - 4);
            dc.Line(x + a + 15, ym, x + a + 9, ym + 4);
            break;
        }
        case 806: {
            dc.MoveTo(x + 3, y + h / 3);
            dc.ArcTo(x + 3, y + h / 6, x + w / 2, y + h / 2, QPoint(x + 3, y + h / 3 + 2),
                     QPoint(x + w / 2, y + h / 3), true);
            dc.ArcTo(x + w / 2, y + h / 6, r - 3, y + h / 2, QPoint(x + w / 2, y + h / 3),
                     QPoint(r - 3, y + h / 3 - 3), false);
            const int lo = b - h / 5;
            const int hi = b - 2 * h / 5;
            dc.Polyline({QPoint(x + w / 20, lo), QPoint(x + 3 * w / 20, lo), QPoint(x + 3 * w / 20, hi),
                         QPoint(x + 5 * w / 20, hi), QPoint(x + 5 * w / 20, lo), QPoint(x + 15 * w / 20, lo),
                         QPoint(x + 15 * w / 20, hi), QPoint(x + 17 * w / 20, hi),
                         QPoint(x + 17 * w / 20, lo), QPoint(x + 19 * w / 20, lo)});
            break;
        }
        case 807:
            dc.Polyline({QPoint(x + 4 * w / 14, b - 5 * h / 8), QPoint(x + 10 * w / 14, b - 5 * h / 8),
                         QPoint(x + 7 * w / 14, b - 7 * h / 8), QPoint(x + 4 * w / 14, b - 5 * h / 8)});
            dc.Polyline({QPoint(x + w / 14, b - h / 4), QPoint(x + 3 * w / 14, b - h / 4),
                         QPoint(x + 3 * w / 14, b - 2 * (h / 4)), QPoint(x + 11 * w / 14, b - 2 * (h / 4)),
                         QPoint(x + 11 * w / 14, b - h / 4), QPoint(x + 13 * w / 14, b - h / 4)});
            break;
        case 815:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 6, y, QStringLiteral("+="));
            TextInFrame(dc, k, x + 6, b - 24, QStringLiteral("A"));
            OutputArrow(dc, b - 18, x + 15, x + 22, x + 18);
            break;
        case 816:
            TextInFrame(dc, k, x + 6, b - 24, QStringLiteral("A"));
            for (int yy : {6, 8, 10, 12}) dc.Line(x + 7, y + yy, x + 12, y + yy);
            for (int yy : {7, 11}) dc.Line(x + 14, y + yy, x + 18, y + yy);
            dc.Line(x + 19, y + 9, x + 24, y + 9);
            OutputArrow(dc, b - 18, x + 14, x + 24, x + 20);
            break;
        case 817:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 3, b - 24, QStringLiteral("A"));
            dc.Polyline({QPoint(x + 3, b - 25), QPoint(x + 7, b - 30), QPoint(x + 10, b - 30),
                         QPoint(x + 10, b - 25), QPoint(x + 20, b - 25)});
            OutputArrow(dc, b - 18, x + 12, x + 22, x + 18);
            break;
        case 818:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 3, b - 24, QStringLiteral("A"));
            dc.Polyline({QPoint(x + 3, b - 25), QPoint(x + 7, b - 30), QPoint(x + 10, b - 27),
                         QPoint(x + 18, b - 27)});
            OutputArrow(dc, b - 18, x + 12, x + 22, x + 18);
            break;
        case 819:
            dc.SelectFont(DcFont::FixedPitch(12, 7, QStringLiteral("Arial")));
            TextInFrame(dc, k, x + 6, b - 30, QStringLiteral("~"));
            OutputArrow(dc, b - 22, x + 16, x + 23, x + 19);
            dc.Polyline({QPoint(x + 3, b - 7), QPoint(x + 6, b - 7), QPoint(x + 6, b - 14),
                         QPoint(x + 9, b - 14), QPoint(x + 9, b - 7), QPoint(r - 9, b - 7),
                         QPoint(r - 9, b - 14), QPoint(r - 6, b - 14), QPoint(r - 6, b - 7),
                         QPoint(r - 3, b - 7)});
            break;
        case 820:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 6, b - 24, QStringLiteral("Ax"));
            dc.Polyline({QPoint(x + 6, b - 25), QPoint(x + 6, b - 28), QPoint(x + 9, b - 31)});
            dc.Line(x + 10, b - 31, x + 16, b - 31);
            break;
        case 821:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 8, b - 40, QStringLiteral("_"));
            TextInFrame(dc, k, x + 15, b - 35, QStringLiteral("_"));
            TextInFrame(dc, k, x + 6, b - 24, QStringLiteral("Ax"));
            break;
        case 822:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 6, b - 24, QStringLiteral("Ax"));
            dc.Line(x + 8, b - 26, x + 21, b - 26);
            break;
        case 823:
            dc.SelectFont(f12x7);
            TextInFrame(dc, k, x + 3, y, QStringLiteral("+="));
            TextInFrame(dc, k, x + 3, b - 24, QStringLiteral("E"));
            OutputArrow(dc, b - 18, x + 12, x + 22, x + 18);
            break;
        case 824:
        case 825:
        case 826:
        case 827: {
            static const char* const texts[4] = {"I", "Q", "AI", "AQ"};
            const int xm = x + 2 * w / 5;
            TextInFrame(dc, k, xm - 2, b - 21, QLatin1String(texts[blk.m_nType - 824]));
            dc.SelectPen(DeviceContext::DottedPen(Qt::black));
            dc.Line(xm, b - 29, xm, b - 25);
            dc.Line(x + 3, b - 25, x + 23, b - 25);
            dc.SelectPen(DeviceContext::SolidPen(Qt::black, 4));
            dc.Line(xm, b - 25, xm, b - 25);
            break;
        }
        default:
            break;  // 811 and anything else: no symbol
    }
}

// ---- Word, bit and motion blocks (830-856), newer series only.
void DrawWordBitSymbol(const CBlockObj& blk, DeviceContext& dc, const ViewContext& view) {
    const int t = blk.m_nType;
    if (!IsNewerSeries(view) || t < 830 || t > 856) return;
    static const char* const names[27] = {
        "BOOL", "TDT",  "BCD",  "BIN", "ROL", "ROR", "SHL",  "SHR", "&",    ">1",  "1",   "&",   ">1", "=1",
        "AXIV", "DXIV", "Rand", "MEM", "ENC", "SMC", "SMCE", "PTO", "PTOE", "SEG", "WTB", "UDC", "CRC"};
    const Box k(blk);
    const int x = k.x, y = k.y;
    dc.SelectFont(DcFont::FixedPitch(12, 8, QStringLiteral("Arial")));
    const QString s = QLatin1String(names[t - 830]);
    const QSize ext = dc.GetTextExtent(s);
    const int cx = ext.width();
    const int cy = ext.height();
    // A name in a font of its own, centred by its width in that font on the
    // nWidth units from x + nLeft.
    auto nameIn = [&](const DcFont& font, int nLeft, int nWidth) {
        dc.SelectFont(font);
        TextInFrame(dc, k, x + nLeft + (nWidth - dc.GetTextExtent(s).width()) / 2, y + 12, s);
    };
    if ((t >= 831 && t <= 837) || t == 844 || t == 845 || t == 846) {
        nameIn(DcFont::Swiss(12, 5), 1, 25);
    } else if (t == 847) {
        nameIn(DcFont::Swiss(10, 5), 0, 26);
    } else if (t == 850 || t == 852) {
        nameIn(DcFont::Swiss(11, 4), 0, 26);
    } else if (t >= 848 && t <= 856) {
        nameIn(DcFont::Swiss(12, 5), 0, 26);
    } else if (t >= 838 && t <= 843) {
        const int tx = x + 1 + (25 - cx) / 2;
        const int ty = y + 9;
        TextInFrame(dc, k, tx, ty, s);
        if (t == 839 || t == 842) dc.Line(tx - 1, ty + cy - 2, tx - 1 + cx / 2, ty + cy - 2);
        if (t == 840 || t == 841) dc.Line(tx - 1, y + 8, tx + cx, y + 8);
        if (t == 842) dc.Line(tx - 1, y + 8, tx - 1 + cx, y + 8);
        dc.SelectFont(DcFont::Swiss(10, 4, QStringLiteral("Arial"), 900));
        const QString mask = QStringLiteral("MASK");
        const int cm = dc.GetTextExtent(mask).width();
        TextInFrame(dc, k, x + 1 + (25 - cm) / 2, y + 24, mask);
    } else if (t == 830) {
        dc.SelectFont(DcFont::Swiss(9, 3));
        const int cxb = dc.GetTextExtent(s).width();
        const int xb = x + (25 - cxb) / 2;
        for (int yy : {7, 10, 13, 16}) dc.Line(xb, y + yy, xb + 5, y + yy);
        dc.Polyline(
            {QPoint(xb + 5, y + 5), QPoint(xb + 5, y + 19), QPoint(xb + 15, y + 13), QPoint(xb + 5, y + 5)});
        dc.Line(xb + 15, y + 13, xb + 20, y + 13);
        TextInFrame(dc, k, xb, y + 24, s);
    }
}

// ---- Mathematical functions (860-879), newer series only.
void DrawMathSymbol(const CBlockObj& blk, DeviceContext& dc, const ViewContext& view) {
    const int t = blk.m_nType;
    if (!IsNewerSeries(view) || t < 860 || t > 879) return;
    static const char* const names[20] = {"ODD", "EVEN", "MOD",  "REM", "LOG", "SQRT",  "ABS",
                                          "GCD", "LCM",  "POW2", "EXP", "FIX", "round", "SIN",
                                          "COS", "TAN",  "COT",  "SEC", "CSC", "QUAD"};
    const Box k(blk);
    dc.SelectFont(DcFont::FixedPitch(12, 5, QStringLiteral("Arial")));
    const QString s = QLatin1String(names[t - 860]);
    const int cx = dc.GetTextExtent(s).width();
    TextInFrame(dc, k, k.x + 1 + (25 - cx) / 2, k.y + 12, s);
}

// ---- Data log (911), newer series only.
void DrawDataLogSymbol(const CBlockObj& blk, DeviceContext& dc, const ViewContext& view) {
    if (!IsNewerSeries(view)) return;
    const Box k(blk);
    dc.SelectFont(DcFont::FixedPitch(12, 5, QStringLiteral("Arial")));
    const QString s = QStringLiteral("L");
    const int cx = dc.GetTextExtent(s).width();
    TextInFrame(dc, k, k.x + 1 + (25 - cx) / 2, k.y + 12, s);
}

}  // namespace

void CBlockObj::DrawSymbol(DeviceContext& dc, const ViewContext& view) {
    // The I/O letter is text only, in the current font.
    if (m_nType >= 600 && m_nType <= 611) {
        DrawIOSymbol(*this, dc);
        return;
    }
    // The family painters start with a black one-unit pen; the pen and font
    // are put back afterwards.
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    const DcFont oldFont = dc.CurrentFont();
    switch (DrawClassOf(*this).painter) {
        case BlockDrawClass::kLadder:
            DrawLadderSymbol(*this, dc);
            break;
        case BlockDrawClass::kLogic:
            DrawLogicSymbol(*this, dc);
            break;
        case BlockDrawClass::kTimer:
            DrawTimerSymbol(*this, dc);
            break;
        case BlockDrawClass::kSpecial:
            DrawSpecialSymbol(*this, dc);
            break;
        case BlockDrawClass::kWordBit:
            DrawWordBitSymbol(*this, dc, view);
            break;
        case BlockDrawClass::kMath:
            DrawMathSymbol(*this, dc, view);
            break;
        case BlockDrawClass::kDataLog:
            DrawDataLogSymbol(*this, dc, view);
            break;
        case BlockDrawClass::kNone:
            break;
    }
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
}
