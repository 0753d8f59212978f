#pragma once

#include <QDockWidget>
#include <QMargins>
#include <QSize>

class CBarClientArea;
class QMainWindow;

// Control ids of the dock bars a bar can sit in; they name its docking state.
enum DockBarId : int {
    DOCKBAR_TOP = 59419,
    DOCKBAR_LEFT = 59420,
    DOCKBAR_RIGHT = 59421,
    DOCKBAR_BOTTOM = 59422,
    DOCKBAR_FLOAT = 59423,
};

// The dock bar a docking bar sits in now, from its place in its main window.
int DockBarIdOf(const QDockWidget& bar);

// Sizing-style bits.
constexpr unsigned SCBS_EDGELEFT = 0x01;
constexpr unsigned SCBS_EDGERIGHT = 0x02;
constexpr unsigned SCBS_EDGETOP = 0x04;
constexpr unsigned SCBS_EDGEBOTTOM = 0x08;
constexpr unsigned SCBS_EDGEALL = 0x0F;
constexpr unsigned SCBS_SHOWEDGES = 0x10;
constexpr unsigned SCBS_SIZECHILD = 0x20;  // the bar's child widget fills the client area

// A docking bar that the user can resize and dock on any side of the main
// window or float, and that keeps one size per docking state: in a top or
// bottom row, in a left or right row, and floating. Rows, splitters and the
// dragging itself are the main window's dock layout; the bar supplies the
// size it wants in each state and never becomes smaller than its minimum.
class CSizingControlBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CSizingControlBar(const QString& strTitle, QWidget* pParent = nullptr);

    // Sets all three sizes to szInitial.
    void SetInitialSize(QSize szInitial);
    // A bar whose floating size is its own floats at it from the first time
    // on; otherwise a bar that never floated floats at its docked size.
    void SetOwnFloatSize(bool bOwn) { m_bOwnFloatSize = bOwn; }

    // The child widget that fills the client area (with SCBS_SIZECHILD).
    void SetClientWidget(QWidget* pWidget);

    unsigned SizingStyle() const { return m_dwSCBStyle; }
    void SetSizingStyle(unsigned dwStyle) { m_dwSCBStyle = dwStyle; }

    // The dock bar the bar sits in now: top, left, right, bottom or floating.
    int DockBarId() const;
    bool IsHorzDocked() const;
    bool IsVertDocked() const;

    QSize HorzSize() const { return m_szHorz; }
    QSize VertSize() const { return m_szVert; }
    QSize FloatSize() const { return m_szFloat; }
    QSize MinHorzSize() const { return m_szMinHorz; }
    QSize MinVertSize() const { return m_szMinVert; }
    QSize MinFloatSize() const { return m_szMinFloat; }
    void SetMinSizes(QSize szHorz, QSize szVert, QSize szFloat);

    // Room around the client area in a docking state: borders and the side
    // facing the main window's interior (the sizing edge).
    virtual QMargins DeflateToClient(int nDockBarId) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least length the bar needs along a top or bottom row to show its
    // client area whole, caption strip and borders included. The dock layout
    // is not held to it: a bar longer than its row is cut at the window's
    // edge rather than widening the window.
    int RowMinimumLength() const;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    // A close request from the window system is ignored: only the caption's
    // close button and the frame's commands hide a bar.
    void closeEvent(QCloseEvent* pEvent) override;
    // Watches the main window for the user dragging its splitters.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Applies the client margins of the present state.
    void UpdateClientMargins();

private:
    // The size kept for a docking state and its minimum.
    struct StateSizes {
        QSize CSizingControlBar::*pSize;
        QSize CSizingControlBar::*pMin;
    };
    static StateSizes SizesOf(int nDockBarId);

    void OnTopLevelChanged(bool bFloating);
    // Keeps the size a floating bar has now as its floating size.
    void KeepFloatingSize();
    // Gives a floating bar its floating size within the screen.
    void FitFloatingOnScreen();
    void OnDockLocationChanged(Qt::DockWidgetArea area);

    unsigned m_dwSCBStyle = 0;
    QSize m_szHorz{125, 125};
    QSize m_szVert{125, 125};
    QSize m_szFloat{125, 125};
    QSize m_szMinHorz{33, 32};
    QSize m_szMinVert{33, 32};
    QSize m_szMinFloat{37, 32};
    // The size the bar last had docked; a bar that never floated before
    // floats at that size rather than at the small initial float size.
    QSize m_szDocked;
    bool m_bHasFloated = false;
    bool m_bOwnFloatSize = false;
    bool m_bFloatPlaced = false;          // a floating bar has been given its floating size
    bool m_bFloatSizePending = false;     // a floating size waits to be kept
    bool m_bSplitterHeld = false;         // the left button went down on the main window's splitters
    CBarClientArea* m_pHolder = nullptr;  // carries the client margins around the client widget
};
