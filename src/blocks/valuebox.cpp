#include "blocks/valuebox.h"

#include "model/blockobj.h"
#include "platform/dc.h"

void DrawValueBox(DeviceContext& dc, const CBlockObj& block, int nHalfWidths, const QStringList& lines) {
    constexpr int kLineHeight = 12;
    // Position and size come from the file: computed in 64 bits and bounded.
    const int x = BoundedCoordinate(block.m_ptPos.x());
    const int top = BoundedCoordinate(int64_t(block.m_ptPos.y()) + block.m_nHeight + 2);
    const int64_t nWidth = int64_t(block.m_nWidth) * nHalfWidths / 2;
    // The filled rectangle excludes its right and bottom edges.
    const DeviceContext::FreshState fresh(dc);
    dc.FillSolidRect(BoundedRect(x, top, nWidth, kLineHeight * int64_t(lines.size())), QColor(255, 255, 204));
    dc.SelectFont(DcFont::FixedPitch(kLineHeight, 6));
    // The block drawing before leaves the background transparent.
    dc.SetTransparent(true);
    dc.SetTextColor(Qt::black);
    for (int k = 0; k < int(lines.size()); ++k) dc.TextOut(x, top + kLineHeight * k, lines[k]);
}
