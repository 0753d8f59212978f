#include "autolayout/junctiondots.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/connectlineobj.h"

namespace {

constexpr QPoint kNoDot(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction);

// A line's route read from its end at a pin shared with other lines. Many
// lines may leave one output and each is compared with the others: the
// points are read through a pointer and a step (the routes do not change
// while the dots are marked, only the dots).
class RouteFromPin {
public:
    RouteFromPin(CConnectLineObj& line, int nPin)
        : m_line(line), m_bReversed(line.m_nSrcPin != nPin), m_nPoints(line.m_route.size()) {
        if (m_nPoints > 0) m_pFirst = m_bReversed ? &line.m_route.back() : line.m_route.data();
    }
    size_t Points() const { return m_nPoints; }
    QPoint At(size_t j) const { return m_pFirst[m_nStep * std::ptrdiff_t(j)]; }
    void Dot(size_t j) {
        m_line.m_junctions.resize(std::max(m_line.m_junctions.size(), m_nPoints), kNoDot);
        m_line.m_junctions[m_bReversed ? m_nPoints - 1 - j : j] = At(j);
    }

private:
    CConnectLineObj& m_line;
    bool m_bReversed;
    size_t m_nPoints;
    // The point at the pin, and the way along the route from there.
    const QPoint* m_pFirst = nullptr;
    std::ptrdiff_t m_nStep = m_bReversed ? -1 : 1;
};

// How two lines standing at one point go on from there, along their next
// stretches: together (or across axes, or slanted: they are compared further
// on), or they part here with a dot on the first line (opposite directions,
// or a stretch that is a point), or they part where the shorter stretch ends.
enum class Parting { kRunOn, kHere, kFirstEnds, kSecondEnds };

Parting PartingOf(QPoint wayA, QPoint wayB) {
    int nLenA = 0;
    int nLenB = 0;
    if (wayA.x() == 0 && wayB.x() == 0) {
        nLenA = wayA.y();
        nLenB = wayB.y();
    } else if (wayA.y() == 0 && wayB.y() == 0) {
        nLenA = wayA.x();
        nLenB = wayB.x();
    } else {
        return Parting::kRunOn;
    }
    if (nLenA == 0 || nLenB == 0 || (nLenA < 0) != (nLenB < 0)) return Parting::kHere;
    if (std::abs(nLenA) < std::abs(nLenB)) return Parting::kFirstEnds;
    if (std::abs(nLenB) < std::abs(nLenA)) return Parting::kSecondEnds;
    return Parting::kRunOn;
}

// Marks the dot of the parting at the j-th points; false when the lines run on.
bool MarkParting(RouteFromPin& a, RouteFromPin& b, size_t j, Parting parting) {
    switch (parting) {
        case Parting::kRunOn:
            return false;
        case Parting::kHere:
            a.Dot(j);
            return true;
        case Parting::kFirstEnds:
            a.Dot(j + 1);
            return true;
        case Parting::kSecondEnds:
            b.Dot(j + 1);
            return true;
    }
    return false;
}

// The dot where two lines from one pin part, their points compared from the
// nFrom-th on: both routes are followed to the first stretch they run along
// differently.
void MarkPartingDotFrom(RouteFromPin& a, RouteFromPin& b, size_t nFrom) {
    const size_t nSteps = std::min(a.Points(), b.Points());
    for (size_t j = nFrom; j + 1 < nSteps; ++j) {
        const QPoint a0 = a.At(j);
        const QPoint b0 = b.At(j);
        if (a0 == b0 && MarkParting(a, b, j, PartingOf(a.At(j + 1) - a0, b.At(j + 1) - b0))) return;
    }
}

// How a stretch leaves a point: down, up, right, left, not at all (a point)
// or slanted. Stretches down and up, right and left are opposite.
enum Way : int { kDown, kUp, kRight, kLeft, kStill, kSlanted };

Way WayOf(QPoint way) {
    if (way.x() == 0 && way.y() == 0) return kStill;
    if (way.x() == 0) return way.y() > 0 ? kDown : kUp;
    if (way.y() == 0) return way.x() > 0 ? kRight : kLeft;
    return kSlanted;
}

bool IsUpright(Way w) { return w == kDown || w == kUp; }
bool IsLevel(Way w) { return w == kRight || w == kLeft; }

bool PointBefore(QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); }

// Follows the routes of one pin's lines together. A pair of lines standing
// at the same points so far is still to be compared; at the next stretch it
// parts with a dot, runs on along the same point, or parts without a dot
// (across axes or slanted) and is compared pair by pair from there on.
class PartingDots {
public:
    PartingDots(std::span<CConnectLineObj* const> lines, int nPin) {
        m_routes.reserve(lines.size());
        for (CConnectLineObj* p : lines) m_routes.emplace_back(*p, nPin);
    }

    void MarkAll() {
        // A route of fewer than two points has no stretch to compare.
        std::vector<size_t> members;
        for (size_t i = 0; i < m_routes.size(); ++i)
            if (m_routes[i].Points() >= 2) members.push_back(i);
        SortByPoint(members, 0);
        const auto runs = RunsOfPoint(members, 0);
        // Lines that leave from different points are compared from their second points on.
        for (size_t r = 0; r < runs.size(); ++r)
            for (size_t s = r + 1; s < runs.size(); ++s)
                for (size_t x : runs[r])
                    for (size_t y : runs[s]) CompareFrom(x, y, 1);
        for (const std::vector<size_t>& run : runs)
            if (run.size() > 1) Follow(run, 0);
    }

private:
    // Orders the lines by their j-th point, and lines at one point by their place in the list.
    void SortByPoint(std::vector<size_t>& members, size_t j) const {
        std::sort(members.begin(), members.end(), [&](size_t x, size_t y) {
            const QPoint a = m_routes[x].At(j);
            const QPoint b = m_routes[y].At(j);
            return a != b ? PointBefore(a, b) : x < y;
        });
    }

    // The sorted lines cut into runs of the same j-th point.
    std::vector<std::vector<size_t>> RunsOfPoint(const std::vector<size_t>& sorted, size_t j) const {
        std::vector<std::vector<size_t>> runs;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i == 0 || m_routes[sorted[i]].At(j) != m_routes[sorted[i - 1]].At(j)) runs.emplace_back();
            runs.back().push_back(sorted[i]);
        }
        return runs;
    }

    void CompareFrom(size_t x, size_t y, size_t nFrom) {
        if (y < x) std::swap(x, y);
        MarkPartingDotFrom(m_routes[x], m_routes[y], nFrom);
    }

    // The lines stand at the same points up to the j-th, and no two of them
    // have parted yet.
    void Follow(std::vector<size_t> members, size_t j) {
        std::erase_if(members, [&](size_t i) { return m_routes[i].Points() <= j + 1; });
        if (members.size() < 2) return;
        const QPoint here = m_routes[members.front()].At(j);
        SortByPoint(members, j + 1);
        // The latest line (highest place) going each way, and the longest stretch of each way.
        std::ptrdiff_t latest[6] = {-1, -1, -1, -1, -1, -1};
        int longest[6] = {};
        std::vector<Way> ways(members.size());
        for (size_t k = 0; k < members.size(); ++k) {
            const size_t i = members[k];
            const QPoint way = m_routes[i].At(j + 1) - here;
            ways[k] = WayOf(way);
            latest[ways[k]] = std::max(latest[ways[k]], std::ptrdiff_t(i));
            longest[ways[k]] = std::max(longest[ways[k]], std::abs(way.x()) + std::abs(way.y()));
        }
        // Lines running opposite ways part here, and so does a line standing
        // still from every line that is not slanted: the dot goes on the earlier one.
        const std::ptrdiff_t latestAlongAxis =
            std::max({latest[kDown], latest[kUp], latest[kRight], latest[kLeft], latest[kStill]});
        for (size_t k = 0; k < members.size(); ++k) {
            const std::ptrdiff_t i = std::ptrdiff_t(members[k]);
            RouteFromPin& route = m_routes[size_t(i)];
            const Way w = ways[k];
            if (w == kSlanted) continue;
            if (w == kStill) {
                if (latestAlongAxis > i) route.Dot(j);
                continue;
            }
            const Way opposite = Way(w ^ 1);
            if (latest[opposite] > i || latest[kStill] > i) route.Dot(j);
            const QPoint way = route.At(j + 1) - here;
            if (std::abs(way.x()) + std::abs(way.y()) < longest[w]) route.Dot(j + 1);
        }
        // Lines that part across axes, or slanted, are compared pair by pair further on.
        std::vector<size_t> upright, level, slanted;
        for (size_t k = 0; k < members.size(); ++k) {
            if (IsUpright(ways[k])) upright.push_back(members[k]);
            if (IsLevel(ways[k])) level.push_back(members[k]);
            if (ways[k] == kSlanted) slanted.push_back(k);
        }
        for (size_t x : upright)
            for (size_t y : level) CompareFrom(x, y, j + 1);
        for (size_t k : slanted)
            for (size_t m = 0; m < members.size(); ++m) {
                const bool bCounted = ways[m] == kSlanted && m < k;
                if (!bCounted && m_routes[members[m]].At(j + 1) != m_routes[members[k]].At(j + 1))
                    CompareFrom(members[k], members[m], j + 1);
            }
        // Lines along the same stretch run on together; lines standing still have all parted.
        for (std::vector<size_t>& run : RunsOfPoint(members, j + 1))
            if (run.size() > 1 && m_routes[run.front()].At(j + 1) != here) Follow(std::move(run), j + 1);
    }

    std::vector<RouteFromPin> m_routes;
};

}  // namespace

void MarkPartingDot(CConnectLineObj& existing, CConnectLineObj& line, int nPin) {
    RouteFromPin a(existing, nPin);
    RouteFromPin b(line, nPin);
    MarkPartingDotFrom(a, b, 0);
}

namespace {

// An added line judged against each other line of its pin. Many lines may
// leave one output: the added line is read from the pin once, and most lines
// part from it at their first stretch.
class AddedLine {
public:
    AddedLine(CConnectLineObj& added, int nPin) : m_added(added), m_nPin(nPin), m_route(added, nPin) {
        if (m_route.Points() < 2) return;
        m_here = m_route.At(0);
        m_way = m_route.At(1) - m_here;
    }
    bool HasStretch() const { return m_route.Points() >= 2; }

    void PartFrom(CConnectLineObj& line) {
        if (&line == &m_added) return;
        RouteFromPin a(line, m_nPin);
        if (a.Points() < 2) return;
        if (a.At(0) == m_here && MarkParting(a, m_route, 0, PartingOf(a.At(1) - m_here, m_way))) return;
        MarkPartingDotFrom(a, m_route, 1);
    }

private:
    CConnectLineObj& m_added;
    int m_nPin;
    RouteFromPin m_route;
    QPoint m_here;
    QPoint m_way;
};

}  // namespace

void MarkPartingDotsWith(std::span<CConnectLineObj* const> lines, CConnectLineObj& added, int nPin) {
    AddedLine b(added, nPin);
    if (!b.HasStretch()) return;
    for (CConnectLineObj* p : lines) b.PartFrom(*p);
}

void MarkPartingDotsWith(std::span<const CLineEnds::End> ends, CConnectLineObj& added, int nPin) {
    AddedLine b(added, nPin);
    if (!b.HasStretch()) return;
    const CConnectLineObj* pLast = nullptr;
    for (const CLineEnds::End& e : ends) {
        // A line with both ends at the pin (only bad input makes one) is judged once.
        if (e.Pin() != nPin || e.pLine == pLast) continue;
        pLast = e.pLine;
        b.PartFrom(*e.pLine);
    }
}

void MarkPartingDotsPairwise(std::span<CConnectLineObj* const> lines, int nPin) {
    std::vector<RouteFromPin> routes;
    routes.reserve(lines.size());
    for (CConnectLineObj* p : lines) routes.emplace_back(*p, nPin);
    for (size_t k = 0; k < routes.size(); ++k)
        for (size_t j = 0; j < k; ++j) MarkPartingDotFrom(routes[j], routes[k], 0);
}

void MarkPartingDots(std::span<CConnectLineObj* const> lines, int nPin) {
    // Most pins hold a few lines: their pairs are compared at once.
    constexpr size_t kFewLines = 8;
    if (lines.size() <= kFewLines)
        MarkPartingDotsPairwise(lines, nPin);
    else
        PartingDots(lines, nPin).MarkAll();
}
