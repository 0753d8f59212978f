#include "toolkit/cjcontrolbar.h"

#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A raised three-dimensional frame one pixel wide.
void DrawRaisedFrame(QPainter& painter, const QRect& rc, const QPalette& palette) {
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rc.topLeft(), rc.topRight());
    painter.drawLine(rc.topLeft(), rc.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rc.bottomLeft(), rc.bottomRight());
    painter.drawLine(rc.topRight(), rc.bottomRight());
}
// The client area's holder. The dock layout takes the bar's wanted and
// smallest sizes from it: the bar's own, whatever the client's controls ask.
class CCJClientHolder : public QWidget {
public:
    explicit CCJClientHolder(CCJControlBar* pBar) : QWidget(pBar), m_pBar(pBar) {
        setMinimumSize(CCJControlBar::kMinWidth, CCJControlBar::kMinHeight);
    }
    QSize sizeHint() const override { return m_pBar->sizeHint(); }

private:
    CCJControlBar* m_pBar;
};
}  // namespace

// ---- CCJGripper

CCJGripper::CCJGripper(CCJControlBar* pBar) : QWidget(pBar), m_pBar(pBar) {}

bool CCJGripper::IsVertical() const {
    const int nId = m_pBar->DockBarId();
    return nId == DOCKBAR_TOP || nId == DOCKBAR_BOTTOM;
}

QSize CCJGripper::sizeHint() const {
    // The dock layout reads the width of a vertical title bar and the height of a horizontal one.
    return {CCJControlBar::kGripperDepth, CCJControlBar::kGripperDepth};
}

void CCJGripper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect rc = rect();
    painter.fillRect(rc, palette().color(QPalette::Button));
    if (m_pBar->isFloating()) {
        // A floating bar is moved by this strip: it shows the bar's title.
        painter.setPen(palette().color(QPalette::ButtonText));
        QFont font = painter.font();
        font.setPixelSize(rc.height() - 2);
        painter.setFont(font);
        painter.drawText(rc.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_pBar->windowTitle());
        return;
    }
    // Two raised ridges 3 pixels thick and 4 apart.
    for (int i = 0; i < 2; ++i) {
        const QRect ridge = IsVertical() ? QRect(QPoint(rc.left() + 2 + 4 * i, rc.top() + 4),
                                                 QPoint(rc.left() + 4 + 4 * i, rc.bottom() - 2))
                                         : QRect(QPoint(rc.left() + 4, rc.top() + 2 + 4 * i),
                                                 QPoint(rc.right() - 2, rc.top() + 4 + 4 * i));
        DrawRaisedFrame(painter, ridge, palette());
    }
}

// ---- CCJControlBar

CCJControlBar::CCJControlBar(QWidget* pParent) : QDockWidget(pParent) {
    m_pGripper = new CCJGripper(this);
    setTitleBarWidget(m_pGripper);
    m_pHolder = new CCJClientHolder(this);
    auto* pLayout = new QVBoxLayout(m_pHolder);
    pLayout->setSpacing(0);
    setWidget(m_pHolder);
    connect(this, &QDockWidget::dockLocationChanged, this, &CCJControlBar::OnDockLocationChanged);
    connect(this, &QDockWidget::topLevelChanged, this, &CCJControlBar::OnTopLevelChanged);
    pLayout->setContentsMargins(ClientMargins(DOCKBAR_FLOAT));
}

bool CCJControlBar::Create(QMainWindow* pParent, int nId, const QString& strTitle, int cx, int cy) {
    if (!pParent) return false;
    if (parentWidget() != pParent) setParent(pParent);
    m_nId = nId;
    setWindowTitle(strTitle);
    m_nColumnWidth = m_nFloatWidth = cx;
    m_nRowHeight = m_nFloatHeight = cy;
    updateGeometry();
    return true;
}

bool CCJControlBar::IsUndocked() const {
    const int nId = DockBarId();
    return nId != DOCKBAR_TOP && nId != DOCKBAR_BOTTOM && nId != DOCKBAR_LEFT && nId != DOCKBAR_RIGHT;
}

ImageList CCJControlBar::SetBtnImageList(ImageList images) {
    return std::exchange(m_btnImages, std::move(images));
}

void CCJControlBar::SetClientWidget(QWidget* pWidget) { m_pHolder->layout()->addWidget(pWidget); }

QMargins CCJControlBar::ClientMargins(int nDockBarId) {
    // The splitter strip is the main window's dock separator, outside the bar,
    // so it takes no room here.
    switch (nDockBarId) {
        case DOCKBAR_TOP:
        case DOCKBAR_BOTTOM:
            return {2, 2, 2, 2};
        case DOCKBAR_LEFT:
        case DOCKBAR_RIGHT:
            return {2, 2, 2, 6};
        default:
            return {0, 0, 0, 0};
    }
}

QSize CCJControlBar::sizeHint() const {
    switch (DockBarId()) {
        case DOCKBAR_TOP:
        case DOCKBAR_BOTTOM:
            return {kMinWidth, std::max(m_nRowHeight, kMinHeight)};
        case DOCKBAR_LEFT:
        case DOCKBAR_RIGHT:
            return {std::max(m_nColumnWidth, kMinWidth), kMinHeight};
        default:
            return {std::max(m_nFloatWidth, kMinWidth), std::max(m_nFloatHeight, kMinHeight)};
    }
}

QSize CCJControlBar::minimumSizeHint() const { return {kMinWidth, kMinHeight}; }

void CCJControlBar::resizeEvent(QResizeEvent* pEvent) {
    QDockWidget::resizeEvent(pEvent);
    // The splitter drag ends here: remember the thickness of the present state.
    if (!isVisible()) return;
    const QSize size = pEvent->size();
    switch (DockBarId()) {
        case DOCKBAR_TOP:
        case DOCKBAR_BOTTOM:
            m_nRowHeight = std::max(size.height(), kMinHeight);
            break;
        case DOCKBAR_LEFT:
        case DOCKBAR_RIGHT:
            m_nColumnWidth = std::max(size.width(), kMinWidth);
            break;
        default:
            m_nFloatWidth = std::max(size.width(), kMinWidth);
            m_nFloatHeight = std::max(size.height(), kMinHeight);
            break;
    }
}

void CCJControlBar::OnDockLocationChanged(Qt::DockWidgetArea area) {
    m_pHolder->layout()->setContentsMargins(ClientMargins(DockBarId()));
    QDockWidget::DockWidgetFeatures features = this->features();
    features.setFlag(QDockWidget::DockWidgetVerticalTitleBar,
                     area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea);
    setFeatures(features);
    m_pGripper->update();
    auto* pFrame = qobject_cast<QMainWindow*>(parentWidget());
    if (!pFrame || isFloating()) return;
    // The bar takes the thickness it keeps for a row of this orientation once
    // the layout has settled.
    const bool bHorzRow = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    const int nThickness = bHorzRow ? m_nRowHeight : m_nColumnWidth;
    QTimer::singleShot(0, this, [this, pFrame, bHorzRow, nThickness] {
        if (isFloating()) return;
        pFrame->resizeDocks({this}, {nThickness}, bHorzRow ? Qt::Vertical : Qt::Horizontal);
    });
}

void CCJControlBar::OnTopLevelChanged(bool bFloating) {
    m_pHolder->layout()->setContentsMargins(ClientMargins(DockBarId()));
    m_pGripper->update();
    updateGeometry();
    if (!bFloating) return;
    const QSize size(std::max(m_nFloatWidth, kMinWidth), std::max(m_nFloatHeight, kMinHeight));
    QTimer::singleShot(0, this, [this, size] {
        if (isFloating()) resize(size);
    });
}
