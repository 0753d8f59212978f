#include "view/diagramreach.h"

#include <algorithm>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "platform/dc.h"

namespace DiagramReach {

QRect Block(const CBlockObj& b) {
    const QString& strComment = b.m_strComment;
    const int64_t nLines = 1 + strComment.count(QLatin1Char('\n'));
    const int64_t nLongest = std::max(strComment.size(), b.m_strName.size() + 8);
    const int64_t nLeft = 300;
    const int64_t nRight = 300 + 14 * nLongest;
    const int64_t nTop = 80 + 14 * nLines;
    return BoundedRect(b.m_ptPos.x() - nLeft, b.m_ptPos.y() - nTop, nLeft + b.m_nWidth + nRight,
                       nTop + b.m_nHeight + 120);
}

QRect Line(const CConnectLineObj& line) {
    if (line.m_route.empty()) return QRect();
    int64_t l = line.m_route.front().x(), r = l, t = line.m_route.front().y(), btm = t;
    for (const QPoint& q : line.m_route) {
        l = std::min<int64_t>(l, q.x());
        r = std::max<int64_t>(r, q.x());
        t = std::min<int64_t>(t, q.y());
        btm = std::max<int64_t>(btm, q.y());
    }
    return BoundedRect(l - 8, t - 8, r - l + 17, btm - t + 17);
}

QRect Comment(const CBlockComment& c) {
    return BoundedRect(int64_t(c.m_ptPos.x()) - 8, int64_t(c.m_ptPos.y()) - 8,
                       int64_t(c.m_sizeBox.width()) + 400, int64_t(c.m_sizeBox.height()) + 40);
}

}  // namespace DiagramReach
