// The page grid: the page counts and the drawing area against the placed objects.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

// The count of nPage pages that holds nFar: unchanged while nFar lies
// before the last page's edge, far / page + 1 when it reaches it or lies
// beyond (an edge on the edge takes one more page, as the Page Layout
// dialog refuses a grid whose edge an object touches).
int PagesHolding(int nCount, int nFar, int nPage) {
    return int64_t(nCount) * nPage > nFar ? nCount : nFar / nPage + 1;
}

int PagesTimesPage(int nCount, int nPage) {
    return int(std::clamp<int64_t>(int64_t(nCount) * nPage, INT_MIN, INT_MAX));
}

}  // namespace

QSize CDorvaDoc::GridPageSize() const {
    return QSize(std::max(1, m_sizePage.width()), std::max(1, m_sizePage.height()));
}

QPoint CDorvaDoc::PlacedFarCorner() const {
    QPoint ptFar(0, 0);
    const auto extend = [&ptFar](int x, int y) {
        ptFar = QPoint(std::max(ptFar.x(), x), std::max(ptFar.y(), y));
    };
    for (const auto& p : m_listObjects) extend(p->m_ptPos.x() + p->m_nWidth, p->m_ptPos.y() + p->m_nHeight);
    for (const auto& p : m_listComments)
        extend(p->m_ptPos.x() + p->m_sizeBox.width(), p->m_ptPos.y() + p->m_sizeBox.height());
    for (const auto& p : m_listLines)
        for (const QPoint& pt : p->m_route) extend(pt.x(), pt.y());
    return ptFar;
}

QSize CDorvaDoc::PagesCovering(int nAcross, int nDown) const {
    const QPoint ptFar = PlacedFarCorner();
    const QSize page = GridPageSize();
    return QSize(PagesHolding(nAcross, ptFar.x(), page.width()),
                 PagesHolding(nDown, ptFar.y(), page.height()));
}

void CDorvaDoc::SetPageGrid(int nAcross, int nDown) {
    const QSize pages = PagesCovering(nAcross, nDown);
    const QSize page = GridPageSize();
    m_nPageLayout[0] = pages.width();
    m_nPageLayout[1] = pages.height();
    m_rcExtent.right = PagesTimesPage(pages.width(), page.width());
    m_rcExtent.bottom = PagesTimesPage(pages.height(), page.height());
}
