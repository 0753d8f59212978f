#include "model/widgetsymbols.h"

#include <QColor>
#include <QString>

#include "platform/dc.h"

namespace {

const QColor kBoxFill(245, 217, 129);
const QColor kClockFill(255, 223, 140);

DcFont Fixed(int h, int w) { return DcFont::FixedPitch(h, w); }
DcFont Arial(int h, int w, int nWeight = 400) {
    return DcFont::Swiss(h, w, QStringLiteral("Arial"), nWeight);
}

void Label(DeviceContext& dc, int x, int y, const DcFont& font, const char* psz) {
    dc.SelectFont(font);
    dc.TextOut(x, y, QString::fromLatin1(psz));
}

// A label centred in the box: x = box left + (nSpan - width) / 2 + nShift.
void Centred(DeviceContext& dc, QPoint box, int y, const DcFont& font, const char* psz, int nSpan,
             int nShift) {
    dc.SelectFont(font);
    const QString s = QString::fromLatin1(psz);
    dc.TextOut(box.x() + (nSpan - dc.GetTextExtent(s).width()) / 2 + nShift, box.y() + y, s);
}

void ArrowUp(DeviceContext& dc, int x, int y) {
    dc.Line(x, y + 8, x, y);
    dc.Polyline({QPoint(x - 2, y + 2), QPoint(x, y), QPoint(x + 2, y + 2)});
}
void ArrowDown(DeviceContext& dc, int x, int y) {
    dc.Line(x, y, x, y + 8);
    dc.Polyline({QPoint(x - 2, y + 6), QPoint(x, y + 8), QPoint(x + 2, y + 6)});
}
void ArrowRight(DeviceContext& dc, int x, int y) {
    dc.Line(x, y, x + 8, y);
    dc.Polyline({QPoint(x + 6, y - 2), QPoint(x + 8, y), QPoint(x + 6, y + 2)});
}
void Clock(DeviceContext& dc, int x, int y, int d) {
    const QBrush old = dc.SelectBrush(QBrush(kClockFill));
    dc.Ellipse(x, y, x + d, y + d);
    dc.SelectBrush(old);
    const int cx = x + d / 2, cy = y + d / 2;
    dc.Line(cx, cy, cx, y + 2);
    dc.Line(cx, cy, x + d - 3, cy);
}
void Pulse(DeviceContext& dc, int x, int y, int w, int h) {
    dc.Polyline({QPoint(x, y + h), QPoint(x + w / 3, y + h), QPoint(x + w / 3, y), QPoint(x + 2 * w / 3, y),
                 QPoint(x + 2 * w / 3, y + h), QPoint(x + w, y + h)});
}

void TimeSymbol(DeviceContext& dc, QPoint box, int t) {
    const int x = box.x(), y = box.y();
    const DcFont base = Fixed(12, 5), small = Fixed(10, 4);
    switch (t) {
        case 400:
            ArrowUp(dc, x + 4, y + 4);
            dc.Polyline({QPoint(x + 8, y + 16), QPoint(x + 14, y + 16), QPoint(x + 14, y + 6),
                         QPoint(x + 21, y + 6)});
            Label(dc, x + 1, y + 22, base, "ON-D");
            break;
        case 401:
            ArrowDown(dc, x + 4, y + 4);
            dc.Polyline({QPoint(x + 8, y + 6), QPoint(x + 14, y + 6), QPoint(x + 14, y + 16),
                         QPoint(x + 21, y + 16)});
            Label(dc, x + 1, y + 22, small, "OFF-D");
            break;
        case 402:
            ArrowUp(dc, x + 3, y + 4);
            ArrowDown(dc, x + 8, y + 4);
            Pulse(dc, x + 11, y + 6, 11, 10);
            Label(dc, x, y + 22, small, "ON/OFF");
            break;
        case 403:
            ArrowUp(dc, x + 4, y + 4);
            dc.Polyline({QPoint(x + 8, y + 16), QPoint(x + 14, y + 16), QPoint(x + 14, y + 6),
                         QPoint(x + 19, y + 6)});
            dc.Polyline({QPoint(x + 17, y + 4), QPoint(x + 19, y + 6), QPoint(x + 17, y + 8)});
            Label(dc, x, y + 22, small, "R-ON-D");
            break;
        case 404:
            Pulse(dc, x + 2, y + 4, 18, 5);
            Pulse(dc, x + 2, y + 12, 10, 5);
            Label(dc, x + 3, y + 22, base, "W-R");
            break;
        case 405:
            ArrowUp(dc, x + 4, y + 4);
            Pulse(dc, x + 8, y + 6, 12, 10);
            Label(dc, x, y + 22, Fixed(10, 3), "E-F-W-R");
            break;
        case 406:
            ArrowRight(dc, x + 2, y + 4);
            for (int i = 0; i < 4; ++i) Pulse(dc, x + 2 + 5 * i, y + 10, 5, 6);
            Label(dc, x + 1, y + 22, small, "A-P-G");
            break;
        case 407:
            ArrowRight(dc, x + 2, y + 4);
            Pulse(dc, x + 4, y + 10, 15, 6);
            Label(dc, x + 3, y + 22, base, "R-G");
            break;
        case 408:
            Label(dc, x + 1, y + 12, small, "S-L-S");
            break;
        case 409:
            Label(dc, x + 1, y + 12, small, "M-F-S");
            break;
        case 410:
        case 411:
            Clock(dc, x + 5, y + 3, 14);
            Label(dc, x + 3, y + 22, base, t == 410 ? "W-T" : "Y-T");
            break;
        case 412:
            Label(dc, x, y + 1, Arial(20, 12), "*");
            Clock(dc, x + 11, y + 4, 11);
            Label(dc, x + 4, y + 22, Arial(12, 7), "AC");
            break;
        default:  // 413
            dc.Polyline(
                {QPoint(x + 2, y + 14), QPoint(x + 5, y + 14), QPoint(x + 5, y + 8), QPoint(x + 9, y + 8)});
            Clock(dc, x + 10, y + 4, 11);
            Label(dc, x + 4, y + 22, Arial(12, 7), "SW");
            break;
    }
}

void SpecialSymbol(DeviceContext& dc, QPoint box, int t) {
    const int x = box.x(), y = box.y();
    const DcFont base = DcFont::FixedPitch(12, 5, QStringLiteral("Arial"));
    switch (t) {
        case 800:
            ArrowUp(dc, x + 5, y + 4);
            ArrowDown(dc, x + 5, y + 12);
            Label(dc, x + 9, y + 22, base, "U/D");
            break;
        case 801:
            Label(dc, x + 3, y + 12, base, "H-C");
            break;
        case 802:
        case 804:
            dc.Polyline({QPoint(x + 2, y + 12), QPoint(x + 6, y + 4), QPoint(x + 10, y + 12),
                         QPoint(x + 14, y + 4), QPoint(x + 18, y + 12)});
            Pulse(dc, x + 2, y + 18, 18, 8);
            break;
        case 803:
            dc.Polyline({QPoint(x + 12, y + 4), QPoint(x + 20, y + 14), QPoint(x + 4, y + 14),
                         QPoint(x + 12, y + 4)});
            Label(dc, x + 2, y + 2, base, "A");
            Pulse(dc, x + 2, y + 20, 18, 8);
            break;
        case 805:
            Label(dc, x + 8, y + 4, base, "A");
            ArrowRight(dc, x + 6, y + 24);
            break;
        case 806:
            dc.ArcTo(x + 2, y + 4, x + 12, y + 14, QPoint(x + 12, y + 9), QPoint(x + 2, y + 9), false);
            dc.ArcTo(x + 11, y + 4, x + 21, y + 14, QPoint(x + 21, y + 9), QPoint(x + 11, y + 9), false);
            dc.Line(x + 2, y + 20, x + 21, y + 20);
            break;
        case 807:
            dc.Polyline({QPoint(x + 12, y + 4), QPoint(x + 20, y + 14), QPoint(x + 4, y + 14),
                         QPoint(x + 12, y + 4)});
            Pulse(dc, x + 2, y + 20, 18, 8);
            break;
        case 810:
            Label(dc, x + 1, y + 12, base, "Text");
            break;
        case 815:
        case 823:
            Label(dc, x + 6, y + 1, base, "+=");
            Label(dc, x + 8, y + 12, Fixed(12, t == 815 ? 8 : 7), t == 815 ? "A" : "E");
            ArrowRight(dc, x + 6, y + 28);
            break;
        case 816:
            for (int i = 0; i < 4; ++i) dc.Line(x + 2, y + 4 + 4 * i, x + 6, y + 4 + 4 * i);
            dc.Line(x + 6, y + 8, x + 14, y + 8);
            dc.Line(x + 6, y + 12, x + 14, y + 12);
            dc.Line(x + 14, y + 10, x + 20, y + 10);
            Label(dc, x + 8, y + 16, Fixed(12, 6), "A");
            ArrowRight(dc, x + 6, y + 30);
            break;
        case 817:
        case 818:
            if (t == 817)
                dc.Polyline({QPoint(x + 2, y + 14), QPoint(x + 8, y + 14), QPoint(x + 16, y + 4),
                             QPoint(x + 21, y + 4)});
            else
                dc.Polyline({QPoint(x + 2, y + 14), QPoint(x + 6, y + 6), QPoint(x + 12, y + 4),
                             QPoint(x + 21, y + 4)});
            Label(dc, x + 8, y + 16, Fixed(12, 7), "A");
            ArrowRight(dc, x + 6, y + 30);
            break;
        case 819:
            ArrowRight(dc, x + 6, y + 4);
            Label(dc, x + 8, y + 10, Arial(12, 7), "~");
            Pulse(dc, x + 2, y + 22, 18, 6);
            break;
        case 820:
            dc.ArcTo(x + 4, y + 4, x + 20, y + 14, QPoint(x + 20, y + 9), QPoint(x + 4, y + 9), false);
            Label(dc, x + 5, y + 18, Fixed(12, 7), "Ax");
            break;
        case 821:
            dc.Line(x + 4, y + 6, x + 10, y + 6);
            dc.Line(x + 12, y + 12, x + 18, y + 12);
            Label(dc, x + 5, y + 18, Fixed(12, 7), "Ax");
            break;
        default:  // 822
            dc.Line(x + 4, y + 8, x + 19, y + 8);
            Label(dc, x + 5, y + 18, Fixed(12, 7), "Ax");
            break;
    }
}

const char* WordLabel(int t) {
    static const char* const kLabels[] = {
        "BCD",  "BIN",  "ROL",   "ROR", "SHL", "SHR",  "&",   ">1",   "1",   "&",   ">1",  "=1", "AXIV",
        "DXIV", "Rand", nullptr, "ENC", "SMC", "SMCE", "PTO", "PTOE", "SEG", "WTB", "UDC", "CRC"};
    return t >= 832 && t <= 856 ? kLabels[t - 832] : nullptr;
}

void WordSymbol(DeviceContext& dc, QPoint box, int t) {
    const char* psz = WordLabel(t);
    if (!psz) return;
    if (t >= 838 && t <= 843) {
        Centred(dc, box, 9, Fixed(12, 5), psz, 25, 1);
        const int x = box.x() + 8, y = box.y();
        if (t == 840 || t == 841 || t == 842) dc.Line(x, y + 8, x + 9, y + 8);
        if (t == 839 || t == 842) dc.Line(x, y + 21, x + 4, y + 21);
        Centred(dc, box, 24, Arial(10, 4, 900), "MASK", 25, 1);
        return;
    }
    const bool bNarrow = t == 850 || t == 852;
    const DcFont font = bNarrow ? Arial(10, 3) : Arial(12, 5);
    if (t <= 846)
        Centred(dc, box, 12, font, psz, 25, 1);
    else
        Centred(dc, box, 12, font, psz, 26, 0);
}

void MathSymbol(DeviceContext& dc, QPoint box, int t) {
    static const char* const kLabels[] = {"ODD", "EVEN", "MOD",  "REM", "LOG", "SQRT",  "ABS",
                                          "GCD", "LCM",  "POW2", "EXP", "FIX", "round", "SIN",
                                          "COS", "TAN",  "COT",  "SEC", "CSC", "QUAD"};
    Centred(dc, box, 12, Arial(12, 5), kLabels[t - 860], 25, 1);
}

void OperandSymbol(DeviceContext& dc, QPoint box, bool bFlag) {
    Label(dc, box.x() + 6, box.y() + 7, Fixed(14, 8), bFlag ? "AM" : "AI");
}

}  // namespace

namespace WidgetSymbols {

void Draw(DeviceContext& dc, QPoint box, int t, int nNumber) {
    const QColor oldBk = dc.SetBkColor(kBoxFill);
    if (t < 0) {
        if (nNumber >= 4000 && nNumber <= 4127) OperandSymbol(dc, box, false);
        if (nNumber >= 4288 && nNumber <= 4799) OperandSymbol(dc, box, true);
    } else if (t >= 400 && t <= 413) {
        TimeSymbol(dc, box, t);
    } else if ((t >= 800 && t <= 807) || (t >= 815 && t <= 822) || t == 810 || t == 823) {
        SpecialSymbol(dc, box, t);
    } else if (t >= 832 && t <= 856 && t != 847) {
        WordSymbol(dc, box, t);
    } else if (t >= 860 && t <= 879) {
        MathSymbol(dc, box, t);
    } else if (t == 608 || t == 610) {
        OperandSymbol(dc, box, t == 610);
    }
    dc.SetBkColor(oldBk);
}

}  // namespace WidgetSymbols
