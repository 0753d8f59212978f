// The symbols of the block palette: one painter per list. Coordinates in the
// symbol painters are box coordinates (x from the box's left edge, y from its
// top edge); every painter returns the top of the item's name in the box.
#include <QPainter>

#include "app/appglobals.h"
#include "app/stringtable.h"
#include "app/workspaceview.h"
#include "platform/dc.h"

namespace {
const QColor kBoxFill(245, 217, 129);
const QColor kSelection(200, 0, 0);
const QColor kClockFill(255, 223, 140);
const QColor kBlack(0, 0, 0);

constexpr int kBoxW = CWorkspaceView::kBoxWidth;
constexpr int kBoxH = CWorkspaceView::kBoxHeight;
// The name starts this far right of the box.
constexpr int kNameGap = 5;
// Name top in the TMR and Misc lists.
constexpr int kFixedNameTop = 16;

DcFont Arial(int nHeight, int nWidth, int nWeight = 400) {
    return DcFont::Swiss(nHeight, nWidth, QStringLiteral("Arial"), nWeight);
}

// The name top that centres a label of this height on the box.
int CentredNameTop(int nLabelHeight) { return (kBoxH - nLabelHeight) / 2; }

// A label at a box position, in the font; returns its extent.
QSize TextAt(DeviceContext& dc, int x, int y, const QString& strText, const DcFont& font) {
    dc.SelectFont(font);
    const QSize size = dc.GetTextExtent(strText);
    dc.TextOut(x, y, strText);
    return size;
}

// A label centred horizontally (dx pixels right of the exact centre) with its top at y.
QRect TextCentredX(DeviceContext& dc, int x, int y, const QString& strText, const DcFont& font, int dx = 0) {
    dc.SelectFont(font);
    const QSize size = dc.GetTextExtent(strText);
    const int left = x + (kBoxW - size.width()) / 2 + dx;
    dc.TextOut(left, y, strText);
    return {left, y, size.width(), size.height()};
}

// A label centred both ways in the box.
QRect TextCentred(DeviceContext& dc, int x, int y, const QString& strText, const DcFont& font) {
    dc.SelectFont(font);
    const QSize size = dc.GetTextExtent(strText);
    return TextCentredX(dc, x, y + (kBoxH - size.height()) / 2, strText, font);
}

void Lines(DeviceContext& dc, int x, int y, std::initializer_list<QPoint> points) {
    std::vector<QPoint> moved;
    moved.reserve(points.size());
    for (const QPoint& pt : points) moved.push_back(pt + QPoint(x, y));
    dc.Polyline(moved.data(), static_cast<int>(moved.size()));
}

// A line one pixel above the label, as wide as the label.
void Overline(DeviceContext& dc, const QRect& rcLabel) {
    dc.Line(rcLabel.left(), rcLabel.top() - 1, rcLabel.left() + rcLabel.width(), rcLabel.top() - 1);
}

// The mark that turns ">1" into greater-or-equal-1: a line under the label's left half.
void GreaterEqualMark(DeviceContext& dc, const QRect& rcLabel, int yMark) {
    dc.Line(rcLabel.left(), yMark, rcLabel.left() + rcLabel.width() / 2, yMark);
}

// ---- BSC

// "&" with a rising or falling edge arrow at its left, the pair centred in the box.
QRect EdgeGate(DeviceContext& dc, int x, int y, bool bRising) {
    const QString strLabel = QStringLiteral("&");
    dc.SelectFont(Arial(14, 8));
    const QSize size = dc.GetTextExtent(strLabel);
    const int w = size.width();
    const int h = size.height();
    const int pairLeft = x + (kBoxW - 2 * w) / 2;
    const int top = y + (kBoxH - h) / 2;
    dc.TextOut(pairLeft + w, top, strLabel);
    const int shaftX = pairLeft + 2 * w / 3;
    const int tipY = bRising ? top : top + 2 * h / 3;
    dc.Line(shaftX, top, shaftX, top + 2 * h / 3);
    dc.Line(shaftX, tipY, pairLeft + w / 3, top + h / 3);
    dc.Line(shaftX, tipY, pairLeft + w, top + h / 3);
    return {pairLeft, top, 2 * w, h};
}

int BasicSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    const DcFont font = Arial(14, 8);
    switch (nType) {
        case 300:
            TextCentred(dc, x, y, QStringLiteral("&"), font);
            break;
        case 301:
            EdgeGate(dc, x, y, true);
            break;
        case 302:
            Overline(dc, TextCentred(dc, x, y, QStringLiteral("&"), font));
            break;
        case 303: {
            const QRect rcPair = EdgeGate(dc, x, y, false);
            dc.Line(rcPair.left() + 3, rcPair.top() - 1, rcPair.left() + rcPair.width(), rcPair.top() - 1);
            break;
        }
        case 304:
        case 305: {
            const QRect rc = TextCentred(dc, x, y, QStringLiteral(">1"), font);
            GreaterEqualMark(dc, rc, y + kBoxH - rc.height());
            if (nType == 305) Overline(dc, rc);
            break;
        }
        case 306:
            TextCentred(dc, x, y, QStringLiteral("=1"), font);
            break;
        case 307:
            Overline(dc, TextCentred(dc, x, y, QStringLiteral("1"), font));
            break;
        default:
            break;
    }
    return CentredNameTop(font.nHeight);
}

// ---- I/O

int IoSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    static const std::pair<unsigned, const char*> kLabels[] = {
        {600, "I"}, {611, "F"}, {602, "S"},  {603, "lo"}, {604, "hi"}, {605, "Q"},
        {606, "X"}, {607, "M"}, {608, "AI"}, {609, "AQ"}, {610, "AM"},
    };
    const DcFont font = Arial(14, 8);
    for (const auto& [nCode, pszLabel] : kLabels)
        if (nCode == nType) TextCentred(dc, x, y, QString::fromLatin1(pszLabel), font);
    return CentredNameTop(font.nHeight);
}

void SmallCircle(DeviceContext& dc, int x, int y) {
    dc.SelectBrush(QBrush(Qt::white));
    dc.Ellipse(x + 18, y + 2, x + 25, y + 8);
}

int LadderIoSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    dc.Line(x, y + 18, x + 8, y + 18);
    if (nType <= 702) {
        dc.Line(x + 16, y + 18, x + 25, y + 18);
        dc.Line(x + 8, y, x + 8, y + 36);
        dc.Line(x + 16, y, x + 16, y + 36);
        if (nType == 701) dc.Line(x + 14, y, x + 10, y + 36);
        if (nType == 702) SmallCircle(dc, x, y);
    } else {
        TextAt(dc, x + 6, y + 6, QStringLiteral("("), Arial(24, 8));
        TextAt(dc, x + 19, y + 6, QStringLiteral(")"), Arial(24, 8));
        if (nType == 704) dc.Line(x + 17, y + 11, x + 12, y + 27);
        if (nType == 705) SmallCircle(dc, x, y);
    }
    return CentredNameTop(14);
}

// ---- TMR

void UpArrow(DeviceContext& dc, int x, int y, int ax, int tipY, int endY) {
    dc.Line(x + ax, y + tipY, x + ax, y + endY);
    Lines(dc, x, y, {{ax - 3, tipY + 3}, {ax, tipY}, {ax + 3, tipY + 3}});
}

void DownArrow(DeviceContext& dc, int x, int y, int ax, int fromY, int tipY) {
    dc.Line(x + ax, y + fromY, x + ax, y + tipY);
    Lines(dc, x, y, {{ax - 3, tipY - 3}, {ax, tipY}, {ax + 3, tipY - 3}});
}

// A clock face: the circle with two hands from the centre, up and right.
void ClockFace(DeviceContext& dc, int x, int y, const QRect& rcFace, QPoint ptCentre, QPoint ptUp,
               QPoint ptRight) {
    dc.SelectBrush(QBrush(kClockFill));
    dc.Ellipse(x + rcFace.left(), y + rcFace.top(), x + rcFace.right(), y + rcFace.bottom());
    Lines(dc, x, y, {ptUp, ptCentre, ptRight});
}

void BigClock(DeviceContext& dc, int x, int y) {
    ClockFace(dc, x, y, QRect(QPoint(3, 4), QPoint(17, 18)), {10, 11}, {10, 4}, {17, 11});
}

void SmallClock(DeviceContext& dc, int x, int y) {
    ClockFace(dc, x, y, QRect(QPoint(11, 4), QPoint(24, 17)), {17, 10}, {17, 4}, {23, 10});
}

int TimerSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    auto label = [&](const char* pszText, const DcFont& font, int top) {
        TextCentredX(dc, x, y + top, QString::fromLatin1(pszText), font);
    };
    switch (nType) {
        case 400:
            label("ON-D", Arial(10, 5), 25);
            UpArrow(dc, x, y, 6, 3, 14);
            Lines(dc, x, y, {{4, 21}, {14, 21}, {14, 13}, {24, 13}});
            break;
        case 401:
            label("OFF-D", Arial(9, 4), 25);
            DownArrow(dc, x, y, 7, 3, 9);
            Lines(dc, x, y, {{5, 13}, {15, 13}, {15, 21}, {25, 21}});
            break;
        case 402:
            label("ON/OFF", Arial(9, 3), 25);
            UpArrow(dc, x, y, 9, 3, 14);
            DownArrow(dc, x, y, 9, 3, 14);
            Lines(dc, x, y, {{9, 21}, {21, 21}});
            Lines(dc, x, y, {{15, 21}, {15, 13}, {25, 13}});
            Lines(dc, x, y, {{21, 21}, {21, 13}});
            break;
        case 403:
            label("R-ON-D", Arial(9, 3), 25);
            UpArrow(dc, x, y, 9, 5, 14);
            Lines(dc, x, y, {{9, 21}, {12, 21}, {12, 13}, {21, 13}});
            Lines(dc, x, y, {{15, 10}, {21, 13}, {15, 16}});
            break;
        case 404:
            label("W-R", Arial(10, 5), 23);
            Lines(dc, x, y, {{2, 13}, {6, 13}, {6, 6}, {17, 6}, {17, 13}, {23, 13}});
            Lines(dc, x, y, {{2, 21}, {6, 21}, {6, 15}, {10, 15}, {10, 21}, {17, 21}});
            break;
        case 405:
            label("ETWR", Arial(10, 4), 25);
            Lines(dc, x, y, {{2, 12}, {6, 12}, {6, 5}, {17, 5}, {17, 12}, {23, 12}});
            Lines(dc, x, y, {{2, 10}, {6, 5}, {10, 10}});
            Lines(dc, x, y, {{2, 22}, {6, 22}, {6, 16}, {19, 16}, {19, 22}, {23, 22}});
            break;
        case 406:
            label("A-P-G", Arial(10, 4), 25);
            Lines(dc, x, y, {{7, 6}, {22, 6}, {14, 3}});
            Lines(dc, x, y, {{19, 6}, {14, 9}});
            Lines(dc, x, y,
                  {{2, 21},
                   {4, 21},
                   {4, 12},
                   {7, 12},
                   {7, 21},
                   {10, 21},
                   {10, 12},
                   {12, 12},
                   {12, 21},
                   {15, 21},
                   {15, 12},
                   {18, 12},
                   {18, 21},
                   {21, 21},
                   {21, 12},
                   {23, 12},
                   {23, 21},
                   {25, 21}});
            break;
        case 407:
            label("R-G", Arial(14, 8), 24);
            Lines(dc, x, y, {{2, 6}, {17, 6}, {9, 3}});
            Lines(dc, x, y, {{14, 6}, {9, 9}});
            Lines(dc, x, y, {{2, 21}, {10, 21}, {10, 12}, {18, 12}, {18, 21}, {26, 21}});
            break;
        case 408:
            label("S-L-S", Arial(10, 5), 13);
            break;
        case 409:
            label("M-F-S", Arial(10, 5), 13);
            break;
        case 410:
        case 411:
            label(nType == 410 ? "W-T" : "Y-T", Arial(14, 8), 20);
            BigClock(dc, x, y);
            break;
        case 412:
            label("AC", Arial(14, 8), 20);
            TextAt(dc, x + 1, y + 4, QStringLiteral("*"), Arial(20, 12));
            SmallClock(dc, x, y);
            break;
        case 413:
            label("SW", Arial(14, 8), 20);
            Lines(dc, x, y, {{2, 14}, {5, 14}, {5, 5}, {8, 5}, {8, 14}, {11, 14}});
            SmallClock(dc, x, y);
            break;
        default:
            break;
    }
    return kFixedNameTop;
}

// ---- Misc

void OutputArrow(DeviceContext& dc, int x, int y) {
    Lines(dc, x, y, {{13, 18}, {23, 18}});
    Lines(dc, x, y, {{19, 14}, {23, 18}, {19, 22}});
}

void OnePulse(DeviceContext& dc, int x, int y, int x0, int xUp, int xDown, int x1) {
    Lines(dc, x, y, {{x0, 27}, {xUp, 27}, {xUp, 18}, {xDown, 18}, {xDown, 27}, {x1, 27}});
}

void TwoPulses(DeviceContext& dc, int x, int y) {
    Lines(dc, x, y,
          {{3, 29}, {6, 29}, {6, 22}, {9, 22}, {9, 29}, {16, 29}, {16, 22}, {19, 22}, {19, 29}, {22, 29}});
}

void Triangle(DeviceContext& dc, int x, int y, int left, int right, int apexX) {
    Lines(dc, x, y, {{left, 14}, {right - 1, 14}});
    Lines(dc, x, y, {{left, 14}, {apexX, 5}, {right, 14}});
}

void Antenna(DeviceContext& dc, int x, int y) {
    dc.Line(x + 3, y + 10, x + 23, y + 10);
    dc.Line(x + 10, y + 6, x + 10, y + 10);
    const QPen pen = dc.SelectPen(DeviceContext::SolidPen(kBlack, 4));
    dc.Line(x + 10, y + 10, x + 10, y + 10);
    dc.SelectPen(pen);
}

int MiscSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    const DcFont big = Arial(14, 8);
    const DcFont small = Arial(12, 7);
    auto text = [&](int tx, int ty, const char* pszText, const DcFont& font) {
        TextAt(dc, x + tx, y + ty, QString::fromLatin1(pszText), font);
    };
    switch (nType) {
        case 800:
            text(2, 18, "U/D", small);
            dc.Line(x + 4, y + 12, x + 4, y);
            Lines(dc, x, y, {{1, 6}, {4, 0}, {7, 6}});
            break;
        case 801:
            text(0, 11, "H-C", big);
            break;
        case 802:
            Lines(dc, x, y, {{3, 14}, {10, 7}, {13, 10}, {16, 7}, {23, 14}});
            OnePulse(dc, x, y, 2, 7, 18, 23);
            break;
        case 815:
        case 823:
            text(3, 0, "+=", big);
            text(3, 11, nType == 815 ? "A" : "E", big);
            OutputArrow(dc, x, y);
            break;
        case 803:
            text(14, 5, "A", big);
            Triangle(dc, x, y, 3, 13, 8);
            OnePulse(dc, x, y, 0, 4, 18, 21);
            break;
        case 804:
            text(14, 5, "A", big);
            dc.Line(x + 7, y + 14, x + 14, y + 7);
            OnePulse(dc, x, y, 2, 7, 18, 23);
            break;
        case 805:
            text(3, 11, "A", big);
            OutputArrow(dc, x, y);
            break;
        case 806:
            dc.MoveTo(x + 3, y + 12);
            dc.ArcTo(x + 3, y + 6, x + 12, y + 18, {x + 3, y + 12}, {x + 12, y + 12}, true);
            dc.ArcTo(x + 12, y + 6, x + 22, y + 18, {x + 12, y + 12}, {x + 22, y + 9}, false);
            TwoPulses(dc, x, y);
            break;
        case 807:
            Triangle(dc, x, y, 6, 16, 11);
            OnePulse(dc, x, y, 0, 4, 18, 21);
            break;
        case 816:
            text(3, 11, "A", big);
            for (int ly : {6, 8, 10, 12}) dc.Line(x + 4, y + ly, x + 9, y + ly);
            for (int ly : {7, 11}) dc.Line(x + 11, y + ly, x + 15, y + ly);
            dc.Line(x + 16, y + 9, x + 21, y + 9);
            OutputArrow(dc, x, y);
            break;
        case 817:
            text(3, 11, "A", big);
            Lines(dc, x, y, {{3, 11}, {7, 6}, {10, 6}, {10, 11}, {20, 11}});
            OutputArrow(dc, x, y);
            break;
        case 818:
            text(3, 11, "A", big);
            Lines(dc, x, y, {{3, 11}, {7, 6}, {10, 9}, {18, 9}});
            OutputArrow(dc, x, y);
            break;
        case 819:
            text(6, 5, "~", big);
            Lines(dc, x, y, {{17, 14}, {24, 14}});
            Lines(dc, x, y, {{20, 10}, {24, 14}, {20, 18}});
            TwoPulses(dc, x, y);
            break;
        case 820:
            text(6, 11, "Ax", big);
            Lines(dc, x, y, {{6, 11}, {6, 8}, {9, 5}});
            Lines(dc, x, y, {{10, 5}, {16, 5}});
            break;
        case 821:
            text(6, 11, "Ax", big);
            text(8, -4, "_", big);
            text(15, 1, "_", big);
            break;
        case 822:
            text(6, 11, "Ax", big);
            dc.Line(x + 8, y + 10, x + 21, y + 10);
            break;
        case 808:
            text(1, 11, "L-R", big);
            break;
        case 809:
            text(0, 11, "P-R", big);
            break;
        case 810:
            text(0, 12, "Text", small);
            break;
        case 812:
            text(4, 8, ">>", big);
            break;
        case 813:
            text(2, 8, "MR", big);
            break;
        case 814:
            text(2, 8, "MW", small);
            break;
        case 824:
            text(9, 14, "I", big);
            Antenna(dc, x, y);
            break;
        case 825:
            text(7, 14, "Q", big);
            Antenna(dc, x, y);
            break;
        case 826:
            text(3, 14, "AI", big);
            Antenna(dc, x, y);
            break;
        case 827:
            text(3, 14, "AQ", big);
            Antenna(dc, x, y);
            break;
        default:
            break;
    }
    return kFixedNameTop;
}

// ---- Aux, Math, Profile

int AuxSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    if (nType == 830) {
        const QRect rc = TextCentredX(dc, x, y + 24, QStringLiteral("BOOL"), Arial(9, 3));
        const int L = rc.left();
        for (int ly : {7, 10, 13, 16}) dc.Line(L, y + ly, L + 5, y + ly);
        dc.MoveTo(L + 5, y + 5);
        dc.LineTo(L + 5, y + 19);
        dc.LineTo(L + 15, y + 13);
        dc.LineTo(L + 5, y + 5);
        dc.Line(L + 15, y + 13, L + 20, y + 13);
        return CentredNameTop(rc.height());
    }
    if (nType >= 838 && nType <= 843) {
        static const char* const kGates[] = {"&", ">1", "1", "&", ">1", "=1"};
        const QRect rc = TextCentredX(dc, x, y + 9, QString::fromLatin1(kGates[nType - 838]), Arial(14, 8));
        if (nType == 839 || nType == 842) {
            const int yMark = rc.top() + rc.height() - 2;
            dc.Line(rc.left() - 1, yMark, rc.left() + rc.width() / 2, yMark);
        }
        if (nType == 840 || nType == 841 || nType == 842) Overline(dc, rc);
        TextCentredX(dc, x, y + 24, QStringLiteral("MASK"), Arial(10, 4, 900));
        return CentredNameTop(rc.height());
    }
    struct AuxLabel {
        unsigned nType;
        const char* pszText;
        DcFont font;
    };
    static const AuxLabel kLabels[] = {
        {831, "TDT", Arial(12, 6)},       {832, "BCD", Arial(12, 6)},       {833, "BIN", Arial(12, 6)},
        {834, "ROL", Arial(12, 6)},       {835, "ROR", Arial(12, 6)},       {836, "SHL", Arial(12, 6)},
        {837, "SHR", Arial(12, 6)},       {844, "AXIV", Arial(12, 6)},      {845, "DXIV", Arial(12, 5)},
        {846, "Rand", Arial(12, 5)},      {847, "MEM", Arial(12, 6)},       {848, "ENC", Arial(12, 6)},
        {849, "SMC", Arial(12, 6)},       {850, "SMCE", Arial(11, 4, 900)}, {851, "PTO", Arial(12, 6)},
        {852, "PTOE", Arial(11, 4, 900)}, {853, "SEG", Arial(12, 6)},       {854, "WTB", Arial(12, 6)},
        {855, "UDC", Arial(12, 6)},       {856, "CRC", Arial(12, 6)},
    };
    for (const AuxLabel& label : kLabels) {
        if (label.nType != nType) continue;
        const QRect rc = TextCentredX(dc, x, y + 12, QString::fromLatin1(label.pszText), label.font);
        return CentredNameTop(rc.height());
    }
    return CentredNameTop(12);
}

int MathSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    static const char* const kLabels[] = {"ODD", "EVEN", "MOD",  "REM", "LOG", "SQRT",  "ABS",
                                          "GCD", "LCM",  "POW2", "EXP", "FIX", "round", "SIN",
                                          "COS", "TAN",  "COT",  "SEC", "CSC", "QUAD"};
    if (nType < 860 || nType > 879) return CentredNameTop(12);
    const QRect rc = TextCentredX(dc, x, y + 12, QString::fromLatin1(kLabels[nType - 860]), Arial(12, 5), 1);
    return CentredNameTop(rc.height());
}

int ProfileSymbol(DeviceContext& dc, int x, int y, unsigned nType) {
    const QRect rc = TextCentredX(dc, x, y + 12, QStringLiteral("L"), Arial(14, 8), 1);
    return CentredNameTop(rc.height());
}
}  // namespace

// ---- CWorkspaceView painters

void CWorkspaceView::DrawCategory(DeviceContext& dc, int nDiagramKind) {
    const bool bFbd = nDiagramKind == 1;
    switch (m_nCategory) {
        case PALETTE_BSC:
            bFbd ? DrawBasic(dc) : DrawBasicLad(dc);
            break;
        case PALETTE_TMR:
            DrawTimers(dc);
            break;
        case PALETTE_IO:
            bFbd ? DrawIo(dc) : DrawLadIo(dc);
            break;
        case PALETTE_MISC:
            DrawMisc(dc);
            break;
        case PALETTE_AUX:
            DrawAux(dc);
            break;
        case PALETTE_MATH:
            DrawMath(dc);
            break;
        case PALETTE_PROFILE:
            DrawProfile(dc);
            break;
        default:
            break;
    }
}

void CWorkspaceView::DrawItemBox(DeviceContext& dc, int left, int top, int right, int bottom, bool bOutline) {
    if (bOutline) dc.Polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
    const QPen pen = dc.SelectPen(DeviceContext::NullPen());
    const QBrush brush = dc.SelectBrush(QBrush(kBoxFill));
    dc.Polygon({{left + 1, top + 1}, {right, top + 1}, {right, bottom}, {left + 1, bottom}});
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
}

void CWorkspaceView::DrawItemFrame(DeviceContext& dc, int i, unsigned nType, bool bOutline) {
    const QRect rc = GetItemRect(i);
    DrawItemBox(dc, rc.left(), rc.top(), rc.left() + kBoxWidth, rc.top() + kBoxHeight, bOutline);
    if (nType != m_nSelectedType) return;
    const QPen pen = dc.SelectPen(DeviceContext::SolidPen(kSelection, 1));
    const int top = kItemPitch * i + 11;
    const int bottom = kItemPitch * i + 55;
    dc.Polyline({{6, top}, {6, bottom}, {39, bottom}, {39, top}, {6, top}});
    dc.SelectPen(pen);
}

void CWorkspaceView::DrawItemName(DeviceContext& dc, int i, const QString& strName, int nNameTop) {
    const QRect rc = GetItemRect(i);
    dc.SelectFont(Arial(14, 8));
    dc.TextOut(rc.left() + kBoxWidth + kNameGap, rc.top() + nNameTop, strName);
}

QString CWorkspaceView::ItemName(int nCategory, const PaletteContext& context, int i) const {
    const PaletteNameSlot slot = PaletteNameOf(nCategory, context, i);
    if (slot.nRow < 0) {
        // The newer series' Misc names come from the string table at every paint.
        const std::vector<int> ids = PaletteMiscNameIds(g_bChineseUi);
        return slot.nColumn < static_cast<int>(ids.size())
                   ? LoadStringRes(ids[static_cast<size_t>(slot.nColumn)])
                   : QString();
    }
    if (slot.nRow >= kPaletteNameRows || slot.nColumn < 0 || slot.nColumn >= kPaletteNameColumns) return {};
    return m_names[static_cast<size_t>(slot.nRow)][static_cast<size_t>(slot.nColumn)];
}

void CWorkspaceView::DrawList(DeviceContext& dc, int nCategory, const PaletteContext& context, bool bOutline,
                              SymbolPainter pfnSymbol) {
    const std::vector<unsigned> codes = PaletteCodes(nCategory, context);
    if (codes.empty()) return;
    const QPen pen = dc.SelectPen(DeviceContext::SolidPen(kBlack, 1));
    const DcFont font = dc.SelectFont(Arial(14, 8));
    const bool bTransparent = dc.SetTransparent(true);
    const QColor textColour = dc.SetTextColor(kBlack);
    for (size_t n = 0; n < codes.size(); ++n) {
        const int i = static_cast<int>(n);
        DrawItemFrame(dc, i, codes[n], bOutline);
        const QRect rc = GetItemRect(i);
        const int nNameTop = pfnSymbol(dc, rc.left(), rc.top(), codes[n]);
        DrawItemName(dc, i, ItemName(nCategory, context, i), nNameTop);
    }
    dc.SetTextColor(textColour);
    dc.SetTransparent(bTransparent);
    dc.SelectFont(font);
    dc.SelectPen(pen);
}

void CWorkspaceView::DrawBasic(DeviceContext& dc) {
    PaletteContext context = Context();
    context.nDiagramKind = 1;
    DrawList(dc, PALETTE_BSC, context, true, BasicSymbol);
}

void CWorkspaceView::DrawBasicLad(DeviceContext& dc) {
    PaletteContext context = Context();
    context.nDiagramKind = 2;
    DrawList(dc, PALETTE_BSC, context, true, BasicSymbol);
}

void CWorkspaceView::DrawTimers(DeviceContext& dc) {
    DrawList(dc, PALETTE_TMR, Context(), true, TimerSymbol);
}

void CWorkspaceView::DrawIo(DeviceContext& dc) {
    PaletteContext context = Context();
    context.nDiagramKind = 1;
    DrawList(dc, PALETTE_IO, context, true, IoSymbol);
}

void CWorkspaceView::DrawLadIo(DeviceContext& dc) {
    PaletteContext context = Context();
    context.nDiagramKind = 2;
    DrawList(dc, PALETTE_IO, context, false, LadderIoSymbol);
}

void CWorkspaceView::DrawMisc(DeviceContext& dc) { DrawList(dc, PALETTE_MISC, Context(), true, MiscSymbol); }

void CWorkspaceView::DrawAux(DeviceContext& dc) { DrawList(dc, PALETTE_AUX, Context(), true, AuxSymbol); }

void CWorkspaceView::DrawMath(DeviceContext& dc) { DrawList(dc, PALETTE_MATH, Context(), true, MathSymbol); }

void CWorkspaceView::DrawProfile(DeviceContext& dc) {
    DrawList(dc, PALETTE_PROFILE, Context(), true, ProfileSymbol);
}
