#pragma once

#include <QDockWidget>
#include <QMargins>
#include <QPixmap>
#include <vector>

#include "toolkit/sizingcontrolbar.h"

class QMainWindow;
class CCJControlBar;

// A list of same-sized images, picked by index (the tab and button images).
using ImageList = std::vector<QPixmap>;

// The gripper of a docked CCJControlBar: two raised ridges across the bar's
// top in a left or right row, down its left side in a top or bottom row.
// A press on it that the bar does not use lets the dock widget move the bar.
class CCJGripper : public QWidget {
    Q_OBJECT
public:
    explicit CCJGripper(CCJControlBar* pBar);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool IsVertical() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CCJControlBar* m_pBar;
};

// A docking bar with a flat border and a two-ridge gripper whose docked
// thickness the user changes by dragging the splitter between it and the
// main window's interior (the main window's dock separator). It keeps one
// thickness for a top or bottom row, one for a left or right row and a size
// for floating, and never becomes thinner than 32 pixels.
class CCJControlBar : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 32;
    static constexpr int kMinHeight = 32;
    static constexpr int kGripperDepth = 12;

    explicit CCJControlBar(QWidget* pParent = nullptr);

    // Names the bar and sets its sizes: the column width and floating width
    // to cx, the row height and floating height to cy. The bar is then docked
    // by its main window. True when the bar was made.
    virtual bool Create(QMainWindow* pParent, int nId, const QString& strTitle, int cx, int cy);
    int ControlId() const { return m_nId; }

    // The dock bar the bar sits in now (DockBarId values).
    int DockBarId() const { return DockBarIdOf(*this); }
    // Neither in a top or bottom row nor in a left or right row.
    bool IsUndocked() const;

    // Stores the images meant for caption buttons and returns the previous
    // ones; the bar shows no caption buttons.
    ImageList SetBtnImageList(ImageList images);

    int RowHeight() const { return m_nRowHeight; }
    int ColumnWidth() const { return m_nColumnWidth; }
    QSize FloatSize() const { return {m_nFloatWidth, m_nFloatHeight}; }

    // The widget that fills the client area.
    void SetClientWidget(QWidget* pWidget);
    // Room around the client area in a docking state.
    static QMargins ClientMargins(int nDockBarId);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnDockLocationChanged(Qt::DockWidgetArea area);
    void OnTopLevelChanged(bool bFloating);

    int m_nId = 0;
    int m_nRowHeight = 200;
    int m_nColumnWidth = 200;
    int m_nFloatWidth = 200;
    int m_nFloatHeight = 200;
    ImageList m_btnImages;
    CCJGripper* m_pGripper = nullptr;
    QWidget* m_pHolder = nullptr;  // carries the client margins around the client widget
};
