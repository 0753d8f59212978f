#pragma once

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QDockWidget;
class QMainWindow;

// Keeps the docking bars of a main window's top or bottom area in rows that
// fit the window's width. The dock layout gives every bar at least its
// minimum width; when a row's minimums add up to more than the width, the
// bars are pushed over one another and past the window's edge. So the bars
// are docked in their order in as few rows as fit, a bar that does not fit
// after the ones before it starting the next row, and are docked again
// whenever the window's width, a bar's showing or its docking changes what
// fits. A bar the user docks elsewhere in the area goes back to its place.
class CDockRowFitter : public QObject {
    Q_OBJECT
public:
    // area: the top or the bottom area.
    CDockRowFitter(QMainWindow& host, Qt::DockWidgetArea area);
    ~CDockRowFitter() override;

    // Docks the bars in the area in this order and keeps them fitted from
    // now on; an empty list forgets the bars.
    void Dock(const std::vector<QDockWidget*>& bars);
    // Docks the shown bars of the area again when their rows no longer
    // match what fits the window's width.
    void Fit();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    using Placement = std::vector<std::pair<QDockWidget*, int>>;  // bar, row

    void ScheduleFit();
    // The shown bars that sit in the area, in their order, with their rows.
    Placement FittedPlacement() const;
    void Redock(const Placement& placement);
    // Gives the bars of each row of several bars the lengths that show them
    // whole: always, or where one of them is shorter.
    void GiveRowsTheirLengths(const Placement& placement, bool bAlways);
    // Gives each row the height of its highest bar where a bar's differs.
    void GiveRowsTheirHeights(const Placement& placement);

    QMainWindow& m_host;
    Qt::DockWidgetArea m_area;
    std::vector<QPointer<QDockWidget>> m_bars;
    Placement m_placed;  // the placement last docked
    bool m_bDocking = false;
    bool m_bScheduled = false;
};
