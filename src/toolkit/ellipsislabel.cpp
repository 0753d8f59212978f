#include "toolkit/ellipsislabel.h"

#include <QPainter>

CEllipsisLabel::CEllipsisLabel(int nFormat, bool bPathEllipsis, QWidget* pParent)
    : QWidget(pParent), m_nFormat(nFormat), m_bPathEllipsis(bPathEllipsis) {}

void CEllipsisLabel::SetWindowText(const QString& strText) {
    m_strText = strText;
    repaint();
}

void CEllipsisLabel::SetPathEllipsis(bool bPath) {
    m_bPathEllipsis = bPath;
    update();
}

QString CEllipsisLabel::ShownText() const {
    return fontMetrics().elidedText(m_strText, m_bPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight, width());
}

QSize CEllipsisLabel::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(m_strText), fontMetrics().height());
}

void CEllipsisLabel::paintEvent(QPaintEvent*) {
    // The label inherits its parent's font; the background is the face colour.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), m_nFormat | Qt::TextSingleLine, ShownText());
}
