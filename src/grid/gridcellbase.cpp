#include "grid/gridcellbase.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "grid/gridcore.h"
#include "platform/dc.h"

namespace {

constexpr int kSortMarkGap = 4;

// Keeps the font, text colour, background mode and pen that drawing a cell
// changes, and puts them back when the cell is done.
class DcStateSaver {
public:
    explicit DcStateSaver(DeviceContext& dc)
        : m_dc(dc),
          m_font(dc.CurrentFont()),
          m_text(dc.TextColor()),
          m_bTransparent(dc.SetTransparent(true)),
          m_pen(dc.SelectPen(DeviceContext::NullPen())) {
        dc.SelectPen(m_pen);  // the context has no getter: the pen is read by selecting it out and back
    }
    ~DcStateSaver() {
        m_dc.SelectFont(m_font);
        m_dc.SetTextColor(m_text);
        m_dc.SetTransparent(m_bTransparent);
        m_dc.SelectPen(m_pen);
    }
    DcStateSaver(const DcStateSaver&) = delete;
    DcStateSaver& operator=(const DcStateSaver&) = delete;

private:
    DeviceContext& m_dc;
    DcFont m_font;
    QColor m_text;
    bool m_bTransparent;
    QPen m_pen;
};

void Fill(DeviceContext& dc, const GridRect& rc, QColor colour) {
    if (!rc.IsEmpty()) dc.Painter().fillRect(rc.FillArea(), colour);
}

// A one-pixel frame inside the rectangle (right and bottom excluded).
void Frame(DeviceContext& dc, const GridRect& rc, QColor colour) {
    if (rc.IsEmpty()) return;
    Fill(dc, {rc.left, rc.top, rc.right, rc.top + 1}, colour);
    Fill(dc, {rc.left, rc.bottom - 1, rc.right, rc.bottom}, colour);
    Fill(dc, {rc.left, rc.top, rc.left + 1, rc.bottom}, colour);
    Fill(dc, {rc.right - 1, rc.top, rc.right, rc.bottom}, colour);
}

// The font a double-width character is drawn with, whatever the cell's font.
const DcFont& WideCharacterFont() {
    static const DcFont font = DcFont::FixedPitch(20, 16, QStringLiteral("Arial"));
    return font;
}

}  // namespace

const CGridDefaultCell* CGridCellBase::GetDefaultCell() const {
    const CGridCore* pGrid = GetGrid();
    if (!pGrid) return nullptr;
    return pGrid->GetDefaultCellFor(IsFixedRow(), IsFixedColumn());
}

void CGridCellBase::CopyFrom(const CGridCellBase& other) {
    if (&other == this) return;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextColor(other.GetTextColor());
    SetBackColor(other.GetBackColor());
    SetFont(other.UsesDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
}

void CGridCellBase::DrawRaisedBorder(DeviceContext& dc, const GridRect& rc, QColor light, QColor dark) {
    dc.SelectPen(DeviceContext::SolidPen(light));
    dc.MoveTo(rc.right, rc.top);
    dc.LineTo(rc.left, rc.top);
    dc.LineTo(rc.left, rc.bottom);
    dc.SelectPen(DeviceContext::SolidPen(dark));
    dc.MoveTo(rc.right, rc.top);
    dc.LineTo(rc.right, rc.bottom);
    dc.LineTo(rc.left, rc.bottom);
}

void CGridCellBase::DrawSunkenEdge(DeviceContext& dc, const GridRect& rc, QColor shadow, QColor light) {
    // The inner sunken border: shadow along the top and left, light along the
    // bottom and right, one pixel inside the rectangle.
    Fill(dc, {rc.left, rc.top, rc.right - 1, rc.top + 1}, shadow);
    Fill(dc, {rc.left, rc.top, rc.left + 1, rc.bottom - 1}, shadow);
    Fill(dc, {rc.left, rc.bottom - 1, rc.right, rc.bottom}, light);
    Fill(dc, {rc.right - 1, rc.top, rc.right, rc.bottom}, light);
}

bool CGridCellBase::Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) {
    CGridCore* pGrid = GetGrid();
    if (!pGrid || rc.IsEmpty()) return false;
    const CGridDefaultCell* pDefault = GetDefaultCell();
    if (!pDefault) return false;
    DcStateSaver saver(dc);
    const GridSystemColors& sys = pGrid->SystemColors();
    const uint32_t nState = GetState();
    const bool bWideLeft = nState & GCS_WIDE_LEFT;
    const int nNextWidth = bWideLeft ? std::max(0, pGrid->ColumnWidthAt(nCol + 1)) : 0;

    QColor textColour =
        ColorFromRef(GetTextColor() == CLR_DEFAULT ? pDefault->GetTextColor() : GetTextColor());
    QColor backColour;
    if (GetBackColor() == CLR_DEFAULT) {
        backColour = ColorFromRef(pDefault->GetBackColor());
    } else {
        backColour = ColorFromRef(GetBackColor());
        bEraseBkgnd = true;
    }

    if (nState & (GCS_FOCUSED | GCS_DROPHILITED)) {
        if (nState & GCS_SELECTED) {
            backColour = sys.highlight;
            textColour = sys.highlightText;
            bEraseBkgnd = true;
        }
        ++rc.right;
        ++rc.bottom;
        if (bEraseBkgnd) Fill(dc, rc, backColour);
        if (pGrid->GetGridLines() != GVL_NONE) {
            --rc.right;
            --rc.bottom;
        }
        if (pGrid->GetFrameFocusCell()) {
            GridRect rcFrame = rc;
            if (bWideLeft) rcFrame.right += nNextWidth;
            Frame(dc, rcFrame, QColor(255, 0, 0));
        }
        dc.SetTextColor(textColour);
        if (pGrid->GetGridLines() == GVL_NONE) {
            --rc.right;
            --rc.bottom;
        }
    } else if (nState & GCS_SELECTED) {
        Fill(dc, {rc.left, rc.top, rc.right + 1, rc.bottom + 1}, sys.highlight);
        dc.SetTextColor(sys.highlightText);
    } else {
        if (bEraseBkgnd) {
            GridRect rcFill{rc.left, rc.top, rc.right + 1, rc.bottom + 1};
            if (bWideLeft) rcFill.right += nNextWidth;
            Fill(dc, rcFill, backColour);
        }
        dc.SetTextColor(textColour);
    }

    if ((nState & GCS_FIXED) && pGrid->GetGridLines() != GVL_NONE) {
        const CCellID focus = pGrid->GetFocusCell();
        const bool bHighlightFixed = pGrid->GetTrackFocusCell() && pGrid->IsCellIdValid(focus) &&
                                     (focus.row == nRow || focus.col == nCol);
        if (bHighlightFixed) {
            // The edge is drawn on the rectangle one pixel larger, which then shrinks.
            ++rc.right;
            ++rc.bottom;
            DrawSunkenEdge(dc, rc, sys.shadow, sys.btnHighlight);
        } else {
            DrawRaisedBorder(dc, rc, sys.btnHighlight, sys.darkShadow);
        }
        rc = {rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    }

    dc.SelectFont(GetFontObject());
    if (bWideLeft) {
        rc.right = 2 * rc.right - rc.left;
        dc.SelectFont(WideCharacterFont());
    }

    const int nMargin = int(GetMargin());
    rc = {rc.left + nMargin, rc.top + nMargin, rc.right - nMargin + 1, rc.bottom - nMargin + 1};

    const std::vector<QImage>& images = pGrid->ImageList();
    if (GetImage() >= 0 && size_t(GetImage()) < images.size()) {
        const QImage& image = images[size_t(GetImage())];
        if (image.width() <= rc.Width() && image.height() <= rc.Height())
            dc.Painter().drawImage(QPoint(rc.left, rc.top), image);
    }

    if (pGrid->GetSortColumn() == nCol && nRow == 0) {
        // The sort mark: a triangle at the right end, up for ascending.
        const int nSize = std::min(dc.GetTextExtent(QStringLiteral("M")).height() - kSortMarkGap,
                                   rc.Height() - kSortMarkGap);
        if (nSize > 0) {
            const int nOffset = 2;
            const int left = rc.right - nSize;
            const int top = rc.top + (rc.Height() - nSize) / 2;
            const int bottom = top + nSize;
            dc.SelectPen(DeviceContext::SolidPen(sys.btnHighlight));
            if (pGrid->GetSortAscending()) {
                dc.Line(left + nSize / 2, top, rc.right, bottom);
                dc.Line(rc.right, bottom, left, bottom);
                dc.SelectPen(DeviceContext::SolidPen(sys.shadow));
                dc.Line(left, bottom, left + nSize / 2, top);
            } else {
                dc.Line(rc.right, top, left + nSize / 2, bottom);
                dc.SelectPen(DeviceContext::SolidPen(sys.shadow));
                dc.Line(left + nSize / 2, bottom, left, top);
                dc.Line(left, top, rc.right, top);
            }
            rc.right = std::max(rc.left, left - nOffset);
        }
    }

    GetTextRect(rc);
    ++rc.right;
    ++rc.bottom;
    if (!GetText().isEmpty()) dc.DrawText(GetText(), rc.FillArea(), GetFormat() | DT_NOPREFIX);
    return true;
}

bool CGridCellBase::GetTextRect(GridRect& rc) const {
    const CGridCore* pGrid = GetGrid();
    if (pGrid && GetImage() >= 0 && size_t(GetImage()) < pGrid->ImageList().size())
        rc.left += pGrid->ImageList()[size_t(GetImage())].width() + int(GetMargin()) + 1;
    return true;
}

namespace {

// A context for measuring text when the caller has none.
struct MeasuringContext {
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter{&image};
    DeviceContext dc{painter};
};

}  // namespace

QSize CGridCellBase::GetTextExtent(const QString& strText, DeviceContext* pDC) const {
    const CGridDefaultCell* pDefault = GetDefaultCell();
    std::unique_ptr<MeasuringContext> pOwn;
    if (!pDC && !strText.isEmpty() && QGuiApplication::instance()) {
        pOwn = std::make_unique<MeasuringContext>();
        pDC = &pOwn->dc;
    }
    if (!pDC || strText.isEmpty()) {
        if (!pDefault) return QSize();
        return QSize(pDefault->GetWidth(), pDefault->GetHeight());
    }
    const DcFont oldFont = pDC->SelectFont(GetFontObject());
    QSize size;
    const uint32_t nFormat = GetFormat();
    if (!(nFormat & DT_WORDBREAK) || (nFormat & DT_SINGLELINE)) {
        size = pDC->GetTextExtent(strText);
    } else {
        // Several lines: the widest line, one cell height per line.
        const QStringList lines = strText.split(QLatin1Char('\n'));
        int nWidest = 0;
        for (const QString& line : lines) nWidest = std::max(nWidest, pDC->GetTextExtent(line).width());
        size = QSize(nWidest, int(lines.size()) * pDC->GetTextExtent(QStringLiteral(" ")).height());
    }
    const int nMargin = int(GetMargin());
    size += QSize(2 * nMargin, 2 * nMargin);
    pDC->SelectFont(oldFont);
    return size;
}

QSize CGridCellBase::GetCellExtent(DeviceContext* pDC) const {
    QSize size = GetTextExtent(GetText(), pDC);
    const CGridCore* pGrid = GetGrid();
    if (pGrid && GetImage() >= 0 && size_t(GetImage()) < pGrid->ImageList().size()) {
        const QImage& image = pGrid->ImageList()[size_t(GetImage())];
        const int nMargin = int(GetMargin());
        size.rwidth() += image.width();
        if (size.width() > 2 * nMargin) size.rwidth() += nMargin;
        size.setHeight(std::max(size.height(), image.height() + 2 * nMargin));
    }
    size += QSize(1, 1);
    if (IsFixed()) size += QSize(1, 1);
    return size;
}

bool CGridCellBase::PrintCell(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bTwoColour) {
    CGridCore* pGrid = GetGrid();
    const CGridDefaultCell* pDefault = GetDefaultCell();
    if (!pGrid || !pDefault || rc.IsEmpty()) return false;
    DcStateSaver saver(dc);
    QColor textColour(0, 0, 0);
    if (pGrid->GetPrintColors()) {
        uint32_t crBack = CLR_DEFAULT;
        if (IsFixed())
            crBack = GetBackColor() == CLR_DEFAULT ? pDefault->GetBackColor() : GetBackColor();
        else if (GetBackColor() != pDefault->GetBackColor())
            crBack = GetBackColor();
        const uint32_t crText = GetBackColor() != CLR_DEFAULT ? GetTextColor() : pDefault->GetTextColor();
        textColour = ColorFromRef(crText == CLR_DEFAULT ? pDefault->GetTextColor() : crText);
        if (bTwoColour && crBack == CLR_DEFAULT) {
            textColour = QColor(int(textColour.red() * 0.30), int(textColour.green() * 0.59),
                                int(textColour.blue() * 0.11));
        } else if (crBack != CLR_DEFAULT) {
            Fill(dc, {rc.left, rc.top, rc.right + 1, rc.bottom + 1}, ColorFromRef(crBack));
        }
    }
    dc.SetTextColor(textColour);
    dc.SelectFont(GetFontObject());
    if (IsFixed() && pGrid->GetGridLines() != GVL_NONE) {
        DrawRaisedBorder(dc, rc, pGrid->SystemColors().btnHighlight, pGrid->SystemColors().darkShadow);
        rc = {rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    }
    const int nMargin = int(GetMargin());
    rc.left += nMargin;
    rc.right -= nMargin;
    const std::vector<QImage>& images = pGrid->ImageList();
    if (GetImage() >= 0 && size_t(GetImage()) < images.size()) {
        const QImage& image = images[size_t(GetImage())];
        dc.Painter().drawImage(QPoint(rc.left, rc.top), image);
        rc.left += image.width() + nMargin;
    }
    if (!GetText().isEmpty()) dc.DrawText(GetText(), rc.FillArea(), GetFormat() | DT_NOPREFIX);
    return true;
}
