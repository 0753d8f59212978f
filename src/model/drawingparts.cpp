#include "model/drawingparts.h"

#include <QPoint>
#include <algorithm>
#include <climits>
#include <optional>

#include "model/blockdrawclass.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

bool IsNewerSeries(const ViewContext& view) { return (view.HardwareType() >> 8) >= 0x51; }

bool HighlightsPins(const ViewContext& view) {
    return view.nEditMode == MODE_PLACE_BLOCK || view.nEditMode == MODE_CONNECT ||
           (view.nEditMode == MODE_DRAG_LINE && view.pCurLine && view.pCurLine->m_nFlagC != 0);
}

void DrawPinMarkOutline(DeviceContext& dc, const DiagramRect& rc) {
    dc.Polyline({QPoint(rc.left, rc.top), QPoint(rc.left, rc.bottom), QPoint(rc.right, rc.bottom),
                 QPoint(rc.right, rc.top), QPoint(rc.left, rc.top)});
}

void DrawHandleSquares(DeviceContext& dc, const std::array<DiagramRect, 4>& rects) {
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    const QBrush oldBrush = dc.SelectBrush(QColor(255, 0, 0));
    for (const DiagramRect& rc : rects)
        dc.Polygon({QPoint(rc.left, rc.top), QPoint(rc.left, rc.bottom), QPoint(rc.right, rc.bottom),
                    QPoint(rc.right, rc.top)});
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

const DcFont& TextFontOfBlock(const CBlockObj& block) {
    static const DcFont fixed = DcFont::FixedPitch(12, 6, QStringLiteral("Arial"));
    static const DcFont swiss = DcFont::Swiss(12, 6);
    return DrawClassOf(block).bMake ? swiss : fixed;
}

DiagramRect TextCellOfBlock(const CBlockObj& block, int x, int y, const QString& strText) {
    const QSize size = DeviceContext::TextExtentIn(TextFontOfBlock(block), strText);
    if (size.width() <= 0) return {};
    return {x, y, x + size.width(), y + size.height()};
}

DiagramRect LabelRect(const CBlockObj& block, const AboveLabel& label) {
    if (label.strText.isEmpty()) return {};
    const int x = block.m_ptPos.x() + (block.m_nWidth - 6 * int(label.strText.size())) / 2;
    return TextCellOfBlock(block, x, block.m_ptPos.y() - label.nAbove, label.strText);
}

void DrawLabelAbove(DeviceContext& dc, const CBlockObj& block, const AboveLabel& label) {
    if (label.strText.isEmpty()) return;
    const DiagramRect rc = LabelRect(block, label);
    dc.TextOut(rc.left, rc.top, label.strText);
}

namespace {

DiagramRect Union(const DiagramRect& a, const DiagramRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The body's outline (its right and bottom edge lines included) with the
// stubs of the pins on each side.
DiagramRect BodyWithStubs(const CBlockObj& block) {
    constexpr int kStub = 5;
    const QPoint pt = block.m_ptPos;
    return {pt.x() - (block.m_nInputCount > 0 ? kStub : 0), pt.y(),
            pt.x() + block.m_nWidth + 1 + (block.m_nOutputCount > 0 ? kStub : 0),
            pt.y() + block.m_nHeight + 1};
}

// The units a text the block draws at (x, y) covers with its glyphs; empty
// where that is not known.
QRect InkOfText(const CBlockObj& block, int x, int y, const QString& strText) {
    return DeviceContext::TextInkIn(TextFontOfBlock(block), strText).translated(x, y);
}

}  // namespace

std::vector<int> CommentLineTops(const CBlockObj& block, const QStringList& lines, const AboveLabel& label,
                                 int nFontHeight) {
    // What is drawn this near stays apart by at least one clear unit: at any
    // zoom from 100 % the glyphs of two texts then neither touch nor overlap.
    constexpr int kClearUnits = 1;
    const int n = int(lines.size());
    std::vector<int> tops(size_t(std::max(n, 0)));
    // Without a comment the label's glyphs need no measuring.
    if (n == 0) return tops;
    // The first unit drawn below the line being placed: the label's, then each placed line's.
    std::optional<int> nFirstBelow;
    if (!label.strText.isEmpty()) {
        const DiagramRect rcLabel = LabelRect(block, label);
        const QRect ink = InkOfText(block, rcLabel.left, rcLabel.top, label.strText);
        if (!ink.isEmpty()) nFirstBelow = ink.top();
    }
    for (int k = n - 1; k >= 0; --k) {
        int nTop = k == n - 1 ? block.m_ptPos.y() - 2 * nFontHeight : tops[size_t(k + 1)] - nFontHeight;
        const QRect ink = InkOfText(block, block.m_ptPos.x(), 0, lines[k]);
        if (!ink.isEmpty()) {
            if (nFirstBelow) nTop = std::min(nTop, *nFirstBelow - kClearUnits - 1 - ink.bottom());
            nFirstBelow = std::min(nFirstBelow.value_or(INT_MAX), nTop + ink.top());
        }
        tops[size_t(k)] = nTop;
    }
    return tops;
}

DiagramRect CommentRect(const CBlockObj& block, const QStringList& lines, const AboveLabel& label) {
    const std::vector<int> tops = CommentLineTops(block, lines, label);
    DiagramRect rc;
    for (int k = 0; k < int(lines.size()); ++k) {
        const int x = block.m_ptPos.x();
        const DiagramRect rcCell = TextCellOfBlock(block, x, tops[size_t(k)], lines[k]);
        if (rcCell.IsEmpty()) continue;
        const QRect ink = InkOfText(block, x, tops[size_t(k)], lines[k]);
        rc = Union(rc, rcCell);
        if (!ink.isEmpty()) rc = Union(rc, {ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1});
    }
    return rc;
}

DiagramRect LegendRect(const CBlockObj& block, const ViewContext& view) {
    DiagramRect rc;
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i) {
        if (block.m_nPinKind[i] != PIN_PARAM) continue;
        for (const PlacedText& text : block.ParameterLegend(view, i))
            rc = Union(rc, TextCellOfBlock(block, text.x, text.y, text.strText));
    }
    return rc;
}

namespace {

thread_local DrawnTextsMemo* t_pDrawnTextsMemo = nullptr;

std::array<DiagramRect, 3> MeasureDrawnTexts(const CBlockObj& block, const ViewContext& view) {
    // Only the function blocks' drawing shows legends (connectors, contacts and the rail have their own).
    const BlockDrawClass& cls = DrawClassOf(block);
    const bool bLegends = !cls.bMale && !cls.bFemale && !cls.bPowerRail && !cls.bMake;
    const AboveLabel label = LabelOfBlock(block, view);
    // A connector shows no comment either: a pass measures one for each it places.
    if (cls.bMale || cls.bFemale) return {LabelRect(block, label), DiagramRect(), DiagramRect()};
    return {LabelRect(block, label), CommentRect(block, CommentLinesOfBlock(block, view), label),
            bLegends ? LegendRect(block, view) : DiagramRect()};
}

// Whether what the block draws beside itself is its own alone: not a
// connector's far end, nor a ladder element's operand or symbol name.
bool DrawsOnlyItsOwnTexts(const CBlockObj& block) {
    const BlockDrawClass& cls = DrawClassOf(block);
    return !cls.bMale && !cls.bFemale && !cls.bPowerRail && !cls.bMake && !cls.bAContact && !cls.bCoil &&
           !(block.m_nType >= 700 && block.m_nType <= 705);
}

DiagramRect Moved(const DiagramRect& rc, QPoint by) {
    if (rc.IsEmpty()) return rc;
    return {rc.left + by.x(), rc.top + by.y(), rc.right + by.x(), rc.bottom + by.y()};
}

}  // namespace

DrawnTextsMemo::DrawnTextsMemo() : m_pOuter(t_pDrawnTextsMemo) { t_pDrawnTextsMemo = this; }

DrawnTextsMemo::~DrawnTextsMemo() { t_pDrawnTextsMemo = m_pOuter; }

DrawnTextsMemo* DrawnTextsMemo::Current() { return t_pDrawnTextsMemo; }

std::array<DiagramRect, 3> DrawnTextsMemo::TextsOf(const CBlockObj& block, const ViewContext& view) {
    const QSize size(block.m_nWidth, block.m_nHeight);
    const uint16_t nHardware = view.HardwareType();
    const auto [pEntry, bNew] = m_entryOf.TryEmplace(&block, uint32_t(m_kept.size()));
    if (bNew) m_kept.emplace_back();
    Kept& kept = m_kept[*pEntry];
    if (kept.nType != block.m_nType || kept.nNumber != block.m_nNumber || kept.size != size ||
        kept.nHardware != nHardware || kept.pDoc != view.pDoc) {
        kept = {block.m_nType,
                block.m_nNumber,
                size,
                nHardware,
                view.pDoc,
                block.m_ptPos,
                MeasureDrawnTexts(block, view)};
        return kept.texts;
    }
    const QPoint by = block.m_ptPos - kept.ptMeasuredAt;
    return {Moved(kept.texts[0], by), Moved(kept.texts[1], by), Moved(kept.texts[2], by)};
}

std::array<DiagramRect, 3> DrawnTexts(const CBlockObj& block, const ViewContext& view) {
    DrawnTextsMemo* pMemo = DrawnTextsMemo::Current();
    if (!pMemo || !DrawsOnlyItsOwnTexts(block)) return MeasureDrawnTexts(block, view);
    return pMemo->TextsOf(block, view);
}

DiagramRect DrawnLabelRect(const CBlockObj& block, const ViewContext& view) {
    DrawnTextsMemo* pMemo = DrawnTextsMemo::Current();
    if (pMemo && DrawsOnlyItsOwnTexts(block)) return pMemo->TextsOf(block, view)[0];
    return LabelRect(block, LabelOfBlock(block, view));
}

DiagramRect DrawnTextsRect(const CBlockObj& block, const ViewContext& view) {
    DiagramRect rc;
    for (const DiagramRect& rcText : DrawnTexts(block, view)) rc = Union(rc, rcText);
    return rc;
}

DiagramRect DrawnExtent(const CBlockObj& block, const ViewContext& view) {
    return Union(BodyWithStubs(block), DrawnTextsRect(block, view));
}
