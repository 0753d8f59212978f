#include "platform/dcdisplaylist.h"

#include <algorithm>

void DcDisplayList::Clear() {
    m_calls.clear();
    m_points.clear();
    m_pens.clear();
    m_brushes.clear();
    m_fonts.clear();
    m_texts.clear();
    m_extent = QRect();
    m_parts.clear();
}

uint16_t DcDisplayList::PenIndex(const QPen& pen) {
    if (m_pens.empty() || !(m_pens.back() == pen)) m_pens.push_back(pen);
    return uint16_t(std::min<size_t>(m_pens.size() - 1, UINT16_MAX));
}

uint16_t DcDisplayList::BrushIndex(const QBrush& brush) {
    if (m_brushes.empty() || !(m_brushes.back() == brush)) m_brushes.push_back(brush);
    return uint16_t(std::min<size_t>(m_brushes.size() - 1, UINT16_MAX));
}

uint16_t DcDisplayList::FontIndex(const DcFont& font) {
    if (m_fonts.empty() || !(m_fonts.back() == font)) m_fonts.push_back(font);
    return uint16_t(std::min<size_t>(m_fonts.size() - 1, UINT16_MAX));
}

DcDisplayList::Call& DcDisplayList::Add(Kind kind, const QPoint* pPoints, int nCount) {
    Call& call = m_calls.emplace_back();
    call.kind = kind;
    call.nFirst = uint32_t(m_points.size());
    call.nCount = uint32_t(std::max(nCount, 0));
    m_points.insert(m_points.end(), pPoints, pPoints + call.nCount);
    return call;
}

bool operator==(const DcDisplayList& a, const DcDisplayList& b) {
    if (a.m_calls.size() != b.m_calls.size() || a.m_points != b.m_points || a.m_texts != b.m_texts ||
        a.m_extent != b.m_extent)
        return false;
    for (size_t i = 0; i < a.m_calls.size(); ++i) {
        const DcDisplayList::Call& x = a.m_calls[i];
        const DcDisplayList::Call& y = b.m_calls[i];
        if (x.kind != y.kind || x.bFlag != y.bFlag || x.nFirst != y.nFirst || x.nCount != y.nCount ||
            x.nText != y.nText || x.rect != y.rect || x.colour != y.colour || x.bkColour != y.bkColour)
            return false;
        using Kind = DcDisplayList::Kind;
        const bool bPen = x.kind <= Kind::Arc;
        const bool bBrush = x.kind == Kind::Polygon || x.kind == Kind::Ellipse;
        const bool bFont = x.kind == Kind::Text || x.kind == Kind::ClippedText;
        if (bPen && !(a.m_pens[x.nPen] == b.m_pens[y.nPen])) return false;
        if (bBrush && !(a.m_brushes[x.nBrush] == b.m_brushes[y.nBrush])) return false;
        if (bFont && !(a.m_fonts[x.nFont] == b.m_fonts[y.nFont])) return false;
    }
    return true;
}
