#include "blocks/valuebox.h"

#include <QPainter>

#include "model/blockobj.h"
#include "platform/dc.h"

void DrawValueBox(QPainter& painter, const CBlockObj& block, int nWidth, const QStringList& lines) {
    constexpr int kLineHeight = 12;
    const int x = block.m_ptPos.x();
    const int top = block.m_ptPos.y() + block.m_nHeight + 2;
    // The filled rectangle excludes its right and bottom edges.
    painter.fillRect(QRect(x, top, nWidth, kLineHeight * int(lines.size())), QColor(255, 255, 204));
    DeviceContext dc(painter);
    dc.SelectFont(DcFont::FixedPitch(kLineHeight, 6));
    // The block drawing before leaves the background transparent.
    dc.SetTransparent(true);
    dc.SetTextColor(Qt::black);
    for (int k = 0; k < int(lines.size()); ++k) dc.TextOut(x, top + kLineHeight * k, lines[k]);
}
