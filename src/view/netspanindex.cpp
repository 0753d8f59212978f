#include "view/netspanindex.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

void CNetSpanIndex::Group::Add(int nFrom, int nTo) {
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    ends.insert(std::upper_bound(half, ends.end(), nTo), nTo);
    ends.insert(std::upper_bound(ends.begin(), ends.begin() + ptrdiff_t(ends.size() / 2), nFrom), nFrom);
}

void CNetSpanIndex::Group::Remove(int nFrom, int nTo) {
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    ends.erase(std::lower_bound(half, ends.end(), nTo));
    ends.erase(std::lower_bound(ends.begin(), ends.begin() + ptrdiff_t(ends.size() / 2), nFrom));
}

bool CNetSpanIndex::Group::AnyEndIn(int64_t nLow, int64_t nHigh) const {
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    const auto anyIn = [&](auto first, auto last) {
        const auto it = std::lower_bound(first, last, nLow);
        return it != last && *it <= nHigh;
    };
    return anyIn(ends.begin(), half) || anyIn(half, ends.end());
}

bool CNetSpanIndex::Group::Covers(int64_t n) const {
    // The ranges begun at or before n, less those ended before it (which began before it too).
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    return std::upper_bound(ends.begin(), half, n) - ends.begin() >
           std::lower_bound(half, ends.end(), n) - half;
}

size_t CNetSpanIndex::PlaceHash::operator()(const Place& place) const {
    const size_t nNet = std::hash<const void*>()(place.net.first) ^ (size_t(unsigned(place.net.second)) << 1);
    return nNet ^ (size_t(unsigned(place.nKey)) * 0x9E3779B97F4A7C15u) ^ size_t(place.bDown);
}

void CNetSpanIndex::Line::Unfile(const Group& group, int nFormerFirst) {
    auto it = std::lower_bound(entries.begin(), entries.end(), nFormerFirst,
                               [](const Entry& e, int n) { return e.nFirst < n; });
    while (it->pGroup != &group) ++it;
    nReachKnown = std::min(nReachKnown, size_t(it - entries.begin()));
    entries.erase(it);
    if (!entries.empty()) nFirst = entries.front().nFirst;
}

void CNetSpanIndex::Line::File(const Group& group, const NetKey& net, const int* pFormerFirst) {
    if (pFormerFirst) Unfile(group, *pFormerFirst);
    const auto it = std::upper_bound(entries.begin(), entries.end(), group.First(),
                                     [](int n, const Entry& e) { return n < e.nFirst; });
    nReachKnown = std::min(nReachKnown, size_t(it - entries.begin()));
    entries.insert(it, {group.First(), group.Last(), net, &group});
    nFirst = entries.front().nFirst;
    nFurthest = entries.size() == 1 ? group.Last() : std::max(nFurthest, group.Last());
}

template <class Fn>
bool CNetSpanIndex::Line::AnyGroupMeeting(int64_t nLow, int64_t nHigh, Fn fn) const {
    if (nFirst > nHigh || nFurthest < nLow) return false;
    if (nReachKnown < entries.size()) {
        reach.resize(entries.size());
        for (size_t i = nReachKnown; i < entries.size(); ++i)
            reach[i] = i ? std::max(reach[i - 1], entries[i].nLast) : entries[i].nLast;
        nReachKnown = entries.size();
        nFurthest = reach.back();
    }
    // Groups beginning after nHigh meet nothing; going back from the last
    // one before, the reach tells when none earlier gets to nLow.
    const auto it = std::upper_bound(entries.begin(), entries.end(), nHigh,
                                     [](int64_t n, const Entry& e) { return n < e.nFirst; });
    for (size_t i = size_t(it - entries.begin()); i-- > 0 && reach[i] >= nLow;)
        if (entries[i].nLast >= nLow && fn(entries[i])) return true;
    return false;
}

void CNetSpanIndex::Add(const std::vector<QPoint>& route, const NetKey& net, const void* pOwner) {
    if (route.size() < 2) return;
    auto& [filedNet, filed] = m_byOwner[pOwner];
    filedNet = net;
    filed.reserve(filed.size() + route.size() - 1);
    for (size_t i = 0; i + 1 < route.size(); ++i) AddSegment(route[i], route[i + 1], net, filed);
}

void CNetSpanIndex::AddSegment(QPoint a, QPoint b, const NetKey& net, std::vector<Filed>& filed) {
    const bool bDown = a.x() == b.x();
    if (a == b || (!bDown && a.y() != b.y())) return;
    const int nKey = bDown ? a.x() : a.y();
    const int nFrom = std::min(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    const int nTo = std::max(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    Group& group = m_groups[{bDown, nKey, net}];
    Line& line = (bDown ? m_verticals : m_horizontals)[nKey];
    if (group.ends.empty()) {
        group.ends.reserve(2);  // most groups keep one segment
        group.Add(nFrom, nTo);
        line.File(group, net, nullptr);
    } else {
        const int nFirst = group.First(), nLast = group.Last();
        group.Add(nFrom, nTo);
        if (nFrom < nFirst || nTo > nLast) line.File(group, net, &nFirst);
    }
    filed.push_back({bDown, nKey, nFrom, nTo});
}

void CNetSpanIndex::Remove(const void* pOwner) {
    const auto itOwner = m_byOwner.find(pOwner);
    if (itOwner == m_byOwner.end()) return;
    const NetKey& net = itOwner->second.first;
    for (const Filed& f : itOwner->second.second) {
        const auto itGroup = m_groups.find({f.bDown, f.nKey, net});
        Group& group = itGroup->second;
        const int nFirst = group.First(), nLast = group.Last();
        group.Remove(f.nFrom, f.nTo);
        Lines& lines = f.bDown ? m_verticals : m_horizontals;
        const auto itLine = lines.find(f.nKey);
        Line& line = itLine->second;
        if (group.ends.empty()) {
            line.Unfile(group, nFirst);
            m_groups.erase(itGroup);
            if (line.entries.empty()) lines.erase(itLine);
        } else if (group.First() != nFirst || group.Last() != nLast) {
            line.File(group, net, &nFirst);
        }
    }
    m_byOwner.erase(itOwner);
}

bool CNetSpanIndex::AnyNear(const Lines& lines, QPoint a, QPoint b, const NetKey& net, int nApart) {
    // What comes near the stretch lies under the coordinates within nApart
    // of its box across, and meets its box widened by nApart along.
    const int64_t n = nApart;
    const int64_t nLeft = std::min(a.x(), b.x()) - n, nRight = std::max(a.x(), b.x()) + n;
    const int64_t nLow = std::min(a.y(), b.y()) - n, nHigh = std::max(a.y(), b.y()) + n;
    auto it = nLeft < INT_MIN ? lines.begin() : lines.lower_bound(int(nLeft));
    for (; it != lines.end() && it->first <= nRight; ++it) {
        // A segment here reads as one with the stretch when an end of it lies
        // in the widened box, or, with none there, when it runs along past
        // the box (ranges off it are too far) and an end of the stretch lies
        // within nApart across: that end is then within nApart of it.
        const bool bEndAcross =
            std::abs(a.x() - int64_t(it->first)) <= n || std::abs(b.x() - int64_t(it->first)) <= n;
        const bool bNear = it->second.AnyGroupMeeting(nLow, nHigh, [&](const Entry& e) {
            return e.net != net &&
                   (e.pGroup->AnyEndIn(nLow, nHigh) || (bEndAcross && e.pGroup->Covers(nLow)));
        });
        if (bNear) return true;
    }
    return false;
}

bool CNetSpanIndex::AnyOtherNetNear(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    // The segments across in the terms of those down: x and y swapped.
    const auto swapped = [](QPoint pt) { return QPoint(pt.y(), pt.x()); };
    return AnyNear(m_verticals, a, b, net, nApart) ||
           AnyNear(m_horizontals, swapped(a), swapped(b), net, nApart);
}
