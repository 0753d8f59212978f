#include "toolkit/sizingcontrolbarg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

namespace {
std::function<bool()>& PowerQuery() {
    static std::function<bool()> query;
    return query;
}

// A raised (or sunken) three-dimensional frame one pixel wide.
void Draw3dFrame(QPainter& painter, const QRect& rc, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rc.topLeft(), rc.topRight());
    painter.drawLine(rc.topLeft(), rc.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rc.bottomLeft(), rc.bottomRight());
    painter.drawLine(rc.topRight(), rc.bottomRight());
}
}  // namespace

void SetSimulationPowerQuery(std::function<bool()> query) { PowerQuery() = std::move(query); }

bool IsSimulationPowerHeld() { return PowerQuery() && PowerQuery()(); }

// ---- CCaptionStrip

CCaptionStrip::CCaptionStrip(CSizingControlBarG* pBar) : QWidget(pBar), m_pBar(pBar) {
    setMouseTracking(true);
}

bool CCaptionStrip::IsVertical() const { return m_pBar->IsHorzDocked(); }

QSize CCaptionStrip::sizeHint() const {
    // The dock layout reads the width of a vertical title bar and the height
    // of a horizontal one.
    const int nDepth = CSizingControlBarG::kGripperSize + 4;
    return {nDepth, nDepth};
}

QRect CCaptionStrip::CloseButtonRect() const {
    const int n = CSizingControlBarG::kCloseButtonSize;
    if (IsVertical()) return {(width() - n) / 2, 2, n, n};
    return {width() - n - 3, (height() - n) / 2, n, n};
}

void CCaptionStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_pBar->PaintCaptionArea(painter, rect(), IsVertical());
}

void CCaptionStrip::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton && CloseButtonRect().contains(pEvent->position().toPoint()) &&
        !IsSimulationPowerHeld()) {
        m_pBar->SetCloseState(true, false);
        pEvent->accept();
        return;
    }
    // Elsewhere the dock widget starts dragging the bar.
    pEvent->ignore();
}

void CCaptionStrip::mouseMoveEvent(QMouseEvent* pEvent) {
    const bool bOver = CloseButtonRect().contains(pEvent->position().toPoint()) && !IsSimulationPowerHeld();
    const bool bDown = pEvent->buttons() & Qt::LeftButton;
    if (m_pBar->IsClosePushed() || !bDown) m_pBar->SetCloseState(bOver && bDown, bOver && !bDown);
    pEvent->ignore();
}

void CCaptionStrip::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) m_pBar->OnCaptionButtonUp();
    if (std::exchange(m_bDockOnRelease, false) && pEvent->button() == Qt::LeftButton)
        QTimer::singleShot(0, m_pBar, [pBar = m_pBar] {
            if (pBar->isFloating()) pBar->setFloating(false);
        });
    const bool bWasPushed = m_pBar->IsClosePushed();
    const bool bOver = CloseButtonRect().contains(pEvent->position().toPoint());
    m_pBar->SetCloseState(false, bOver && !IsSimulationPowerHeld());
    if (bWasPushed && bOver && pEvent->button() == Qt::LeftButton) {
        m_pBar->OnCloseButton();
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CCaptionStrip::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    // A floating bar docks again; a docked bar ignores the double click. The
    // floating window goes once the button is up: gone while the button is
    // held, it leaves the button's release to no window, and the program's
    // mouse moves would go to this strip until the next click.
    m_bDockOnRelease = m_pBar->isFloating() && pEvent->button() == Qt::LeftButton;
    pEvent->accept();
}

void CCaptionStrip::leaveEvent(QEvent*) { m_pBar->SetCloseState(false, false); }

// ---- CSizingControlBarG

CSizingControlBarG::CSizingControlBarG(const QString& strTitle, QWidget* pParent)
    : CSizingControlBar(strTitle, pParent) {
    m_pStrip = new CCaptionStrip(this);
    setTitleBarWidget(m_pStrip);
    connect(this, &QDockWidget::dockLocationChanged, this, &CSizingControlBarG::UpdateStripOrientation);
    connect(this, &QDockWidget::topLevelChanged, this, &CSizingControlBarG::UpdateStripOrientation);
    UpdateStripOrientation();
}

void CSizingControlBarG::UpdateStripOrientation() {
    // In a top or bottom row the strip runs down the bar's left side.
    QDockWidget::DockWidgetFeatures features = this->features();
    features.setFlag(QDockWidget::DockWidgetVerticalTitleBar, IsHorzDocked());
    setFeatures(features);
    m_pStrip->update();
}

void CSizingControlBarG::OnCloseButton() {
    if (IsSimulationPowerHeld()) return;
    hide();
}

void CSizingControlBarG::SetCloseState(bool bPushed, bool bRaised) {
    if (bPushed == m_bPushed && bRaised == m_bRaised) return;
    m_bPushed = bPushed;
    m_bRaised = bRaised;
    m_pStrip->update();
}

void CSizingControlBarG::PaintCaptionArea(QPainter& painter, const QRect& rcStrip, bool bVertical) {
    painter.fillRect(rcStrip, palette().color(QPalette::Button));
    const QRect rcClose = m_pStrip->CloseButtonRect();
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // Two parallel ridges, 3 pixels apart.
    QRect band = bVertical ? QRect(rcStrip.center().x() - 3, rcClose.bottom() + 4, 3,
                                   rcStrip.bottom() - rcClose.bottom() - 5)
                           : QRect(rcStrip.left() + 2, rcStrip.center().y() - 3,
                                   rcClose.left() - 3 - rcStrip.left() - 2, 3);
    for (int i = 0; i < 2; ++i) {
        if (band.width() > 0 && band.height() > 0) Draw3dFrame(painter, band, light, shadow);
        band.translate(bVertical ? 3 : 0, bVertical ? 0 : 3);
    }
    PaintCloseButton(painter, rcClose);
}

void CSizingControlBarG::PaintCloseButton(QPainter& painter, const QRect& rc) const {
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    if (m_bPushed)
        Draw3dFrame(painter, rc, shadow, light);
    else if (m_bRaised)
        Draw3dFrame(painter, rc, light, shadow);
    // The cross of the close glyph.
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF glyph = QRectF(rc).adjusted(3, 3, -3, -3);
    painter.drawLine(glyph.topLeft(), glyph.bottomRight());
    painter.drawLine(glyph.topRight(), glyph.bottomLeft());
    painter.restore();
}
