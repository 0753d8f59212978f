#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class QPrinter;

#include "grid/gridcore.h"

// The grid window: the headless grid (CGridCore) shown in a scroll area.
// It paints through the core, maps the two scroll bars onto the core's
// pixel scroll positions with line steps by the next shown row or column,
// follows palette changes, keeps Tab while the grid handles it, and runs
// the 25 ms auto-scroll timer that the mouse starts while a selection is
// dragged outside the window. Hosts create it in code and shape it through
// the core's operations.
class CGridCtrl : public QAbstractScrollArea, public CGridCore {
    Q_OBJECT

public:
    static constexpr int kAutoScrollInterval = 25;  // ms

    explicit CGridCtrl(QWidget* pParent = nullptr, int nRows = 0, int nCols = 0, int nFixedRows = 0,
                       int nFixedCols = 0);
    ~CGridCtrl() override;

    QSize ClientSize() const override;
    bool HasWindow() const override { return true; }

    // Auto-scroll while a selection is dragged outside the window.
    void StartAutoScroll() override;
    void StopAutoScroll() override;
    bool IsAutoScrolling() const { return m_autoScrollTimer.isActive(); }
    // One auto-scroll step for the pointer at ptClient (client pixels).
    void AutoScrollStep(QPoint ptClient);
    // The mouse capture went elsewhere: auto-scroll stops and a drag in progress ends.
    void OnCaptureChanged();

    // The focus cell drawn by its cell at its size; pixels in the normal
    // default cell's back colour are transparent. Null without a focus cell.
    QPixmap CreateDragImage();

    // Prints the grid with the first non-empty title of its ancestor windows in the header.
    int PrintGrid(QPagedPaintDevice& device, const QString& strAppTitle, bool bTwoColour);
    // The same on a printer; a grey-scale printer prints as a two-colour one.
    int PrintGrid(QPrinter& printer, const QString& strAppTitle);

    // An in-place editor ended with the text and the key that ended it: the
    // text goes into the cell, and after Tab or a navigation key the focus
    // moves on and the next cell's edit begins with that key.
    void OnEndInPlaceEdit(int nRow, int nCol, const QString& strText, uint32_t nLastKey);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override {}
    bool focusNextPrevChild(bool bNext) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

    void InvalidateArea(const GridRect* pRect) override;
    void ScrollBarsChanged() override;
    int ScrollBarExtent() const override;
    void SaveKeyboardFocus() override;
    void RestoreKeyboardFocus() override;
    void TakeKeyboardFocus() override { setFocus(Qt::MouseFocusReason); }
    void SetGridCursor(GridCursor cursor) override;
    void MoveToNextControl() override { QAbstractScrollArea::focusNextPrevChild(true); }
    void PostGridCommand() override;
    int DoDragDrop(const QMimeData& data, int nAllowedEffects) override;

private:
    void OnScrollAction(int nBar, int nAction);
    // The cursor for the pointer's position, unless a mode keeps the one it set.
    void UpdateCursor(QPoint pt);

    QTimer m_autoScrollTimer;
    bool m_bSyncingBars = false;
    bool m_bInResize = false;
    QPointer<QWidget> m_pFocusBefore;
};
