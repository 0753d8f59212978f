#include "toolkit/dockrowfitter.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "toolkit/dockrowfit.h"
#include "toolkit/sizingcontrolbar.h"

namespace {
constexpr int kHeldButtonRetryMs = 50;

// The least width that shows a bar whole: a sizing bar's row minimum, else
// its layout's minimum (content, borders and title bar) or its own minimum,
// whichever is larger.
int MinimumWidthOf(const QDockWidget& bar) {
    if (const auto* pSizing = qobject_cast<const CSizingControlBar*>(&bar))
        return pSizing->RowMinimumLength();
    QSize size = bar.minimumSize().expandedTo(bar.minimumSizeHint());
    if (bar.layout()) size = size.expandedTo(bar.layout()->minimumSize());
    return size.width();
}

// The height a bar wants in a top or bottom row: a sizing bar the one it
// keeps for such a row, else its own size hint's.
int ThicknessOf(const QDockWidget& bar) {
    if (const auto* pSizing = qobject_cast<const CSizingControlBar*>(&bar))
        return pSizing->HorzSize().expandedTo(pSizing->MinHorzSize()).height();
    return bar.sizeHint().height();
}

// Calls fn(first, end) for each row of a placement, in order.
template <class Fn>
void ForEachRow(const std::vector<std::pair<QDockWidget*, int>>& placement, Fn fn) {
    for (auto first = placement.begin(); first != placement.end();) {
        auto end = first;
        while (end != placement.end() && end->second == first->second) ++end;
        fn(first, end);
        first = end;
    }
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
    // While a mouse button is held a bar may be on its way: the dock layout
    // keeps its own copy of the rows until the bar is dropped, and bars docked
    // again meanwhile would be lost from it. The rows are fitted once the
    // button is released.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_bScheduled = true;
        QTimer::singleShot(kHeldButtonRetryMs, this, &CDockRowFitter::Fit);
        return;
    }
    const Placement placement = FittedPlacement();
    if (placement != m_placed) {
        Redock(placement);
        return;
    }
    GiveRowsTheirLengths(placement, false);
    GiveRowsTheirHeights(placement);
}

void CDockRowFitter::GiveRowsTheirHeights(const Placement& placement) {
    // A row is as high as its highest bar. The dock layout keeps the area's
    // height when a row goes (a bar floated) and gives a bar dropped onto
    // the rows the height it had floating.
    QList<QDockWidget*> firstBars;
    QList<int> heights;
    bool bWrong = false;
    ForEachRow(placement, [&](auto first, auto end) {
        int nHeight = 0;
        for (auto it = first; it != end; ++it) nHeight = std::max(nHeight, ThicknessOf(*it->first));
        for (auto it = first; it != end; ++it) bWrong = bWrong || it->first->height() != nHeight;
        firstBars << first->first;
        heights << nHeight;
    });
    if (!bWrong) return;
    m_bDocking = true;
    m_host.resizeDocks(firstBars, heights, Qt::Vertical);
    m_bDocking = false;
}

void CDockRowFitter::GiveRowsTheirLengths(const Placement& placement, bool bAlways) {
    // The dock layout may shorten a bar below what shows it whole (it is not
    // held to that length, so that a bar longer than the window is cut rather
    // than widening it); where the row has room each bar gets its length back.
    ForEachRow(placement, [&](auto first, auto end) {
        QList<QDockWidget*> bars;
        QList<int> lengths;
        bool bShort = false;
        for (auto it = first; it != end; ++it) {
            bars << it->first;
            lengths << MinimumWidthOf(*it->first);
            bShort = bShort || it->first->width() < lengths.back();
        }
        if ((bAlways || bShort) && bars.size() > 1) {
            m_bDocking = true;
            m_host.resizeDocks(bars, lengths, Qt::Horizontal);
            m_bDocking = false;
        }
    });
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
    GiveRowsTheirLengths(placement, true);
    // The rows' heights once the bars have settled in them: each bar docked
    // again gives its own row its thickness first.
    ScheduleFit();
}

void CDockRowFitter::ScheduleFit() {
    if (m_bScheduled) return;
    m_bScheduled = true;
    QTimer::singleShot(0, this, &CDockRowFitter::Fit);
}

bool CDockRowFitter::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (!m_bDocking) {
        const QEvent::Type type = pEvent->type();
        // A bar shown, hidden or shortened by the dock layout, or the window resized.
        if (type == QEvent::Resize || (pWatched != &m_host && (type == QEvent::Show || type == QEvent::Hide)))
            ScheduleFit();
    }
    return QObject::eventFilter(pWatched, pEvent);
}
