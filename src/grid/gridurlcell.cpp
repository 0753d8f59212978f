#include "grid/gridurlcell.h"

#include <array>

#include "grid/gridcore.h"

namespace {

// Nine URL schemes and the host-name prefixes of web and file-transfer servers.
constexpr std::array<const char16_t*, 11> kPrefixes = {u"www.",   u"http:", u"mailto:", u"ftp:",
                                                       u"https:", u"news:", u"gopher:", u"telnet:",
                                                       u"url:",   u"file:", u"ftp."};

}  // namespace

CGridURLCell::CGridURLCell() : m_crLink(RefFromColor(GridSystemColors::FromPalette(QPalette()).highlight)) {}

bool CGridURLCell::HasUrl(const QString& strText) {
    for (const char16_t* pszPrefix : kPrefixes)
        if (strText.contains(QString::fromUtf16(pszPrefix), Qt::CaseInsensitive)) return true;
    return false;
}

bool CGridURLCell::Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) {
    const uint32_t crText = GetTextColor();
    const bool bLink = HasUrl(GetText());
    if (bLink) SetTextColor(m_crLink);
    const bool bDrawn = CGridCell::Draw(dc, nRow, nCol, rc, bEraseBkgnd);
    if (bLink) SetTextColor(crText);
    m_rcLastDraw = rc;
    return bDrawn;
}

QString CGridURLCell::LinkAt(QPoint pt) const {
    const QString& strText = GetText();
    if (strText.isEmpty() || !HasUrl(strText)) return QString();
    const int nMargin = int(GetMargin());
    const QSize extent = GetTextExtent(strText) - QSize(2 * nMargin, 2 * nMargin);
    const int nCellHeight = m_rcLastDraw.Height() + 1;
    // The text line by the vertical format.
    const uint32_t nFormat = GetFormat();
    int nTop = nMargin;
    if (nFormat & DT_BOTTOM)
        nTop = nCellHeight - nMargin - extent.height();
    else if (nFormat & DT_VCENTER)
        nTop = (nCellHeight - extent.height()) / 2;
    if (pt.y() < nTop || pt.y() >= nTop + extent.height()) return QString();
    // The character under the point by the average character width.
    const int nAverage = std::max(1, int(extent.width() / strText.size()));
    const qsizetype nIndex = (pt.x() - nMargin) / nAverage;
    if (pt.x() < nMargin || nIndex >= strText.size()) return QString();
    qsizetype nEnd = strText.indexOf(u' ', nIndex);
    if (nEnd < 0) nEnd = strText.size();
    const qsizetype nStart = strText.lastIndexOf(u' ', nIndex) + 1;
    const QString strWord = strText.mid(nStart, nEnd - nStart);
    return HasUrl(strWord) ? strWord : QString();
}

GridCursor CGridURLCell::OnSetCursor(QPoint ptCellRelative) {
    return LinkAt(ptCellRelative).isEmpty() ? GridCursor::arrow : GridCursor::hand;
}
