// Keeping connection routes orthogonal and short when an end moves, and
// rebuilding a route that has run into a loop.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

// v / 2 with the fraction dropped towards zero.
int Half(int v) { return v / 2; }

bool IsOutputPin(int pin) { return pin >= 10 && pin <= 19; }
bool IsInputPin(int pin) { return pin >= 0 && pin <= 9; }

// Drops the middle of three points on one vertical or horizontal; this also
// drops a point where the route doubles back along the same line.
void DropInlinePoints(std::vector<QPoint>& p) {
    for (size_t i = 0; i + 2 < p.size();) {
        if ((p[i].x() == p[i + 1].x() && p[i].x() == p[i + 2].x()) ||
            (p[i].y() == p[i + 1].y() && p[i].y() == p[i + 2].y()))
            p.erase(p.begin() + i + 1);
        else
            ++i;
    }
}

}  // namespace

void CDorvaDoc::MoveLineEnd(CConnectLineObj* line, int x, int y, int atSource, int endKind) {
    if (!line) return;
    std::vector<QPoint>& route = line->m_route;
    QPoint& stored = atSource ? line->m_ptStart : line->m_ptEnd;
    const QPoint oldEnd = stored;
    const QPoint other = atSource ? line->m_ptEnd : line->m_ptStart;
    stored = QPoint(x, y);

    const size_t n = route.size();
    if (n > 2) {
        const size_t e = atSource ? 0 : n - 1;
        const size_t nb = atSource ? 1 : n - 2;
        if (route[e].y() == route[nb].y())
            route[nb].setY(y);
        else
            route[nb].setX(x);
        route[e] = QPoint(x, y);
    } else {
        // A straight route: two bends make it a four-point route.
        const QPoint e = n == 2 ? route[atSource ? 0 : 1] : oldEnd;
        const QPoint f = n == 2 ? route[atSource ? 1 : 0] : other;
        QPoint m1, m2;
        if (e.y() == f.y()) {
            m1 = QPoint(Half(f.x() + x), y);
            m2 = QPoint(Half(f.x() + x), f.y());
        } else {
            m1 = QPoint(x, Half(y + f.y()));
            m2 = QPoint(f.x(), Half(y + f.y()));
        }
        if (atSource)
            route = {QPoint(x, y), m1, m2, f};
        else
            route = {f, m2, m1, QPoint(x, y)};
    }
    RouteLineEnd(line, atSource, endKind);
    SimplifyLineRoute(line);
    KeepRouteInside(line);
}

void CDorvaDoc::RouteLineEnd(CConnectLineObj* line, int atSource, int endKind) {
    if (!line || endKind <= 0) return;
    std::vector<QPoint>& route = line->m_route;
    const size_t n = route.size();
    // The neighbour of a moved end must be a bend, not the far end itself.
    if (n < 3) return;
    const size_t e = atSource ? 0 : n - 1;
    const size_t nb = atSource ? 1 : n - 2;
    const QPoint E = route[e];
    const QPoint N = route[nb];
    const QPoint F = atSource ? route[n - 1] : route[0];

    const int ym = std::abs(F.y() - E.y()) >= 80 ? Half(F.y() + E.y()) : std::max(F.y(), E.y()) + 50;
    int s;
    if (endKind == 1) {
        if (E.x() < N.x() - 5) return;  // already leaves the output to the right
        s = E.x() + 10;
    } else if (endKind == 2) {
        if (E.x() > N.x() + 5) return;  // already enters the input from the left
        s = E.x() - 10;
    } else {
        return;
    }
    route[nb].setY(ym);
    route[e] = QPoint(s, ym);
    if (atSource)
        route.insert(route.begin(), {E, QPoint(s, E.y())});
    else
        route.insert(route.end(), {QPoint(s, E.y()), E});
}

void CDorvaDoc::SimplifyLineRoute(CConnectLineObj* line) {
    if (!line) return;
    std::vector<QPoint>& p = line->m_route;

    DropInlinePoints(p);

    if (p.size() > 6) {
        const size_t n = p.size();
        p = {p[0], p[1], p[2], QPoint(p[n - 3].x(), p[2].y()), p[n - 2], p[n - 1]};
    }

    if (p.size() >= 5) {
        const QPoint last = p.back();
        const QPoint first = p.front();
        for (size_t s = 0; s + 3 < p.size(); ++s) {
            if (IsRouteLoop(p[s], p[s + 1], p[s + 2], p[s + 3], last, first)) {
                AutoRouteLine(line);
                break;
            }
        }
    }
}

bool CDorvaDoc::IsRouteLoop(QPoint q0, QPoint q1, QPoint q2, QPoint q3, QPoint last, QPoint first) {
    const QPoint q[4] = {q0, q1, q2, q3};
    bool taken[4] = {};
    // The two leftmost points, the lower window index first on equal x.
    auto leftmost = [&] {
        int best = -1;
        for (int i = 0; i < 4; ++i)
            if (!taken[i] && (best < 0 || q[i].x() < q[best].x())) best = i;
        taken[best] = true;
        return best;
    };
    const int l1 = leftmost();
    const int l2 = leftmost();
    int right[2], r = 0;
    for (int i = 0; i < 4; ++i)
        if (!taken[i]) right[r++] = i;

    // Left pair: the smaller y is upper; on equal y the second-found one.
    const QPoint lu = q[l1].y() < q[l2].y() ? q[l1] : q[l2];
    const QPoint ll = q[l1].y() < q[l2].y() ? q[l2] : q[l1];
    // Right pair in window order: the first is upper only when its y is smaller.
    const QPoint ru = q[right[0]].y() < q[right[1]].y() ? q[right[0]] : q[right[1]];
    const QPoint rl = q[right[0]].y() < q[right[1]].y() ? q[right[1]] : q[right[0]];

    const bool leftVertical = lu.x() == ll.x();
    const bool rightVertical = ru.x() == rl.x();
    if (lu.y() == ru.y() && ll.y() == rl.y()) {
        if (leftVertical && rightVertical) return true;  // a closed rectangle
        if (!leftVertical && !rightVertical) return false;
        // A U-turn: a bend that is the stub of a pin is no loop.
        const bool upperShorter = std::abs(ru.x() - lu.x()) <= std::abs(rl.x() - ll.x());
        const QPoint a = upperShorter ? lu : ll;
        const QPoint b = upperShorter ? ru : rl;
        if (a == last || a == first || b == last || b == first) return false;
        return true;
    }
    return leftVertical && rightVertical && (lu.y() == ru.y() || ll.y() == rl.y());
}

void CDorvaDoc::AutoRouteLine(CConnectLineObj* line) {
    if (!line) return;
    const bool sourceIsOutput = IsOutputPin(line->m_nSrcPin) && IsInputPin(line->m_nDstPin);
    const bool sourceIsInput = IsInputPin(line->m_nSrcPin) && IsOutputPin(line->m_nDstPin);
    if (!sourceIsOutput && !sourceIsInput) return;  // needs one output end and one input end

    const QPoint O = sourceIsOutput ? line->m_ptStart : line->m_ptEnd;
    const QPoint I = sourceIsOutput ? line->m_ptEnd : line->m_ptStart;
    const int k = sourceIsOutput ? line->m_nDstPin : line->m_nSrcPin;
    const int dx = I.x() - O.x();
    const int dy = I.y() - O.y();

    // The bends in the order from O to I.
    std::vector<QPoint> bends;
    // Close ends take a step whose verticals stand between the two pins'
    // columns. A vertical at or past the other pin's column would run along
    // that block's other pins or through it, and simplifying the step when
    // the ends come level would turn an end to the wrong side: a vertical
    // halfway between the pins stands clear of both blocks.
    const int xo = sourceIsOutput ? O.x() + 10 : O.x() + 12;
    const int xi = I.x() - 5 * k - 12;
    const bool bStepFits = O.x() < xi && xo < I.x();
    if (dx >= 30 || (dx >= 2 && !bStepFits)) {
        const int xm = sourceIsOutput ? O.x() + Half(dx) : I.x() - Half(dx);
        bends = {QPoint(xm, O.y()), QPoint(xm, I.y())};
    } else if (dx >= 0) {
        int ym;
        if (sourceIsOutput)
            ym = dy >= 0 ? O.y() + Half(dy) : O.y() - Half(std::abs(dy)) - 5 * k;
        else
            ym = dy >= 0 ? I.y() - Half(dy) : I.y() + Half(std::abs(dy)) + 5 * k;
        bends = {QPoint(xo, O.y()), QPoint(xo, ym), QPoint(xi, ym), QPoint(xi, I.y())};
    } else if (std::abs(dy) >= 60) {
        const int ym = sourceIsOutput ? O.y() + Half(dy) : I.y() - Half(dy);
        bends = {QPoint(O.x() + 10, O.y()), QPoint(O.x() + 10, ym), QPoint(I.x() - 10, ym),
                 QPoint(I.x() - 10, I.y())};
    } else {
        const int yb = dy >= 0 ? O.y() - 30 : I.y() - 5 * k - 30;
        const int xi = I.x() - 5 * k - 10;
        bends = {QPoint(O.x() + 10, O.y()), QPoint(O.x() + 10, yb), QPoint(xi, yb), QPoint(xi, I.y())};
    }
    if (!sourceIsOutput) std::reverse(bends.begin(), bends.end());

    std::vector<QPoint>& route = line->m_route;
    route.clear();
    route.push_back(line->m_ptStart);
    route.insert(route.end(), bends.begin(), bends.end());
    route.push_back(line->m_ptEnd);
    KeepRouteInside(line);
}

void CDorvaDoc::KeepRouteInside(CConnectLineObj* line) const {
    if (!line || line->m_route.size() < 3) return;
    // A document without a drawing area yet (one being built) has nothing to keep inside.
    if (m_rcExtent.right - m_rcExtent.left <= 2 * kRouteMargin ||
        m_rcExtent.bottom - m_rcExtent.top <= 2 * kRouteMargin)
        return;
    std::vector<QPoint>& route = line->m_route;
    const QPoint first = route.front();
    const QPoint last = route.back();
    // One clamp per axis for every bend: two bends on one vertical (or
    // horizontal) stay on one, so the route stays orthogonal.
    const auto range = [](int nLow, int nHigh, int a, int b) {
        return std::pair(std::min({nLow, a, b}), std::max({nHigh, a, b}));
    };
    const auto [xLow, xHigh] =
        range(m_rcExtent.left + kRouteMargin, m_rcExtent.right - kRouteMargin, first.x(), last.x());
    const auto [yLow, yHigh] =
        range(m_rcExtent.top + kRouteMargin, m_rcExtent.bottom - kRouteMargin, first.y(), last.y());
    bool bClamped = false;
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const QPoint pt(std::clamp(route[i].x(), xLow, xHigh), std::clamp(route[i].y(), yLow, yHigh));
        bClamped |= pt != route[i];
        route[i] = pt;
    }
    if (bClamped) DropInlinePoints(route);
}
