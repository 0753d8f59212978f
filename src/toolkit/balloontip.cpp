#include "toolkit/balloontip.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>
#include <algorithm>

namespace {

// The border of a region, w units wide to the sides and h units high at the
// top and bottom: the part that the region shrunk by that much leaves.
QRegion FrameOf(const QRegion& region, int w, int h) {
    const QRegion inner = region.translated(w, 0) & region.translated(-w, 0) & region.translated(0, h) &
                          region.translated(0, -h) & region;
    return region - inner;
}

}  // namespace

CBalloonTip::Shape CBalloonTip::ComputeRegion(QSize sizeText, QSize sizeIcon) {
    // The text's rectangle widened by 12 to the sides and 10 above and below;
    // an icon adds its width and 5 on the right and at least its height.
    int w = sizeText.width() + 24;
    int h = sizeText.height() + 20;
    if (!sizeIcon.isEmpty()) {
        w += sizeIcon.width() + 5;
        h = std::max(h, sizeIcon.height());
    }
    Shape shape;
    shape.nWidth = w;
    shape.nHeight = h;
    QPainterPath path;
    // Corner ellipse 12 x 10.
    path.addRoundedRect(QRectF(0, 0, w, h), 6, 5);
    const QRegion body(path.toFillPolygon().toPolygon());
    const QRegion stem(QPolygon({QPoint(w - 12, h - 10), QPoint(w - 12, h + 15), QPoint(w - 37, h - 10)}));
    shape.region = body.united(stem);
    return shape;
}

CBalloonTip::CBalloonTip() {
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, [this] { OnTimer(kShowTimer); });
    connect(&m_watchTimer, &QTimer::timeout, this, [this] { OnTimer(kWatchTimer); });
}

CBalloonTip::~CBalloonTip() { KillTimer(); }

bool CBalloonTip::Create(QWidget* pParent) {
    // A tool-tip window: no frame, above the others, never takes the focus.
    setParent(pParent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(QApplication::font());
    resize(0, 0);
    qApp->installEventFilter(this);
    return true;
}

QPoint CBalloonTip::CursorPos() const { return m_pfnCursorPos ? m_pfnCursorPos() : QCursor::pos(); }

void CBalloonTip::KillTimer() {
    m_showTimer.stop();
    m_watchTimer.stop();
    m_nTimer = 0;
}

void CBalloonTip::Show(const QString& strText) { Show(strText, CursorPos()); }

void CBalloonTip::Show(const QString& strText, QPoint ptScreen) {
    m_ptAnchor = ptScreen;
    m_strText = strText;
    if (strText.isEmpty()) {
        // The pending tip never appears; a tip on screen keeps its watch of
        // the cursor, or nothing would hide it until the owner's next mouse event.
        m_showTimer.stop();
        m_nTimer = m_watchTimer.isActive() ? kWatchTimer : 0;
        return;
    }
    m_showTimer.start(m_nDelay);
    m_nTimer = kShowTimer;
}

void CBalloonTip::Dismiss() {
    KillTimer();
    hide();
}

void CBalloonTip::SetIcon(const QPixmap& icon) {
    m_icon = icon;
    if (icon.isNull()) {
        m_nIconWidth = m_nIconHeight = 0;
        return;
    }
    // Twice the hot spot, which is the icon's centre, kept to 8 bits.
    m_nIconWidth = (2 * (icon.width() / 2)) & 0xFF;
    m_nIconHeight = (2 * (icon.height() / 2)) & 0xFF;
    update();
}

void CBalloonTip::SetFont(const QFont& font) {
    setFont(font);
    update();
}

CBalloonTip::Shape CBalloonTip::CurrentShape() const {
    const QRect rcText = fontMetrics().boundingRect(QRect(), Qt::AlignLeft | Qt::TextExpandTabs, m_strText);
    const QSize sizeIcon = m_icon.isNull() ? QSize() : QSize(m_nIconWidth, m_nIconHeight);
    return ComputeRegion(rcText.size(), sizeIcon);
}

void CBalloonTip::OnTimer(int nId) {
    if (nId == kShowTimer) {
        m_showTimer.stop();
        const Shape shape = CurrentShape();
        resize(shape.WindowSize());
        setMask(shape.region);
        move(shape.TopLeftFor(m_ptAnchor));
        show();
        m_watchTimer.start(kWatchIntervalMs);
        m_nTimer = kWatchTimer;
    } else if (nId == kWatchTimer) {
        if (CursorPos() != m_ptAnchor) {
            KillTimer();
            hide();
        }
    }
}

void CBalloonTip::RelayEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
            if (CursorPos() != m_ptAnchor) hide();
            break;
        case QEvent::MouseButtonPress:
            hide();
            break;
        default:
            break;
    }
}

bool CBalloonTip::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A window that opens (modal or not, from the owner or from anywhere
    // else) closes the tip and the one pending; tool tips are no such window.
    if (pEvent->type() == QEvent::Show && pWatched != this && pWatched->isWidgetType()) {
        const auto* pWidget = static_cast<const QWidget*>(pWatched);
        if (pWidget->isWindow() && pWidget->windowType() != Qt::ToolTip) Dismiss();
    }
    return false;
}

void CBalloonTip::paintEvent(QPaintEvent*) {
    const Shape shape = CurrentShape();
    QPainter painter(this);
    const QPalette& pal = palette();
    for (const QRect& rc : shape.region) painter.fillRect(rc, pal.color(QPalette::Base));
    for (const QRect& rc : FrameOf(shape.region, 3, 3)) painter.fillRect(rc, pal.color(QPalette::Button));
    for (const QRect& rc : FrameOf(shape.region, 1, 1)) painter.fillRect(rc, pal.color(QPalette::Text));
    int nTextLeft = 12;
    if (!m_icon.isNull()) {
        painter.drawPixmap(QRect(12, 10, m_nIconWidth, m_nIconHeight), m_icon);
        nTextLeft += m_nIconWidth + 5;
    }
    painter.setPen(pal.color(QPalette::Text));
    painter.setFont(font());
    painter.drawText(rect().adjusted(nTextLeft, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs,
                     m_strText);
}
