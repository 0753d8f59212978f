// Drawing of a message-text field in the editor look and the display look.
#include <QPainter>
#include <algorithm>

#include "model/widget.h"
#include "model/widgetsymbols.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/widgettexts.h"
#include "platform/dc.h"

namespace {

QColor ColorOfRef(uint32_t cr) {
    return QColor(int(cr & 0xFF), int((cr >> 8) & 0xFF), int((cr >> 16) & 0xFF));
}

const QColor kSymbolBoxFill(245, 217, 129);
const QColor kDisplayBackground(85, 157, 85);
constexpr int kSymbolBoxWidth = 25;
constexpr int kSymbolBoxHeight = 36;

DcFont BoldArial(int nHeight, int nWidth) {
    return DcFont::Swiss(nHeight, nWidth, QStringLiteral("Arial"), 700);
}

// The first characters of strText that fit nRoom units by the text's average
// character width; an empty or zero-width text is kept.
QString CutToRoom(DeviceContext& dc, const QString& strText, int nRoom) {
    if (strText.isEmpty()) return strText;
    const int nWidth = dc.GetTextExtent(strText).width();
    if (nWidth <= 0) return strText;
    const int64_t nCount = int64_t(std::max(nRoom, 0)) * strText.size() / nWidth;
    return strText.left(qsizetype(std::min<int64_t>(nCount, strText.size())));
}

// The operand text of a number: "I%d%02d", "Q%d%02d", "AI%d%02d", ... by range.
QString OperandText(int n) {
    using WidgetText::Format;
    if (n >= 4288) return Format("AM%d", n - 4288);
    if (n >= 4000) return Format("AI%d%02d", (n - 4000) / 8, (n - 4000) % 8);
    if (n >= 1316) return Format("M%d", n - 1316);
    if (n >= 1300) return Format("F%d", n - 1300);
    if (n >= 1000) return Format("S%d.%d", (n - 1000) / 16, (n - 1000) % 16);
    if (n >= 600) return Format("Q%d%02d", (n - 600) / 16, (n - 600) % 16);
    if (n >= 100) return Format("I%d%02d", (n - 100) / 32, (n - 100) % 32);
    return QString();
}

// The operand text of an I/O block of type nType with the number n; empty for other types.
QString IoBlockText(int nType, int n) {
    switch (nType) {
        case 600:
        case 602:
        case 605:
        case 607:
        case 608:
        case 610:
        case 611:
            return OperandText(n);
        default:
            return QString();
    }
}

// The analog value of the ladder element that carries an AI (analog contact
// 702) or AM (analog output 705) operand, "%6.1f"; empty without one.
QString LadderAnalogText(const CDorvaDoc* pDoc, int nNumber) {
    if (!pDoc || nNumber < 4000) return QString();
    const CBlockObj* pElement = pDoc->FindObjectByOperand(nNumber, nNumber >= 4288 ? 705 : 702);
    return pElement ? WidgetText::Format("%6.1f", double(pElement->m_nWordValue)) : QString();
}

}  // namespace

void CWidget::Draw(const ViewContext* pView, DeviceContext& dc, int nLook) {
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    dc.SelectPen(oldPen);
    const QBrush oldBrush = dc.SelectBrush(QBrush(Qt::NoBrush));
    dc.SelectBrush(oldBrush);
    const DcFont oldFont = dc.CurrentFont();
    const QColor oldBk = dc.SetBkColor(kDisplayBackground);
    dc.SetBkColor(oldBk);
    if (nLook)
        DrawEditorLook(pView, dc);
    else
        DrawDisplayLook(pView, dc);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
    dc.SelectFont(oldFont);
    dc.SetBkColor(oldBk);
}

void CWidget::DrawWithFrame(const ViewContext* pView, DeviceContext& dc, int nLook) {
    Draw(pView, dc, nLook);
    DrawSelectionFrame(dc);
}

void CWidget::DrawSelectionFrame(DeviceContext& dc) const {
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(QColor(255, 0, 0), 2));
    const int l = BoundedCoordinate(m_rect.left), t = BoundedCoordinate(m_rect.top);
    const int r = BoundedCoordinate(m_rect.right), b = BoundedCoordinate(m_rect.bottom);
    dc.Polyline({QPoint(l, t), QPoint(l, b - 1), QPoint(r - 1, b - 1), QPoint(r - 1, t), QPoint(l, t)});
    dc.SelectPen(oldPen);
}

void CWidget::DrawDragOutline(DeviceContext& dc, QPoint pt) const {
    const QBrush oldBrush = dc.SelectBrush(QBrush(Qt::NoBrush));
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::white));
    dc.SetXorMode(true);
    const int x = BoundedCoordinate(pt.x()), y = BoundedCoordinate(pt.y());
    const int w = BoundedExtent(int64_t(m_rect.right) - m_rect.left);
    const int h = BoundedExtent(int64_t(m_rect.bottom) - m_rect.top);
    dc.Polygon({QPoint(x, y), QPoint(x + w, y), QPoint(x + w, y + h), QPoint(x, y + h)});
    dc.SetXorMode(false);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

QString CWidget::NameText() const {
    if (m_pBlock) {
        if (CDorvaDoc::ClassifyTypeCode(m_pBlock->m_nType) == 2)
            return WidgetText::Format("B%d - ", m_nNumber - 9000) + m_strName;
        return IoBlockText(m_pBlock->m_nType, m_nNumber);
    }
    if (m_nKind == WIDGET_GRAPH) return QStringLiteral("[Graph]");
    return OperandText(m_nNumber);
}

QString CWidget::SecondText(const ViewContext* pView) const {
    if (m_nKind == WIDGET_GRAPH) return QStringLiteral("Graph 12 X 4");
    if (m_pBlock) {
        QString strText;
        const ViewContext noView;
        m_pBlock->FormatWidgetParam(pView ? *pView : noView, strText, m_nParamIndex, m_nKind);
        return strText;
    }
    return LadderAnalogText(pView ? pView->pDoc : nullptr, m_nNumber);
}

void CWidget::DrawEditorLook(const ViewContext* pView, DeviceContext& dc) {
    const int l = BoundedCoordinate(m_rect.left), t = BoundedCoordinate(m_rect.top);
    const int r = BoundedCoordinate(m_rect.right), b = BoundedCoordinate(m_rect.bottom);
    const QColor fill = ColorOfRef(m_crFill);
    dc.SelectBrush(QBrush(fill));
    dc.Polygon({QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b)});
    dc.SelectPen(DeviceContext::SolidPen(Qt::black));

    if (m_nKind == WIDGET_IO_STATUS_NAME) {
        const bool bFunctionBlock = m_pBlock && CDorvaDoc::ClassifyTypeCode(m_pBlock->m_nType) == 2;
        dc.SelectFont(bFunctionBlock ? BoldArial(10, 4) : BoldArial(12, 8));
    } else if (m_nKind == WIDGET_GRAPH) {
        dc.SelectFont(BoldArial(12, 8));
    } else {
        dc.SelectBrush(QBrush(kSymbolBoxFill));
        // The box (left, top)-(left + 25, top + 36) shrunk by one, outlined by the black pen (right and
        // bottom exclusive).
        const QRect box(QPoint(l + 1, t + 1), QPoint(l + kSymbolBoxWidth - 2, t + kSymbolBoxHeight - 2));
        dc.Polygon({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()});
        dc.SelectFont(BoldArial(10, 4));
        WidgetSymbols::Draw(dc, box.topLeft(), m_pBlock ? m_pBlock->m_nType : -1, m_pBlock ? -1 : m_nNumber);
        dc.SelectFont(BoldArial(10, 4));
    }

    const QString strName = CutToRoom(dc, NameText(), r - l - kSymbolBoxWidth);
    dc.SetBkColor(fill);
    if (m_nKind == WIDGET_IO_STATUS_NAME) {
        const int h = dc.GetTextExtent(strName).height();
        dc.TextOut(l + 2, t + (b - t - h) / 2, strName);
        dc.SelectFont(BoldArial(8, 4));
        QString strFalse = QStringLiteral("0:"), strTrue = QStringLiteral("1:");
        for (int c = 1; c < kTextColumns; ++c) {
            strFalse += TextCell(1, c);
            strTrue += TextCell(2, c);
        }
        const int x = l + 4 * ((r - l) / 8);
        const int half = (b - t) / 2;
        dc.TextOut(x, t + (half - h) / 2, strFalse);
        dc.TextOut(x, t + half + (half - h) / 2, strTrue);
        return;
    }
    dc.TextOut(l + kSymbolBoxWidth, t + 2, strName);
    QString strSecond;
    if (m_nKind == WIDGET_SCALE_TIME) {
        static const char* const kPatterns[] = {"00", "00:00", "00:00:00", "00:00:00:00"};
        if (m_nOption >= 0 && m_nOption <= 3) strSecond = QString::fromLatin1(kPatterns[m_nOption]);
    } else {
        strSecond = SecondText(pView);
    }
    if (strSecond.isEmpty()) return;
    dc.SelectFont(BoldArial(12, 0));
    dc.TextOut(l + kSymbolBoxWidth, t + 18, CutToRoom(dc, strSecond, r - l - kSymbolBoxWidth));
}

void CWidget::DrawDisplayLook(const ViewContext* pView, DeviceContext& dc) {
    if (m_nWidth <= 0) return;
    const int l = BoundedCoordinate(m_rect.left), t = BoundedCoordinate(m_rect.top);
    const int r = BoundedCoordinate(m_rect.right), b = BoundedCoordinate(m_rect.bottom);
    const int nCell = (r - l + 1) / m_nWidth;
    const int nHeight = b - t + 1;
    dc.SelectPen(DeviceContext::SolidPen(Qt::black));
    dc.SelectFont(DcFont::FixedPitch(std::max(nHeight - 3, 1), std::max(nCell - 3, 1)));
    dc.SetBkColor(kDisplayBackground);

    QString strValue;
    if (m_nKind != WIDGET_GRAPH) {
        if (m_pBlock) {
            const ViewContext noView;
            m_pBlock->FormatWidgetValue(pView ? *pView : noView, strValue, m_nParamIndex, m_nKind);
        } else {
            // Only ladder elements carry this operand: their analog value, as the editor look shows it.
            strValue = LadderAnalogText(pView ? pView->pDoc : nullptr, m_nNumber);
        }
    }
    if (strValue.size() < m_nWidth)
        strValue = QString(m_nWidth - strValue.size(), QLatin1Char(' ')) + strValue;
    for (qsizetype i = 0; i < strValue.size(); ++i) {
        const QString ch(strValue[i]);
        const int w = dc.GetTextExtent(ch).width();
        dc.TextOut(l + int(i) * nCell + (nCell - w) / 2, t, ch);
    }
}
