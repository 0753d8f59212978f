#pragma once

#include "grid/gridcell.h"

// A cell that shows links: a text holding a link prefix ("http:", "www."
// and the like) is drawn in the link colour, and the pointer turns into a
// hand over a link word. Its text is not edited, and a click opens nothing:
// cell text is never handed to the desktop to open.
class CGridURLCell : public CGridCell {
public:
    CGridURLCell();

    uint32_t GetLinkColor() const { return m_crLink; }
    void SetLinkColor(uint32_t cr) { m_crLink = cr; }

    bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) override { return false; }
    bool Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) override;
    void OnClick(QPoint ptCellRelative) override {}
    GridCursor OnSetCursor(QPoint ptCellRelative) override;

    // The text holds one of the link prefixes.
    static bool HasUrl(const QString& strText);
    // The link word under a point relative to the cell's top left corner, as
    // the cell was last drawn; empty when the point is on no link word.
    QString LinkAt(QPoint ptCellRelative) const;

private:
    uint32_t m_crLink;
    GridRect m_rcLastDraw;  // where the cell was last drawn (client pixels)
};
