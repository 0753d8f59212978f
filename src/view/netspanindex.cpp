#include "view/netspanindex.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

void CNetSpanIndex::Group::Add(int nFrom, int nTo, const void* pOwner) {
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), nFrom,
                                     [](int n, const Range& r) { return n < r.nFrom; });
    nReachKnown = std::min(nReachKnown, size_t(it - ranges.begin()));
    ranges.insert(it, {nFrom, nTo, pOwner});
    for (const int n : {nFrom, nTo}) ends.insert(std::upper_bound(ends.begin(), ends.end(), n), n);
}

bool CNetSpanIndex::Group::Remove(const void* pOwner) {
    bool bRemoved = false;
    for (size_t i = 0; i < ranges.size();) {
        const Range r = ranges[i];
        if (r.pOwner != pOwner) {
            ++i;
            continue;
        }
        ranges.erase(ranges.begin() + ptrdiff_t(i));
        nReachKnown = std::min(nReachKnown, i);
        for (const int n : {r.nFrom, r.nTo}) ends.erase(std::lower_bound(ends.begin(), ends.end(), n));
        bRemoved = true;
    }
    return bRemoved;
}

bool CNetSpanIndex::Group::AnyEndIn(int64_t nLow, int64_t nHigh) const {
    const auto it = std::lower_bound(ends.begin(), ends.end(), nLow);
    return it != ends.end() && *it <= nHigh;
}

bool CNetSpanIndex::Group::AnyRangeMeets(int64_t nLow, int64_t nHigh) const {
    // Of the ranges beginning at or before nHigh, the one reaching furthest tells.
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), nHigh,
                                     [](int64_t n, const Range& r) { return n < r.nFrom; });
    const size_t nBefore = size_t(it - ranges.begin());
    if (nBefore == 0) return false;
    if (nReachKnown < nBefore) {
        reach.resize(ranges.size());
        for (size_t i = nReachKnown; i < nBefore; ++i)
            reach[i] = i ? std::max(reach[i - 1], ranges[i].nTo) : ranges[i].nTo;
        nReachKnown = nBefore;
    }
    return reach[nBefore - 1] >= nLow;
}

size_t CNetSpanIndex::PlaceHash::operator()(const Place& place) const {
    const size_t nNet = std::hash<const void*>()(place.net.first) ^ (size_t(unsigned(place.net.second)) << 1);
    return nNet ^ (size_t(unsigned(place.nKey)) * 0x9E3779B97F4A7C15u) ^ size_t(place.bDown);
}

void CNetSpanIndex::Line::Unfile(const Group& group, int nFormerFirst) {
    const auto byFirst = [](const Entry& e, int n) { return e.nFirst < n; };
    auto it = std::lower_bound(entries.begin(), entries.end(), nFormerFirst, byFirst);
    while (it->pGroup != &group) ++it;
    nReachKnown = std::min(nReachKnown, size_t(it - entries.begin()));
    entries.erase(it);
}

void CNetSpanIndex::Line::File(const Group& group, const NetKey& net, const int* pFormerFirst) {
    if (pFormerFirst) Unfile(group, *pFormerFirst);
    const auto it = std::upper_bound(entries.begin(), entries.end(), group.First(),
                                     [](int n, const Entry& e) { return n < e.nFirst; });
    nReachKnown = std::min(nReachKnown, size_t(it - entries.begin()));
    entries.insert(it, {group.First(), group.Last(), net, &group});
}

template <class Fn>
bool CNetSpanIndex::Line::AnyGroupMeeting(int64_t nLow, int64_t nHigh, Fn fn) const {
    if (nReachKnown < entries.size()) {
        reach.resize(entries.size());
        for (size_t i = nReachKnown; i < entries.size(); ++i)
            reach[i] = i ? std::max(reach[i - 1], entries[i].nLast) : entries[i].nLast;
        nReachKnown = entries.size();
    }
    // Groups beginning after nHigh meet nothing; going back from the last
    // one before, the reach tells when none earlier gets to nLow.
    const auto it = std::upper_bound(entries.begin(), entries.end(), nHigh,
                                     [](int64_t n, const Entry& e) { return n < e.nFirst; });
    for (size_t i = size_t(it - entries.begin()); i-- > 0 && reach[i] >= nLow;)
        if (entries[i].nLast >= nLow && fn(entries[i])) return true;
    return false;
}

void CNetSpanIndex::Add(QPoint a, QPoint b, const NetKey& net, const void* pOwner) {
    const bool bDown = a.x() == b.x();
    if (a == b || (!bDown && a.y() != b.y())) return;
    const int nKey = bDown ? a.x() : a.y();
    const int nFrom = std::min(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    const int nTo = std::max(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    Group& group = m_groups[{bDown, nKey, net}];
    Line& line = (bDown ? m_verticals : m_horizontals)[nKey];
    if (group.ranges.empty()) {
        group.Add(nFrom, nTo, pOwner);
        line.File(group, net, nullptr);
    } else {
        const int nFirst = group.First(), nLast = group.Last();
        group.Add(nFrom, nTo, pOwner);
        if (nFrom < nFirst || nTo > nLast) line.File(group, net, &nFirst);
    }
    auto& [filedNet, places] = m_byOwner[pOwner];
    filedNet = net;
    places.emplace_back(bDown, nKey);
}

void CNetSpanIndex::Remove(const void* pOwner) {
    const auto itOwner = m_byOwner.find(pOwner);
    if (itOwner == m_byOwner.end()) return;
    const NetKey& net = itOwner->second.first;
    for (const auto& [bDown, nKey] : itOwner->second.second) {
        // The owner's segments under one coordinate all go at its first place there.
        const auto itGroup = m_groups.find({bDown, nKey, net});
        if (itGroup == m_groups.end()) continue;
        Group& group = itGroup->second;
        const int nFirst = group.First(), nLast = group.Last();
        if (!group.Remove(pOwner)) continue;
        Lines& lines = bDown ? m_verticals : m_horizontals;
        const auto itLine = lines.find(nKey);
        Line& line = itLine->second;
        if (group.ranges.empty()) {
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
        const int64_t x = it->first;
        // An end of the stretch near one of the net's ranges here.
        const auto isNear = [&](QPoint pt, const Group& group) {
            return std::abs(pt.x() - x) <= n && group.AnyRangeMeets(pt.y() - n, pt.y() + n);
        };
        // Or an end of one of them within the widened box: all lie under this coordinate.
        const bool bNear = it->second.AnyGroupMeeting(nLow, nHigh, [&](const Entry& e) {
            return e.net != net &&
                   (e.pGroup->AnyEndIn(nLow, nHigh) || isNear(a, *e.pGroup) || isNear(b, *e.pGroup));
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
