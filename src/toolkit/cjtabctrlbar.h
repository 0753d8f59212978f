#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "toolkit/cjcontrolbar.h"

class QTabBar;

// A CCJControlBar with tabs at its bottom edge; each tab holds one view and
// only the view of the selected tab is shown. The views are made by the
// caller's factories; the bar reports a tab change and leaves its meaning to
// the caller.
class CCJTabCtrlBar : public CCJControlBar {
    Q_OBJECT
public:
    // Longest tab label.
    static constexpr int kMaxLabelLength = 15;
    // Makes a view as a child of the given parent; null when it cannot.
    using ViewFactory = std::function<QWidget*(QWidget* pParent)>;

    explicit CCJTabCtrlBar(QWidget* pParent = nullptr);

    // Adds a tab with the label (also its tooltip) holding a new view from the
    // factory. The new view becomes the active view; every view after the
    // first starts disabled and hidden. False, with nothing added, when the
    // label is too long or the factory made no view.
    bool AddView(const QString& strLabel, const ViewFactory& factory);
    // The active view: the last added view until the first tab change, then
    // the view of the selected tab.
    QWidget* GetActiveView() const { return m_pActiveView; }
    // The view of tab nIndex; null for -1 or an index without a tab.
    QWidget* GetView(int nIndex) const;
    int CurrentTab() const { return m_nActiveTab; }
    int ViewCount() const { return static_cast<int>(m_views.size()); }
    QString Label(int nIndex) const;
    QTabBar* TabCtrl() const { return m_pTabCtrl; }

    // Gives the tabs their images (the tab's image is the one at its
    // position) and returns the previous list.
    ImageList SetTabImageList(ImageList images);

signals:
    // The user selected tab nIndex; its view is shown and has the focus.
    void TabChanged(int nIndex);

private:
    void OnSelChange(int nIndex);
    void ApplyTabImages();

    struct ViewRecord {
        QPointer<QWidget> pView;
        QString strLabel;
    };
    QTabBar* m_pTabCtrl = nullptr;
    QWidget* m_pViewArea = nullptr;
    int m_nActiveTab = 0;
    QPointer<QWidget> m_pActiveView;
    std::vector<ViewRecord> m_views;
    ImageList m_tabImages;
    bool m_bAdding = false;
};
