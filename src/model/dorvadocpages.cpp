// The page grid: the page counts and the drawing area against the placed
// objects, held by all they draw.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"

namespace {

// The count of nPage pages that holds an object reaching nReach: unchanged
// while the reach lies before the last page's edge, reach / page + 1 when it
// lies on that edge or beyond.
int PagesHolding(int nCount, int nReach, int nPage) {
    return int64_t(nCount) * nPage > nReach ? nCount : nReach / nPage + 1;
}

int PagesTimesPage(int nCount, int nPage) {
    return int(std::clamp<int64_t>(int64_t(nCount) * nPage, INT_MIN, INT_MAX));
}

}  // namespace

QSize CDorvaDoc::GridPageSize() const {
    return QSize(std::max(1, m_sizePage.width()), std::max(1, m_sizePage.height()));
}

QPoint CDorvaDoc::BlockReach(const CBlockObj& block) {
    return block.m_ptPos + QPoint(block.m_nWidth, block.m_nHeight);
}

QPoint CDorvaDoc::DrawnReach(const CBlockObj& block) const {
    ViewContext view;
    // Measuring reads the document only.
    view.pDoc = const_cast<CDorvaDoc*>(this);
    const DiagramRect drawn = DrawnExtent(block, view);
    const QPoint ptBody = BlockReach(block);
    return QPoint(std::max(ptBody.x(), drawn.right - 1), std::max(ptBody.y(), drawn.bottom - 1));
}

QPoint CDorvaDoc::CommentReach(const CBlockComment& comment) {
    return CommentReach(comment.m_ptPos, comment.m_sizeBox);
}

QPoint CDorvaDoc::CommentReach(QPoint ptPos, QSize sizeBox) {
    return ptPos + QPoint(sizeBox.width() - 1, sizeBox.height() - 1);
}

std::array<int, 4> CDorvaDoc::AreaOverrun(QPoint ptTopLeft, QPoint ptReach) const {
    return {m_rcExtent.left - ptTopLeft.x(), m_rcExtent.top - ptTopLeft.y(),
            ptReach.x() - m_rcExtent.right + 1, ptReach.y() - m_rcExtent.bottom + 1};
}

QPoint CDorvaDoc::PlacedReach() const {
    std::vector<QPoint> blocksDrawnReach;
    blocksDrawnReach.reserve(m_listObjects.size());
    for (const auto& p : m_listObjects) blocksDrawnReach.push_back(DrawnReach(*p));
    return PlacedReach(blocksDrawnReach);
}

QPoint CDorvaDoc::PlacedReach(const std::vector<QPoint>& blocksDrawnReach) const {
    QPoint ptReach(0, 0);
    const auto extend = [&ptReach](QPoint pt) {
        ptReach = QPoint(std::max(ptReach.x(), pt.x()), std::max(ptReach.y(), pt.y()));
    };
    for (const QPoint& pt : blocksDrawnReach) extend(pt);
    for (const auto& p : m_listComments) extend(CommentReach(*p));
    for (const auto& p : m_listLines)
        for (const QPoint& pt : p->m_route) extend(pt);
    return ptReach;
}

QSize CDorvaDoc::PagesCovering(int nAcross, int nDown) const {
    return PagesCovering(nAcross, nDown, PlacedReach());
}

QSize CDorvaDoc::PagesCovering(int nAcross, int nDown, QPoint ptPlacedReach) const {
    const QSize page = GridPageSize();
    return QSize(PagesHolding(nAcross, ptPlacedReach.x(), page.width()),
                 PagesHolding(nDown, ptPlacedReach.y(), page.height()));
}

std::optional<QSize> CDorvaDoc::PagesToGrowFor(QPoint ptReach) const {
    const QSize page = GridPageSize();
    if (ptReach.x() < page.width() && ptReach.y() < page.height() && ptReach.x() < m_rcExtent.right &&
        ptReach.y() < m_rcExtent.bottom)
        return std::nullopt;
    return PagesCovering(std::max(m_nPageLayout[0], ptReach.x() / page.width() + 1),
                         std::max(m_nPageLayout[1], ptReach.y() / page.height() + 1));
}

void CDorvaDoc::SetPageGrid(int nAcross, int nDown) { SetPageGrid(nAcross, nDown, PlacedReach()); }

void CDorvaDoc::SetPageGrid(int nAcross, int nDown, QPoint ptPlacedReach) {
    const QSize pages = PagesCovering(nAcross, nDown, ptPlacedReach);
    const QSize page = GridPageSize();
    m_nPageLayout[0] = pages.width();
    m_nPageLayout[1] = pages.height();
    m_rcExtent.right = PagesTimesPage(pages.width(), page.width());
    m_rcExtent.bottom = PagesTimesPage(pages.height(), page.height());
}
