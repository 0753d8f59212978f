#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QRect>
#include <array>
#include <functional>

#include "app/palettelists.h"

class DeviceContext;

// One tab of the block palette: a scrolling column of boxed block symbols
// with their names to the right. It shows the list of its category for the
// active diagram's series and kind, marks the item last picked with a red
// frame, and turns a click on a box into a palette pick for the main frame.
class CWorkspaceView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // What the palette needs of the main frame.
    struct Hooks {
        // The active diagram's series byte and kind (the current hardware code and 1 without one).
        std::function<PaletteContext()> pfnContext;
        // The background colour of the palette (the frame background colour).
        std::function<QColor()> pfnBackground;
        // The palette pick: mode 1 with a block type code arms placement.
        std::function<void(int nMode, unsigned nType)> pfnPick;
    };

    // Size of the scrolled area in pixels.
    static constexpr int kTotalWidth = 30;
    static constexpr int kTotalHeight = 1300;
    // Item geometry: the box of item i and the pitch between boxes.
    static constexpr int kItemPitch = 46;
    static constexpr int kBoxLeft = 10;
    static constexpr int kBoxTop = 15;
    static constexpr int kBoxWidth = 25;
    static constexpr int kBoxHeight = 36;

    explicit CWorkspaceView(Hooks hooks, QWidget* pParent = nullptr);

    // Scroll sizes and the name table in the language of this run.
    void OnInitialUpdate();

    int Category() const { return m_nCategory; }
    void SetCategory(int nCategory) { m_nCategory = nCategory; }
    unsigned SelectedType() const { return m_nSelectedType; }
    void SetSelectedType(unsigned nType) { m_nSelectedType = nType; }
    const QString& Name(int nRow, int nColumn) const { return m_names.at(nRow).at(nColumn); }

    // The box of item i in view coordinates (right and bottom exclusive: 35, 46 i + 51).
    static QRect GetItemRect(int i);
    // The item whose box holds the point (view coordinates): true with its
    // type code; the pick flag is always 1.
    bool HitTest(QPoint ptView, int& nPickFlag, unsigned& nType) const;
    // The scroll position (the view point at the viewport's top left corner).
    QPoint ScrollPosition() const;
    // Paints as a paint event would and returns the viewport's picture.
    QImage RenderNow();
    // Fills the viewport's rectangle with the background and draws the list.
    void Paint(QPainter& painter, const QRect& rcViewport);

    // ---- Painters (view coordinates), one per list.
    void DrawCategory(DeviceContext& dc, int nDiagramKind);
    static void DrawItemBox(DeviceContext& dc, int left, int top, int right, int bottom, bool bOutline);
    void DrawBasic(DeviceContext& dc);
    void DrawBasicLad(DeviceContext& dc);
    void DrawTimers(DeviceContext& dc);
    void DrawIo(DeviceContext& dc);
    void DrawLadIo(DeviceContext& dc);
    void DrawMisc(DeviceContext& dc);
    void DrawAux(DeviceContext& dc);
    void DrawMath(DeviceContext& dc);
    void DrawProfile(DeviceContext& dc);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    PaletteContext Context() const;
    void UpdateScrollSizes();
    // Shared steps of the painters: the box, the selection frame and the name of item i.
    void DrawItemFrame(DeviceContext& dc, int i, unsigned nType, bool bOutline);
    void DrawItemName(DeviceContext& dc, int i, const QString& strName, int nNameTop);
    QString ItemName(int nCategory, const PaletteContext& context, int i) const;
    // The painting of one list: box, frame, symbol and name of each item. A
    // symbol painter draws at the box's top left corner (x, y) and returns
    // the top of the item's name in box coordinates.
    using SymbolPainter = int (*)(DeviceContext& dc, int x, int y, unsigned nType);
    void DrawList(DeviceContext& dc, int nCategory, const PaletteContext& context, bool bOutline,
                  SymbolPainter pfnSymbol);

    Hooks m_hooks;
    int m_nCategory = 0;
    std::array<std::array<QString, kPaletteNameColumns>, kPaletteNameRows> m_names;
    unsigned m_nSelectedType = 0;
    bool m_bOverItem = false;
};
