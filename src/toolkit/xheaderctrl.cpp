#include "toolkit/xheaderctrl.h"

#include <QEvent>
#include <QPainter>

CXHeaderCtrl::CXHeaderCtrl(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    TakeSystemColors();
}

void CXHeaderCtrl::TakeSystemColors() {
    const QPalette& pal = palette();
    m_crHighlight = pal.color(QPalette::Light);
    m_crShadow = pal.color(QPalette::Dark);
    m_crFace = pal.color(QPalette::Button);
    m_crText = pal.color(QPalette::ButtonText);
}

void CXHeaderCtrl::changeEvent(QEvent* pEvent) {
    QHeaderView::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange) TakeSystemColors();
}

void CXHeaderCtrl::SetImageList(const std::vector<QPixmap>& images) {
    m_images = images;
    const QSize sz = m_images.empty() ? QSize(0, 0) : m_images.front().deviceIndependentSize().toSize();
    m_nImageWidth = sz.width();
    m_nImageHeight = sz.height();
    viewport()->update();
}

void CXHeaderCtrl::SetItemImage(int nSection, int nImage) {
    m_itemImages[nSection] = nImage;
    viewport()->update();
}

void CXHeaderCtrl::paintEvent(QPaintEvent* pEvent) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), m_crFace);
    painter.end();
    QHeaderView::paintEvent(pEvent);
    // A raised frame from the left edge to the end of the last column.
    painter.begin(viewport());
    const int nWidth = std::min(length() - offset(), viewport()->width());
    if (nWidth <= 0) return;
    const QRect rc(0, 0, nWidth, viewport()->height());
    painter.setPen(m_crHighlight);
    painter.drawLine(rc.topLeft(), rc.topRight());
    painter.drawLine(rc.topLeft(), rc.bottomLeft());
    painter.setPen(m_crShadow);
    painter.drawLine(rc.bottomLeft(), rc.bottomRight());
    painter.drawLine(rc.topRight(), rc.bottomRight());
}

void CXHeaderCtrl::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const {
    if (!rect.isValid()) return;
    pPainter->save();
    pPainter->fillRect(rect, m_crFace);
    pPainter->setFont(font());
    DrawItemContent(*pPainter, rect.adjusted(kSpacing, 0, -kSpacing, 0), nLogicalIndex);
    if (visualIndex(nLogicalIndex) < count() - 1) {
        const int x = rect.left() + rect.width();
        pPainter->setPen(m_crShadow);
        pPainter->drawLine(x - 2, rect.top() + 2, x - 2, rect.bottom() - 2);
        pPainter->setPen(m_crHighlight);
        pPainter->drawLine(x - 1, rect.top() + 2, x - 1, rect.bottom() - 2);
    }
    pPainter->restore();
}

void CXHeaderCtrl::DrawItemContent(QPainter& painter, const QRect& rcItem, int nLogicalIndex) const {
    QRect rcText = rcItem;
    const auto it = m_itemImages.find(nLogicalIndex);
    if (!m_images.empty() && it != m_itemImages.end() && it->second > 0 &&
        it->second < static_cast<int>(m_images.size())) {
        const QPixmap& image = m_images[it->second];
        const int y = rcItem.top() + (rcItem.height() - m_nImageHeight) / 2;
        painter.save();
        painter.setClipRect(rcItem);
        painter.drawPixmap(rcItem.left(), y, image);
        painter.restore();
        rcText.setLeft(rcText.left() + m_nImageWidth + kSpacing);
    }
    const QString strText =
        model() ? model()->headerData(nLogicalIndex, orientation()).toString() : QString();
    if (strText.isEmpty() || rcText.width() <= 0) return;
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(rcText, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(strText, Qt::ElideRight, rcText.width()));
}
