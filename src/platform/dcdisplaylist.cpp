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
    call.nFirstPart = uint32_t(m_parts.size());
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

bool DcDisplayList::SameCall(const DcDisplayList& a, const Call& x, const DcDisplayList& b, const Call& y) {
    if (x.kind != y.kind || x.bFlag != y.bFlag || x.rect != y.rect || x.colour != y.colour ||
        x.bkColour != y.bkColour || x.nCount != y.nCount ||
        !std::equal(a.m_points.begin() + x.nFirst, a.m_points.begin() + x.nFirst + x.nCount,
                    b.m_points.begin() + y.nFirst))
        return false;
    const bool bPen = x.kind <= Kind::Arc;
    const bool bBrush = x.kind == Kind::Polygon || x.kind == Kind::Ellipse;
    const bool bFont = x.kind == Kind::Text || x.kind == Kind::ClippedText;
    if (bPen && !(a.m_pens[x.nPen] == b.m_pens[y.nPen])) return false;
    if (bBrush && !(a.m_brushes[x.nBrush] == b.m_brushes[y.nBrush])) return false;
    if (bFont && !(a.m_fonts[x.nFont] == b.m_fonts[y.nFont] && a.m_texts[x.nText] == b.m_texts[y.nText]))
        return false;
    return true;
}

bool DcDisplayList::ChangedParts(const DcDisplayList& a, const DcDisplayList& b, std::vector<QRect>& parts) {
    using Call = DcDisplayList::Call;
    if (a.m_calls.size() != b.m_calls.size()) return false;
    // Drawn in XOR a unit depends on how often it is set: left to the whole.
    const auto isXor = [](const Call& c) { return c.kind == Kind::Xor && c.bFlag; };
    if (std::any_of(a.m_calls.begin(), a.m_calls.end(), isXor) ||
        std::any_of(b.m_calls.begin(), b.m_calls.end(), isXor))
        return false;
    auto addParts = [&parts](const DcDisplayList& list, const Call& c) {
        parts.insert(parts.end(), list.m_parts.begin() + c.nFirstPart,
                     list.m_parts.begin() + c.nFirstPart + c.nParts);
    };
    // The segments of x in list that are not segments of y in other.
    auto addOwnSegments = [&parts](const DcDisplayList& list, const Call& x, const DcDisplayList& other,
                                   const Call& y) {
        for (uint32_t i = 1; i < x.nCount; ++i) {
            const QPoint from = list.m_points[x.nFirst + i - 1];
            const QPoint to = list.m_points[x.nFirst + i];
            bool bShared = false;
            for (uint32_t j = 1; j < y.nCount && !bShared; ++j)
                bShared = other.m_points[y.nFirst + j - 1] == from && other.m_points[y.nFirst + j] == to;
            if (!bShared) parts.push_back(list.m_parts[x.nFirstPart + i - 1]);
        }
    };
    for (size_t i = 0; i < a.m_calls.size(); ++i) {
        const Call& x = a.m_calls[i];
        const Call& y = b.m_calls[i];
        if (x.kind != y.kind) return false;
        if (SameCall(a, x, b, y)) continue;
        // Segments set apart in the same pen: those in both set the same units.
        if (x.kind == Kind::Polyline && x.bFlag && y.bFlag && a.m_pens[x.nPen] == b.m_pens[y.nPen]) {
            addOwnSegments(a, x, b, y);
            addOwnSegments(b, y, a, x);
            continue;
        }
        addParts(a, x);
        addParts(b, y);
    }
    return true;
}
