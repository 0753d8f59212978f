#include "model/widget.h"

#include <cstdint>

#include "model/paramtables.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CWidget, nullptr, 1, true)

void RegisterWidgetClass() { CRuntimeClassRegistry::Register(&CWidget::classInfo()); }

CWidget::CWidget() { ResetTextCells(); }

CWidget::CWidget(int nLeft, int nTop, int nWidthPx, int nHeightPx, uint32_t crFill)
    : m_rect{nLeft, nTop, nLeft + nWidthPx, nTop + nHeightPx}, m_crFill(crFill) {
    ResetTextCells();
}

void CWidget::ResetTextCells() {
    for (int r = 0; r < kTextRows; ++r)
        for (int c = 0; c < kTextColumns; ++c)
            TextCell(r, c) = (r == 0 || c == 0) ? QStringLiteral("W") : QStringLiteral(" ");
}

void CWidget::CopyFieldsTo(CWidget* pTarget) const {
    if (!pTarget) return;
    pTarget->m_crFill = m_crFill;
    pTarget->m_nWidth = m_nWidth;
    pTarget->m_nNumber = m_nNumber;
    pTarget->m_pBlock = m_pBlock;
    pTarget->m_nKind = m_nKind;
    pTarget->m_nParamIndex = m_nParamIndex;
    pTarget->m_nLine = m_nLine;
    pTarget->m_nColumn = m_nColumn;
    pTarget->m_rect = m_rect;
    pTarget->m_strName = m_strName;
    pTarget->m_bSelected = m_bSelected;
    pTarget->m_strText = m_strText;
    pTarget->m_nValueSelector = m_nValueSelector;
    pTarget->m_nMinimum = m_nMinimum;
    pTarget->m_nMaximum = m_nMaximum;
    pTarget->m_nOption = m_nOption;
}

void CWidget::SerializeBody(CArchive& ar) {
    auto io = [&ar](int& v) {
        if (ar.IsStoring())
            ar.WriteInt32(v);
        else
            v = ar.ReadInt32();
    };
    io(m_rect.left);
    io(m_rect.top);
    io(m_rect.right);
    io(m_rect.bottom);
    int nColour = int(m_crFill);
    io(nColour);
    m_crFill = uint32_t(nColour);
    io(m_nLine);
    io(m_nColumn);
    io(m_nNumber);
    io(m_nParamIndex);
    if (ar.IsStoring())
        ar.WriteString(m_strName);
    else
        m_strName = ar.ReadString();
    io(m_nKind);
    io(m_nWidth);
}

void CWidget::CheckLoadedValues() const {
    // The width divides the rectangle and the parameter index reads the
    // tables: values outside them are not a file this program wrote.
    if (m_nWidth <= 0)
        throw CArchiveException(CArchiveException::badIndex, "message-text field without width");
    const bool bGraphWithoutParam = m_nKind == WIDGET_GRAPH && m_nParamIndex == -1;
    if (!bGraphWithoutParam && !ParamWidthTable::IsValidIndex(m_nParamIndex))
        throw CArchiveException(CArchiveException::badIndex, "message-text field with a bad parameter index");
}

void CWidget::FitOlderSeriesWidth() {
    if (m_nParamIndex < 0) return;  // a graph has no table width
    const int nTableWidth = ParamWidthTable::WidthOf(m_nParamIndex);
    if (m_nWidth == nTableWidth) return;
    // 64-bit arithmetic: a rectangle from a damaged file must not overflow.
    const int64_t nCellWidth = (int64_t(m_rect.right) - m_rect.left) / m_nWidth;
    const int64_t nOverflow = int64_t(nTableWidth) + m_nColumn - (kOlderSeriesColumns + 1);
    int64_t nLeft = m_rect.left;
    if (nOverflow > 0) {
        // Moved left so that the field ends on the last column.
        m_nColumn = kOlderSeriesColumns + 1 - nTableWidth;
        nLeft -= nOverflow * nCellWidth;
    }
    const int64_t nRight = nLeft + nCellWidth * nTableWidth;
    if (nLeft < INT32_MIN || nLeft > INT32_MAX || nRight < INT32_MIN || nRight > INT32_MAX)
        throw CArchiveException(CArchiveException::badIndex, "message-text field outside the grid");
    m_rect.left = int(nLeft);
    m_rect.right = int(nRight);
    m_nWidth = nTableWidth;
}

void CWidget::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        SerializeBody(ar);
        for (const QString& s : m_strText) ar.WriteString(s);
        for (int v : {m_nValueSelector, m_nMinimum, m_nMaximum, m_nOption}) ar.WriteInt32(v);
        return;
    }

    SerializeBody(ar);
    CheckLoadedValues();
    m_pLoadDoc = dynamic_cast<CDorvaDoc*>(ar.m_pDocument);
    m_pBlock = nullptr;
    if (m_pLoadDoc) {
        if (!m_pLoadDoc->IsNewerSeries()) FitOlderSeriesWidth();
        // Number -1 (a graph) names no block, also not a ladder power rail.
        if (m_nNumber != -1) m_pBlock = m_pLoadDoc->FindObjectByNumber(m_nNumber);
    }

    const uint32_t nSchema = ar.GetObjectSchema();
    if (nSchema == 0) return;  // older records end here: default texts, settings unread
    if (nSchema != 1)
        throw CArchiveException(CArchiveException::badSchema, "message-text field of unknown schema");
    for (QString& s : m_strText) s = ar.ReadString();
    for (int* p : {&m_nValueSelector, &m_nMinimum, &m_nMaximum, &m_nOption}) *p = ar.ReadInt32();
}
