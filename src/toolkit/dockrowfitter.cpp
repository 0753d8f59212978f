#include "toolkit/dockrowfitter.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>

#include "toolkit/dockrowfit.h"

namespace {
// The least width the dock layout gives a bar: its layout's minimum (content,
// borders and title bar) or its own minimum, whichever is larger.
int MinimumWidthOf(const QDockWidget& bar) {
    QSize size = bar.minimumSize().expandedTo(bar.minimumSizeHint());
    if (bar.layout()) size = size.expandedTo(bar.layout()->minimumSize());
    return size.width();
}

// Hidden by the program or the user; a bar not shown yet counts as shown.
bool HiddenOnPurpose(const QWidget& bar) {
    return bar.isHidden() && bar.testAttribute(Qt::WA_WState_ExplicitShowHide);
}
}  // namespace

CDockRowFitter::CDockRowFitter(QMainWindow& host, Qt::DockWidgetArea area) : m_host(host), m_area(area) {
    m_host.installEventFilter(this);
}

CDockRowFitter::~CDockRowFitter() { m_host.removeEventFilter(this); }

void CDockRowFitter::Dock(const std::vector<QDockWidget*>& bars) {
    for (QDockWidget* pBar : m_bars)
        if (pBar) {
            pBar->removeEventFilter(this);
            disconnect(pBar, nullptr, this, nullptr);
        }
    m_bars.assign(bars.begin(), bars.end());
    m_placed.clear();
    for (QDockWidget* pBar : bars) {
        pBar->installEventFilter(this);
        // The user docked or floated a bar: its row is fitted again.
        const auto moved = [this] {
            if (m_bDocking) return;
            m_placed.clear();
            ScheduleFit();
        };
        connect(pBar, &QDockWidget::topLevelChanged, this, moved);
        connect(pBar, &QDockWidget::dockLocationChanged, this, moved);
        if (!pBar->isFloating() && m_host.dockWidgetArea(pBar) != m_area) {
            m_bDocking = true;
            m_host.addDockWidget(m_area, pBar);
            m_bDocking = false;
        }
    }
    Fit();
}

CDockRowFitter::Placement CDockRowFitter::FittedPlacement() const {
    std::vector<QDockWidget*> docked;
    std::vector<int> minWidths;
    for (QDockWidget* pBar : m_bars) {
        if (!pBar || HiddenOnPurpose(*pBar) || pBar->isFloating() || m_host.dockWidgetArea(pBar) != m_area)
            continue;
        docked.push_back(pBar);
        minWidths.push_back(MinimumWidthOf(*pBar));
    }
    const int nSeparator =
        m_host.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_host);
    const std::vector<int> rows = FitRowsToLength(minWidths, m_host.contentsRect().width(), nSeparator);
    Placement placement;
    for (size_t i = 0; i < docked.size(); ++i) placement.emplace_back(docked[i], rows[i]);
    return placement;
}

void CDockRowFitter::Fit() {
    m_bScheduled = false;
    if (m_bDocking || m_host.width() <= 0) return;
    const Placement placement = FittedPlacement();
    if (placement != m_placed) Redock(placement);
}

void CDockRowFitter::Redock(const Placement& placement) {
    m_bDocking = true;
    for (const auto& [pBar, nRow] : placement) m_host.removeDockWidget(pBar);
    // The first bar of each row is added below the rows before; the others
    // split the place of the bar before them.
    QDockWidget* pBefore = nullptr;
    int nRowBefore = -1;
    for (const auto& [pBar, nRow] : placement) {
        if (nRow != nRowBefore)
            m_host.addDockWidget(m_area, pBar, pBefore ? Qt::Vertical : Qt::Horizontal);
        else
            m_host.splitDockWidget(pBefore, pBar, Qt::Horizontal);
        pBefore = pBar;
        nRowBefore = nRow;
    }
    for (const auto& [pBar, nRow] : placement) pBar->show();
    m_placed = placement;
    m_bDocking = false;
}

void CDockRowFitter::ScheduleFit() {
    if (m_bScheduled) return;
    m_bScheduled = true;
    QTimer::singleShot(0, this, &CDockRowFitter::Fit);
}

bool CDockRowFitter::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (!m_bDocking) {
        const QEvent::Type type = pEvent->type();
        if (pWatched == &m_host ? type == QEvent::Resize : type == QEvent::Show || type == QEvent::Hide)
            ScheduleFit();
    }
    return QObject::eventFilter(pWatched, pEvent);
}
