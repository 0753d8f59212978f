// Drawing shared by every block class: pin stubs and inversion dots, the pin
// highlight, the filled body, the family symbol, the label, the comment, the
// selection handles, the ON/OFF state text and the time text of time blocks.
// The connectors and the power rail have drawings of their own
// (connectordrawing.cpp), and so have the make and break contacts
// (contactdrawing.cpp); Draw hands them over by their class.
#include <QStringBuilder>

#include "model/blockdrawclass.h"
#include "model/blockdrawfields.h"
#include "model/blockobj.h"
#include "model/connectordrawing.h"
#include "model/contactdrawing.h"
#include "model/decimaltext.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/legendformat.h"
#include "model/widgettexts.h"
#include "platform/dc.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBodyFill(255, 222, 140);

// " name", or nothing for a block without a name.
QLatin1String NameGap(const CBlockObj& b) { return QLatin1String(b.m_strName.isEmpty() ? "" : " "); }

// The label of an FBD element, from its number: measured for every element
// of an upload, so put together as the legends are, not by a full printf.
QString ElementLabel(int nType, int nNumber) {
    struct Prefix {
        const char* psz;
        int nBase;
    };
    static const Prefix prefixes[12] = {{"I", 100},   {"C", 1280},  {"S", 1000},  {"lo", 1870},
                                        {"hi", 2900}, {"Q", 600},   {"X", 4800},  {"M", 1316},
                                        {"AI", 4000}, {"AQ", 4230}, {"AM", 4288}, {"F", 1300}};
    const Prefix& p = prefixes[nType - 600];
    const int w = nNumber - p.nBase;
    const QLatin1String prefix(p.psz);
    switch (nType) {
        case 600:
            return prefix % LegendText("%d%02d", w / 32, w % 32);
        case 605:
            return prefix % LegendText("%d%02d", w / 16, w % 16);
        case 608:
            return prefix % LegendText("%d%02d", w / 8, w % 8);
        case 609:
            return prefix % LegendText("%d%02d", w / 4, w % 4);
        case 602:
            return prefix % LegendText("%d.%d", w / 16, w % 16);
        default:
            return prefix % DecimalText(w).View();
    }
}

QString BlockLabel(const CBlockObj& b, const ViewContext& view) {
    const int t = b.m_nType;
    // Measured for every block on each layout and spot search: put together at once, not formatted.
    if ((t >= 300 && t <= 599) || (t >= 800 && t <= 910))
        return QLatin1Char('B') % DecimalText(b.m_nNumber - 9000).View() % NameGap(b) % b.m_strName;
    if (t >= 911 && t <= 999)
        return QLatin1Char('L') % DecimalText(b.m_nNumber - 8950).View() % NameGap(b) % b.m_strName;
    if (t >= 600 && t <= 611) return ElementLabel(t, b.m_nNumber);
    if (t >= 700 && t <= 705) return LadderElementLabel(b, view);
    return QString();
}

// y of a pin slot: equal spacing of height / (count + 1) down the edge.
int SlotY(const CBlockObj& b, int nSlot) {
    if (nSlot < kFirstOutputSlot) return b.m_ptPos.y() + (nSlot + 1) * (b.m_nHeight / (b.m_nInputCount + 1));
    return b.m_ptPos.y() + (nSlot - 9) * (b.m_nHeight / (b.m_nOutputCount + 1));
}

// A connected input is not highlighted in a function block diagram; in a
// ladder diagram only the analog inputs of some blocks are exempt.
bool PinHighlightAllowed(const CBlockObj& b, const ViewContext& view, int nSlot) {
    if (nSlot >= kFirstOutputSlot || b.m_nSource[nSlot] == SLOT_OPEN) return true;
    if (view.DiagramKind() != DIAGRAM_LAD) return false;
    const BlockDrawClass& cls = DrawClassOf(b);
    if (cls.bLadderConnectedNoHighlight) return false;
    if (cls.bAWDOG && nSlot == 1) return false;
    return true;
}

// The symbol name of an operand in the document's ladder name map; empty when none.
QString SymbolName(const CDorvaDoc* pDoc, int nOperand) {
    if (!pDoc) return QString();
    const auto it = pDoc->m_mapOperandNames.find(nOperand);
    return it != pDoc->m_mapOperandNames.end() ? it->second : QString();
}

// The symbol name of the operand of the element numbered nNumber.
QString SymbolNameOfElement(const CDorvaDoc* pDoc, int nNumber) {
    const CBlockObj* pNamed = pDoc ? pDoc->FindObjectByNumber(nNumber) : nullptr;
    return pNamed ? SymbolName(pDoc, pNamed->m_nOperand) : QString();
}

QString CommentOfBlock(const CDorvaDoc* pDoc, int nNumber) {
    const CBlockObj* pBlock = pDoc ? pDoc->FindObjectByNumber(nNumber) : nullptr;
    return pBlock ? pBlock->m_strComment : QString();
}

QString CommentText(const CBlockObj& b, const ViewContext& view) {
    const BlockDrawClass& cls = DrawClassOf(b);
    const CDorvaDoc* pDoc = view.pDoc;
    const int o = b.m_nOperand;
    if (cls.bMake) {
        if ((o >= 100 && o <= 355) || (o >= 1300 && o <= 1304) || (o >= 1000 && o <= 1063) ||
            (o >= 1870 && o <= 2869) || (o >= 2900 && o <= 3899))
            return SymbolName(pDoc, o);
        if (o >= 21000 && o <= 21767) return SymbolNameOfElement(pDoc, o);
        if (o >= 9000 && o <= 10999) return CommentOfBlock(pDoc, o);
        return QString();
    }
    if (cls.bAContact) {
        if (o >= 4000 && o <= 4127) return SymbolName(pDoc, o);
        if (o >= 22000 && o <= 22543) return SymbolNameOfElement(pDoc, o);
        if (o >= 9000 && o <= 10999) return CommentOfBlock(pDoc, o);
        return QString();
    }
    if (cls.bCoil) return SymbolName(pDoc, o);
    return b.m_strComment;
}

}  // namespace

AboveLabel LabelOfBlock(const CBlockObj& block, const ViewContext& view) {
    const BlockDrawClass& cls = DrawClassOf(block);
    if (cls.bPowerRail) return {};
    // Ladder elements and connectors draw their labels nearer.
    constexpr int kNearAbove = 12;
    if (cls.bMale || cls.bFemale) return {ConnectorLabel(block, view), kNearAbove};
    if (cls.bMake) return {LadderElementLabel(block, view), kNearAbove};
    return {BlockLabel(block, view), kBlockLabelAbove};
}

QStringList CommentLinesOfBlock(const CBlockObj& block, const ViewContext& view) {
    const BlockDrawClass& cls = DrawClassOf(block);
    if (block.m_bShowComment == 0 || cls.bMale || cls.bFemale || cls.bPowerRail) return {};
    const QString strText = CommentText(block, view);
    if (strText.isEmpty()) return {};
    return strText.split(QStringLiteral("\r\n"));
}

void CBlockObj::Draw(const ViewContext& view, DeviceContext& dc, int nUnused, QColor colour) {
    const BlockDrawClass& cls = DrawClassOf(*this);
    if (cls.bMale || cls.bFemale) {
        DrawConnector(*this, view, dc, colour);
        return;
    }
    if (cls.bPowerRail) {
        DrawPowerRail(*this, dc, colour);
        return;
    }
    if (cls.bMake) {
        DrawMakeContact(*this, view, dc, colour);
        return;
    }

    const DeviceContext::FreshState fresh(dc);
    const QPen pen = DeviceContext::SolidPen(colour);
    dc.SelectPen(pen);
    dc.SelectFont(TextFontOfBlock(*this));
    dc.SetTransparent(true);

    const int x = m_ptPos.x();
    const int w = m_nWidth;
    const bool bSimColours = colour != kBlack;
    const bool bHighlight = HighlightsPins(view) && view.ptCursor.has_value();

    for (int i = 0; i < kFirstOutputSlot + m_nOutputCount && i < kPinSlots; ++i) {
        if (i == m_nInputCount) i = kFirstOutputSlot;
        if (i >= kFirstOutputSlot + m_nOutputCount || i >= kPinSlots) break;
        if (m_nPinKind[i] == PIN_NONE) continue;
        const int p = SlotY(*this, i);
        const QColor s = bSimColours ? (m_nValue[i] != 0 ? kRed : kBlue) : kBlack;
        const bool bInput = i < kFirstOutputSlot;
        if (bInput) {
            if (m_nPinKind[i] == PIN_BIT) {
                dc.SelectPen(DeviceContext::SolidPen(s));
                dc.Line(x - 5, p, x, p);
                dc.SelectPen(pen);
            } else if (m_nPinKind[i] == PIN_WORD) {
                dc.SelectPen(DeviceContext::SolidPen(Qt::black, 2));
                dc.Line(x - 5, p, x, p);
                dc.SelectPen(pen);
            } else {
                DrawParameterText(dc, view, i);
                dc.SelectPen(pen);
            }
        } else if (m_nPinKind[i] == PIN_WORD) {
            dc.SelectPen(DeviceContext::SolidPen(Qt::black, 2));
            dc.Line(x + w + 5, p, x + w, p);
            dc.SelectPen(pen);
        } else {
            dc.Line(x + w + 5, p, x + w, p);
        }
        if (bHighlight && IsCursorOverPin(view, i) && PinHighlightAllowed(*this, view, i)) {
            DiagramRect rc;
            GetPinRect(rc, i, 5);
            DrawPinMarkOutline(dc, rc);
        }
        if (m_bInvert[i]) {
            dc.SelectPen(DeviceContext::SolidPen(s, 5));
            const int xDot = i < m_nInputCount ? x - 2 : x + w + 2;
            dc.Line(xDot, p, xDot, p);
            dc.SelectPen(pen);
        }
    }

    if (m_nType == 606 || m_nType == 608 || m_nType == 609 || m_nType == 610) colour = kBlack;
    const bool bOutline = !(m_nType >= 700 && m_nType <= 705) || view.nEditMode == MODE_SIMULATION;
    DrawBody(dc, colour, bOutline);
    DrawSymbol(dc, view);

    DrawLabelAbove(dc, *this, LabelOfBlock(*this, view));
    DrawCommentText(dc, view, 12);
}

void CBlockObj::DrawSelected(const ViewContext& view, DeviceContext& dc) {
    QColor colour(Qt::black);
    if (view.nEditMode == MODE_SIMULATION) colour = m_nValue[kFirstOutputSlot] == 1 ? kRed : kBlue;
    Draw(view, dc, 1, colour);
    const DeviceContext::FreshState fresh(dc);
    DrawSelectionHandles(dc);
}

void CBlockObj::DrawStateText(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 1, kBlack);
    if (m_nPinKind[kFirstOutputSlot] == PIN_NONE || m_nOutputCount < 1) return;
    if (DrawClassOf(*this).bNoStateText) return;
    const DeviceContext::FreshState fresh(dc);
    dc.SelectFont(DcFont::FixedPitch(12, 6, QString(), 0));
    dc.SetTransparent(true);
    const bool bOn = m_nValue[kFirstOutputSlot] == 1;
    dc.SetTextColor(bOn ? kRed : kBlack);
    DiagramRect rc;
    GetPinRect(rc, kFirstOutputSlot, 5);
    dc.TextOut(rc.left + 3, rc.bottom + 3, bOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void CBlockObj::DrawValueText(const ViewContext&, DeviceContext&) {}

void CBlockObj::FormatTimeParam(const ViewContext& view, QString& strOut) {
    const BlockDrawClass& cls = DrawClassOf(*this);
    if (cls.timeText == BlockDrawClass::kNoTimeText) return;
    if (cls.timeText == BlockDrawClass::kYearly) {
        strOut = FormatSimDateTime(view.stSimNow, true, 1);
        return;
    }
    if (cls.timeText == BlockDrawClass::kWeekly) {
        strOut = FormatSimDateTime(view.stSimNow, false, 0);
        return;
    }
    const BlockDrawFields f = ReadBlockDrawFields(*this);
    const int b1 = m_pRefBlock[0] ? m_nPar11 : m_nPar10;
    const int b2 = m_pRefBlock[1] ? m_nPar12 : m_nPar15;
    int b = b1;
    switch (cls.timeText) {
        case BlockDrawClass::kMPLR:
            b = f.nTimerRunning ? b1 : (f.nShowParamFlag ? b2 : b1);
            break;
        case BlockDrawClass::kRPR:
            b = f.nTimerPhase == 0 ? b1 : b2;
            break;
        case BlockDrawClass::kAPG:
            if (f.nTimerRunning)
                b = f.nTimerPhase == 0 ? b1 : b2;
            else
                b = f.nPhaseAtDisable == 0 ? b2 : b1;
            break;
        case BlockDrawClass::kSLS:
            b = b2;
            break;
        case BlockDrawClass::kMFS:
            if (f.nSwitchState == 1 || f.nSwitchState == 3)
                b = b1;
            else if (f.nSwitchState == 0 || f.nSwitchState == 2 || f.nSwitchState == 4)
                b = b2;
            else
                b = m_nPar10;
            break;
        case BlockDrawClass::kPar10Base:
            b = m_nPar10;
            break;
        default:
            break;
    }
    int nHigh = 0;
    int nLow = 0;
    if (m_dCurrent != 0.0) SplitTimeValue(m_dCurrent, b, nHigh, nLow);
    const char* pszUnit = b == 0 ? "h" : (b == 1 ? "m" : "s");
    strOut = QString::asprintf("%02d:%02d%s", nHigh, nLow, pszUnit);
}

void CBlockObj::DrawBody(DeviceContext& dc, QColor colour, bool bOutline) {
    const DeviceContext::FreshState fresh(dc);
    dc.SelectPen(bOutline ? DeviceContext::SolidPen(colour) : DeviceContext::NullPen());
    dc.SelectBrush(kBodyFill);
    const int x = m_ptPos.x();
    const int y = m_ptPos.y();
    dc.Polygon({QPoint(x, y), QPoint(x, y + m_nHeight), QPoint(x + m_nWidth, y + m_nHeight),
                QPoint(x + m_nWidth, y)});
}

void CBlockObj::DrawCommentText(DeviceContext& dc, const ViewContext& view, int nFontHeight) {
    const QStringList lines = CommentLinesOfBlock(*this, view);
    if (lines.isEmpty()) return;
    const std::vector<int> tops = CommentLineTops(*this, lines, LabelOfBlock(*this, view), nFontHeight);
    for (int k = 0; k < int(lines.size()); ++k) dc.TextOut(m_ptPos.x(), tops[size_t(k)], lines[k]);
}

bool CBlockObj::IsCursorOverPin(const ViewContext& view, int nSlot) const {
    if (!view.ptCursor) return false;
    DiagramRect rc;
    if (!GetPinRect(rc, nSlot, 5)) return false;
    return rc.PtInRect(*view.ptCursor);
}

void CBlockObj::GetHandleRects(std::array<DiagramRect, 4>& rects) const {
    const int x = m_ptPos.x();
    const int y = m_ptPos.y();
    const int w = m_nWidth;
    const int h = m_nHeight;
    rects = {DiagramRect{x - 4, y - 4, x + 4, y + 4}, DiagramRect{x - 4, y + h - 4, x + 4, y + h + 4},
             DiagramRect{x + w - 4, y + h - 4, x + w + 4, y + h + 4},
             DiagramRect{x + w - 4, y - 4, x + w + 4, y + 4}};
}

void CBlockObj::DrawSelectionHandles(DeviceContext& dc) {
    std::array<DiagramRect, 4> rects;
    GetHandleRects(rects);
    DrawHandleSquares(dc, rects);
}

void CBlockObj::FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {
    WidgetText::GraphicKindText(nKind, strOut);
}
