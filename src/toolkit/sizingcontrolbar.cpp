#include "toolkit/sizingcontrolbar.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

CSizingControlBar::CSizingControlBar(const QString& strTitle, QWidget* pParent)
    : QDockWidget(strTitle, pParent) {
    m_pHolder = new QWidget(this);
    auto* pLayout = new QVBoxLayout(m_pHolder);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    setWidget(m_pHolder);
    connect(this, &QDockWidget::topLevelChanged, this, &CSizingControlBar::OnTopLevelChanged);
    connect(this, &QDockWidget::dockLocationChanged, this, &CSizingControlBar::OnDockLocationChanged);
    UpdateClientMargins();
}

void CSizingControlBar::SetInitialSize(QSize szInitial) {
    m_szHorz = m_szVert = m_szFloat = szInitial;
    updateGeometry();
}

void CSizingControlBar::SetClientWidget(QWidget* pWidget) {
    auto* pLayout = static_cast<QVBoxLayout*>(m_pHolder->layout());
    pLayout->addWidget(pWidget);
}

void CSizingControlBar::SetMinSizes(QSize szHorz, QSize szVert, QSize szFloat) {
    m_szMinHorz = szHorz;
    m_szMinVert = szVert;
    m_szMinFloat = szFloat;
    updateGeometry();
}

int DockBarIdOf(const QDockWidget& bar) {
    if (bar.isFloating()) return DOCKBAR_FLOAT;
    const auto* pFrame = qobject_cast<const QMainWindow*>(bar.parentWidget());
    if (!pFrame) return DOCKBAR_FLOAT;
    switch (pFrame->dockWidgetArea(const_cast<QDockWidget*>(&bar))) {
        case Qt::TopDockWidgetArea:
            return DOCKBAR_TOP;
        case Qt::LeftDockWidgetArea:
            return DOCKBAR_LEFT;
        case Qt::RightDockWidgetArea:
            return DOCKBAR_RIGHT;
        case Qt::BottomDockWidgetArea:
            return DOCKBAR_BOTTOM;
        default:
            return DOCKBAR_FLOAT;
    }
}

int CSizingControlBar::DockBarId() const { return DockBarIdOf(*this); }

bool CSizingControlBar::IsHorzDocked() const {
    const int nId = DockBarId();
    return nId == DOCKBAR_TOP || nId == DOCKBAR_BOTTOM;
}

bool CSizingControlBar::IsVertDocked() const {
    const int nId = DockBarId();
    return nId == DOCKBAR_LEFT || nId == DOCKBAR_RIGHT;
}

QMargins CSizingControlBar::DeflateToClient(int nDockBarId) const {
    // Borders of 3, 5, 3, 3; docked bars 2 more on the left, right and bottom.
    QMargins margins(3, 5, 3, 3);
    if (nDockBarId == DOCKBAR_FLOAT) return margins;
    margins += QMargins(2, 0, 2, 2);
    // The edge facing the main window's interior is the sizing edge; the
    // dock layout's splitter sits there, so it takes no room of its own.
    return margins;
}

CSizingControlBar::StateSizes CSizingControlBar::SizesOf(int nDockBarId) {
    switch (nDockBarId) {
        case DOCKBAR_TOP:
        case DOCKBAR_BOTTOM:
            return {&CSizingControlBar::m_szHorz, &CSizingControlBar::m_szMinHorz};
        case DOCKBAR_LEFT:
        case DOCKBAR_RIGHT:
            return {&CSizingControlBar::m_szVert, &CSizingControlBar::m_szMinVert};
        default:
            return {&CSizingControlBar::m_szFloat, &CSizingControlBar::m_szMinFloat};
    }
}

QSize CSizingControlBar::sizeHint() const {
    const StateSizes sizes = SizesOf(DockBarId());
    return (this->*sizes.pSize).expandedTo(this->*sizes.pMin);
}

QSize CSizingControlBar::minimumSizeHint() const { return this->*SizesOf(DockBarId()).pMin; }

void CSizingControlBar::resizeEvent(QResizeEvent* pEvent) {
    QDockWidget::resizeEvent(pEvent);
    if (!isFloating()) m_szDocked = pEvent->size();
    // Remember the size of the present state; a hidden bar keeps its sizes.
    if (!isVisible()) return;
    const StateSizes sizes = SizesOf(DockBarId());
    this->*sizes.pSize = pEvent->size().expandedTo(this->*sizes.pMin);
}

void CSizingControlBar::paintEvent(QPaintEvent* pEvent) {
    QDockWidget::paintEvent(pEvent);
    if (!(m_dwSCBStyle & SCBS_SHOWEDGES) || isFloating()) return;
    // The sizing edge facing the interior, as a raised frame.
    QPainter painter(this);
    const QRect rc = rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    QRect edge;
    switch (DockBarId()) {
        case DOCKBAR_TOP:
            edge = QRect(rc.left(), rc.bottom() - 1, rc.width(), 2);
            break;
        case DOCKBAR_BOTTOM:
            edge = QRect(rc.left(), rc.top(), rc.width(), 2);
            break;
        case DOCKBAR_LEFT:
            edge = QRect(rc.right() - 1, rc.top(), 2, rc.height());
            break;
        case DOCKBAR_RIGHT:
            edge = QRect(rc.left(), rc.top(), 2, rc.height());
            break;
        default:
            return;
    }
    painter.setPen(light);
    painter.drawLine(edge.topLeft(), edge.width() > edge.height() ? edge.topRight() : edge.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(edge.width() > edge.height() ? edge.bottomLeft() : edge.topRight(), edge.bottomRight());
}

void CSizingControlBar::closeEvent(QCloseEvent* pEvent) { pEvent->ignore(); }

void CSizingControlBar::UpdateClientMargins() {
    if (m_pHolder) m_pHolder->layout()->setContentsMargins(DeflateToClient(DockBarId()));
}

void CSizingControlBar::OnTopLevelChanged(bool bFloating) {
    UpdateClientMargins();
    updateGeometry();
    if (bFloating) {
        if (!m_bHasFloated && m_szDocked.isValid()) m_szFloat = m_szDocked;
        m_bHasFloated = true;
        const QSize sz = m_szFloat.expandedTo(m_szMinFloat);
        QTimer::singleShot(0, this, [this, sz] {
            if (isFloating()) resize(sz);
        });
    }
}

void CSizingControlBar::OnDockLocationChanged(Qt::DockWidgetArea area) {
    UpdateClientMargins();
    auto* pFrame = qobject_cast<QMainWindow*>(parentWidget());
    if (!pFrame || isFloating()) return;
    // Give the bar back the thickness it had the last time it sat in a row of
    // this orientation; the layout passes resize events before it settles.
    const bool bHorzRow = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    const int nThickness =
        bHorzRow ? m_szHorz.expandedTo(m_szMinHorz).height() : m_szVert.expandedTo(m_szMinVert).width();
    QTimer::singleShot(0, this, [this, pFrame, bHorzRow, nThickness] {
        if (isFloating()) return;
        pFrame->resizeDocks({this}, {nThickness}, bHorzRow ? Qt::Vertical : Qt::Horizontal);
    });
}
