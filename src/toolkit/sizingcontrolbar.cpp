#include "toolkit/sizingcontrolbar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

// The widget inside the bar around its client widget. The main window's dock
// layout sizes a bar from this widget's hints: it wants the size the bar
// keeps for its docking state, and in a top or bottom row it needs no
// length of its own, so that a bar longer than its row is cut at the
// window's edge instead of making the window wider than its place.
class CBarClientArea : public QWidget {
public:
    explicit CBarClientArea(CSizingControlBar& bar) : QWidget(&bar), m_bar(bar) {}

    // The least size that shows the client area whole in the present state.
    QSize WholeMinimumSize() const { return LayoutMinimumSize().expandedTo(m_bar.minimumSizeHint()); }
    QSize LayoutMinimumSize() const { return QWidget::minimumSizeHint(); }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(WholeMinimumSize()); }
    QSize minimumSizeHint() const override {
        QSize size = WholeMinimumSize();
        if (m_bar.IsHorzDocked()) size.setWidth(0);
        return size;
    }

private:
    CSizingControlBar& m_bar;
};

CSizingControlBar::CSizingControlBar(const QString& strTitle, QWidget* pParent)
    : QDockWidget(strTitle, pParent) {
    m_pHolder = new CBarClientArea(*this);
    auto* pLayout = new QVBoxLayout(m_pHolder);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    setWidget(m_pHolder);
    connect(this, &QDockWidget::topLevelChanged, this, &CSizingControlBar::OnTopLevelChanged);
    connect(this, &QDockWidget::dockLocationChanged, this, &CSizingControlBar::OnDockLocationChanged);
    if (pParent) pParent->installEventFilter(this);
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

int CSizingControlBar::RowMinimumLength() const {
    // The dock widget's own layout adds the caption strip and the frame to
    // what the client area asks for.
    const int nAround = layout() ? layout()->minimumSize().width() - m_pHolder->minimumSizeHint().width() : 0;
    return m_pHolder->LayoutMinimumSize().expandedTo(m_szMinHorz).width() + std::max(0, nAround);
}

void CSizingControlBar::resizeEvent(QResizeEvent* pEvent) {
    QDockWidget::resizeEvent(pEvent);
    if (!isFloating()) m_szDocked = pEvent->size();
    // A bar keeps the size of its present state only where the user sized
    // it; the layout's own passes (a row docked again, a bar dragged over the
    // rows) and a hidden bar change nothing.
    if (!isVisible()) return;
    if (isFloating()) {
        // The user sizing the floating window. The dock layout also sizes a
        // floating bar when it docks it (to its place in the row, then docks
        // it within the same event); what stands once the event is over is
        // the floating size. A bar that just floated has not got its
        // floating size yet.
        if (m_bFloatPlaced && !m_bFloatSizePending) {
            m_bFloatSizePending = true;
            QTimer::singleShot(0, this, &CSizingControlBar::KeepFloatingSize);
        }
        return;
    }
    // The user dragging a splitter of the dock layout.
    if (m_bSplitterHeld && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        const StateSizes sizes = SizesOf(DockBarId());
        this->*sizes.pSize = pEvent->size().expandedTo(this->*sizes.pMin);
    }
}

void CSizingControlBar::KeepFloatingSize() {
    m_bFloatSizePending = false;
    if (isFloating() && isVisible() && m_bFloatPlaced) m_szFloat = size().expandedTo(m_szMinFloat);
}

bool CSizingControlBar::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The splitters of the dock layout are the main window's own: a left
    // button pressed there and held sizes the docked bars.
    if (pWatched == parentWidget() &&
        (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonRelease)) {
        if (static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton)
            m_bSplitterHeld = pEvent->type() == QEvent::MouseButtonPress;
    }
    return QDockWidget::eventFilter(pWatched, pEvent);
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
    m_bFloatPlaced = false;
    if (bFloating) {
        if (!m_bHasFloated && !m_bOwnFloatSize && m_szDocked.isValid()) m_szFloat = m_szDocked;
        m_bHasFloated = true;
        QTimer::singleShot(0, this, [this] {
            if (isFloating()) FitFloatingOnScreen();
        });
    }
}

void CSizingControlBar::FitFloatingOnScreen() {
    // The floating size, at least what the client area needs and at most the
    // screen's free area, so the caption and its buttons stay in reach.
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rcFree = pScreen ? pScreen->availableGeometry() : QRect();
    QSize sz = m_szFloat.expandedTo(m_szMinFloat).expandedTo(minimumSize());
    if (rcFree.isValid()) sz = sz.boundedTo(rcFree.size());
    resize(sz);
    m_bFloatPlaced = true;
    // A window the user is dragging follows the mouse; otherwise it is moved
    // onto the screen where it reaches past an edge.
    if (!rcFree.isValid() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    QRect rc = frameGeometry();
    rc.moveLeft(
        std::clamp(rc.left(), rcFree.left(), std::max(rcFree.left(), rcFree.right() + 1 - rc.width())));
    rc.moveTop(std::clamp(rc.top(), rcFree.top(), std::max(rcFree.top(), rcFree.bottom() + 1 - rc.height())));
    if (rc.topLeft() != frameGeometry().topLeft()) move(rc.topLeft());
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
