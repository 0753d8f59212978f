#include "autolayout/netspanindex.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <type_traits>

#include "containers/slotlist.h"

void CNetSpanIndex::Group::Add(int nFrom, int nTo) {
    if (nRanges++ == 0) {
        single[0] = nFrom;
        single[1] = nTo;
        return;
    }
    if (!pMore) {
        // Room for a few ranges at once: a group that takes a second mostly
        // takes more, and a freed group keeps the room for the next.
        pMore = std::make_unique<Ranges>();
        pMore->ends.reserve(8);
        pMore->ranges.reserve(4);
    }
    std::vector<int>& ends = pMore->ends;
    if (nRanges == 2) {
        ends.assign(std::begin(single), std::end(single));
        pMore->ranges.assign(1, {single[0], single[1]});
    }
    pMore->ranges.emplace_back(nFrom, nTo);
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    ends.insert(std::upper_bound(half, ends.end(), nTo), nTo);
    ends.insert(std::upper_bound(ends.begin(), ends.begin() + ptrdiff_t(ends.size() / 2), nFrom), nFrom);
}

void CNetSpanIndex::Group::Remove(int nFrom, int nTo) {
    if (nRanges-- < 2) return;
    std::vector<int>& ends = pMore->ends;
    std::vector<std::pair<int, int>>& ranges = pMore->ranges;
    const auto half = ends.begin() + ptrdiff_t(ends.size() / 2);
    ends.erase(std::lower_bound(half, ends.end(), nTo));
    ends.erase(std::lower_bound(ends.begin(), ends.begin() + ptrdiff_t(ends.size() / 2), nFrom));
    *std::find(ranges.begin(), ranges.end(), std::pair(nFrom, nTo)) = ranges.back();
    ranges.pop_back();
    if (nRanges == 1) std::copy(ends.begin(), ends.end(), single);
}

bool CNetSpanIndex::Group::AnyEndIn(int64_t nLow, int64_t nHigh) const {
    // Most groups keep one range: its ends tell at once.
    if (IsSingle())
        return (nLow <= single[0] && single[0] <= nHigh) || (nLow <= single[1] && single[1] <= nHigh);
    const std::span<const int> all = Ends();
    const auto half = all.begin() + ptrdiff_t(all.size() / 2);
    const auto anyIn = [&](auto first, auto last) {
        const auto it = std::lower_bound(first, last, nLow);
        return it != last && *it <= nHigh;
    };
    return anyIn(all.begin(), half) || anyIn(half, all.end());
}

bool CNetSpanIndex::Group::Covers(int64_t n) const {
    if (IsSingle()) return single[0] <= n && n <= single[1];
    // The ranges begun at or before n, less those ended before it (which began before it too).
    const std::span<const int> all = Ends();
    const auto half = all.begin() + ptrdiff_t(all.size() / 2);
    return std::upper_bound(all.begin(), half, n) - all.begin() > std::lower_bound(half, all.end(), n) - half;
}

size_t CNetSpanIndex::PlaceHash::operator()(const Place& place) const {
    return std::hash<const void*>()(place.pNetSource) ^ size_t(place.nPinAndWay) ^
           (size_t(unsigned(place.nKey)) * 0x9E3779B97F4A7C15u);
}

namespace {

// The coordinates along are told apart in bands of 2^kBandShift units, taken
// round 64 into the bits of a mask: a line's mask has the bits of the bands
// its groups meet, and a range none of whose bands is among them meets none
// of its groups. A column of a deep diagram runs down all of it, with a few
// verticals under each row: its bounds alone pass it for any row, its bands
// for the few rows its verticals pass.
constexpr int kBandShift = 8;

// The bits of the bands from n1 to n2 (in either order).
uint64_t BandsOf(int64_t n1, int64_t n2) {
    const int64_t nFirst = std::min(n1, n2) >> kBandShift, nLast = std::max(n1, n2) >> kBandShift;
    // 64 bands or more take every bit (2 << 63 is 0).
    const uint64_t run = (uint64_t(2) << std::min<int64_t>(nLast - nFirst, 63)) - 1;
    return std::rotl(run, int(nFirst & 63));
}

// The count of the items, in order of their keys, whose keys are at most
// nMax: from where nMax would lie were the keys spread evenly (they mostly
// are), a step or two to the last of them, in place of halving the list.
template <class T, class KeyOf>
size_t CountUpTo(const T* items, size_t n, int64_t nMax, KeyOf keyOf) {
    if (n == 0 || keyOf(items[0]) > nMax) return 0;
    const int64_t nFirst = keyOf(items[0]), nLast = keyOf(items[n - 1]);
    if (nLast <= nMax) return n;
    // The first key is at most nMax and the last is past it: the steps stop before either.
    size_t i = size_t(uint64_t(nMax - nFirst) * (n - 1) / uint64_t(nLast - nFirst));
    while (keyOf(items[i]) > nMax) --i;
    while (keyOf(items[i + 1]) <= nMax) ++i;
    return i + 1;
}

}  // namespace

std::vector<CNetSpanIndex::Entry>::iterator CNetSpanIndex::Line::Find(uint32_t nGroup, int nFormerFirst) {
    auto it = std::lower_bound(entries.begin(), entries.end(), nFormerFirst,
                               [](const Entry& e, int n) { return e.nFirst < n; });
    while (it->nGroup != nGroup) ++it;
    return it;
}

void CNetSpanIndex::Line::Unfile(uint32_t nGroup, int nFormerFirst) {
    const auto it = Find(nGroup, nFormerFirst);
    const size_t nAt = size_t(it - entries.begin());
    entries.erase(it);
    Reach(nAt);
    // The bands of the ranges left stay marked: a search stops at such a
    // line in vain, but a removed line mostly comes back where it was.
    if (entries.empty()) nBands = 0;
}

void CNetSpanIndex::Line::Reach(size_t nFrom) {
    for (size_t i = nFrom; i < entries.size(); ++i)
        entries[i].nReach = i ? std::max(entries[i - 1].nReach, entries[i].nLast) : entries[i].nLast;
    if (entries.empty()) return;
    nFirst = entries.front().nFirst;
    nFurthest = entries.back().nReach;
}

void CNetSpanIndex::Line::File(const Group& group, uint32_t nGroup) {
    if (entries.empty()) entries.reserve(8);  // spares the regrowths of most lines
    const int nGroupFirst = group.First();
    const auto it = entries.begin() + ptrdiff_t(CountUpTo(entries.data(), entries.size(), nGroupFirst,
                                                          [](const Entry& e) { return e.nFirst; }));
    const size_t nAt = size_t(it - entries.begin());
    const int nGroupLast = group.Last();
    const int nReach = nAt ? std::max(entries[nAt - 1].nReach, nGroupLast) : nGroupLast;
    entries.insert(it, {nGroupFirst, nGroupLast, nReach, nGroup});
    // The entries after reach as far, up to the first that reached as far
    // already: the reach only grows along the list.
    for (size_t i = nAt + 1; i < entries.size() && entries[i].nReach < nGroupLast; ++i)
        entries[i].nReach = nGroupLast;
    nFirst = entries.front().nFirst;
    nFurthest = entries.back().nReach;
    nBands |= BandsOf(nGroupFirst, nGroupLast);
}

void CNetSpanIndex::Line::Refile(const Group& group, uint32_t nGroup, int nFormerFirst) {
    // Where taking the entry out and filing it anew would put it: after the
    // entries beginning at or before its first end. It moves past only the
    // entries between, which are few as a group's ends change a little.
    const auto byFirst = [](int n, const Entry& e) { return n < e.nFirst; };
    const auto itOld = Find(nGroup, nFormerFirst);
    Entry moved = *itOld;
    moved.nFirst = group.First();
    moved.nLast = group.Last();
    auto itNew = std::upper_bound(entries.begin(), itOld, moved.nFirst, byFirst);
    if (itNew != itOld) {
        std::move_backward(itNew, itOld, itOld + 1);
    } else {
        itNew = std::upper_bound(itOld + 1, entries.end(), moved.nFirst, byFirst) - 1;
        std::move(itOld + 1, itNew + 1, itOld);
    }
    *itNew = moved;
    Reach(size_t(std::min(itOld, itNew) - entries.begin()));
    nBands |= BandsOf(moved.nFirst, moved.nLast);
}

namespace {

// A block of coordinates is split in two when it grows past this many.
constexpr size_t kMaxBlock = 64;
// The buckets of coordinates taken for each block, to find a block by.
constexpr size_t kBucketsPerBlock = 4;

}  // namespace

inline size_t CNetSpanIndex::Lines::BlockFor(int64_t nKey) const {
    // The bucket's block, then a step or two to the block itself: the
    // guess is off only by the blocks whose last coordinates moved past
    // the bucket's first since the buckets were taken.
    const size_t nBlocks = m_lastKeys.size();
    const int64_t nOffset = nKey - m_nBucketBase;
    const uint64_t nBucket = nOffset < 0 ? 0 : uint64_t(nOffset) >> m_nBucketShift;
    size_t n = nBucket < m_bucketBlocks.size() ? std::min<size_t>(m_bucketBlocks[nBucket], nBlocks) : nBlocks;
    while (n > 0 && m_lastKeys[n - 1] >= nKey) --n;
    while (n < nBlocks && m_lastKeys[n] < nKey) ++n;
    return n;
}

inline size_t CNetSpanIndex::Lines::CountBefore(const std::vector<Keyed>& block, int64_t nKey) {
    return CountUpTo(block.data(), block.size(), nKey - 1, [](const Keyed& k) { return k.nKey; });
}

void CNetSpanIndex::Lines::TakeBuckets() {
    m_bucketBlocks.clear();
    if (m_blocks.empty()) return;
    // A few buckets a block, each as wide as a power of two.
    m_nBucketBase = m_blocks.front().front().nKey;
    const int64_t nLast = m_lastKeys.back();
    const int64_t nBuckets = int64_t(kBucketsPerBlock * m_blocks.size());
    m_nBucketShift = 0;
    while (((nLast - m_nBucketBase) >> m_nBucketShift) >= nBuckets) ++m_nBucketShift;
    size_t nBlock = 0;
    for (int64_t nFirst = m_nBucketBase; nFirst <= nLast; nFirst += int64_t(1) << m_nBucketShift) {
        while (m_lastKeys[nBlock] < nFirst) ++nBlock;
        m_bucketBlocks.push_back(uint32_t(nBlock));
    }
}

template <class Fn>
void CNetSpanIndex::Lines::Change(int nKey, Fn fn) {
    // A coordinate keeps where its line's entries lie: the lines move as
    // their list grows, and must take their entries along, not copy them.
    static_assert(std::is_nothrow_move_constructible_v<Line>);
    // The buckets are taken anew as blocks come or go.
    const size_t nBlocksBefore = m_blocks.size();
    struct BucketsAfter {
        Lines& lines;
        size_t nBlocksBefore;
        ~BucketsAfter() {
            if (lines.m_blocks.size() != nBlocksBefore) lines.TakeBuckets();
        }
    } bucketsAfter{*this, nBlocksBefore};
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        m_lastKeys.push_back(nKey);
    }
    // Past the last coordinate a new one joins the last block.
    const size_t nBlock = std::min(BlockFor(nKey), m_blocks.size() - 1);
    std::vector<Keyed>& block = m_blocks[nBlock];
    auto it = block.begin() + ptrdiff_t(CountBefore(block, nKey));
    if (it == block.end() || it->nKey != nKey)
        it = block.insert(it, {nKey, TakeSlot(m_lines, m_freeLines), 0, 0, 0, nullptr, 0});
    Line& line = m_lines[it->nLine];
    fn(line);
    if (line.entries.empty()) {
        // The line keeps the room of its list for the next coordinate.
        m_freeLines.push_back(it->nLine);
        block.erase(it);
        if (block.empty()) {
            m_blocks.erase(m_blocks.begin() + ptrdiff_t(nBlock));
            m_lastKeys.erase(m_lastKeys.begin() + ptrdiff_t(nBlock));
        } else {
            m_lastKeys[nBlock] = block.back().nKey;
        }
        return;
    }
    it->nFirst = line.nFirst;
    it->nFurthest = line.nFurthest;
    it->nEntries = uint32_t(line.entries.size());
    it->pEntries = line.entries.data();
    it->nBands = line.nBands;
    m_lastKeys[nBlock] = block.back().nKey;
    if (block.size() > kMaxBlock) {
        std::vector<Keyed> upper(block.begin() + ptrdiff_t(kMaxBlock / 2), block.end());
        block.resize(kMaxBlock / 2);
        m_lastKeys[nBlock] = block.back().nKey;
        m_lastKeys.insert(m_lastKeys.begin() + ptrdiff_t(nBlock + 1), upper.back().nKey);
        m_blocks.insert(m_blocks.begin() + ptrdiff_t(nBlock + 1), std::move(upper));
    }
}

template <class Fn>
bool CNetSpanIndex::Lines::AnyUnder(int64_t nLow, int64_t nHigh, int64_t nAlongLow, int64_t nAlongHigh,
                                    Fn fn) const {
    const uint64_t nAlongBands = BandsOf(nAlongLow, nAlongHigh);
    const size_t nFirstBlock = BlockFor(nLow);
    for (size_t nBlock = nFirstBlock; nBlock < m_blocks.size(); ++nBlock) {
        const std::vector<Keyed>& block = m_blocks[nBlock];
        auto it = block.begin();
        if (nBlock == nFirstBlock)
            it += ptrdiff_t(CountBefore(block, nLow));
        for (; it != block.end(); ++it) {
            if (it->nKey > nHigh) return false;
            // The bands first: a search along a row turns most columns away by them.
            if (!(it->nBands & nAlongBands) || it->nFirst > nAlongHigh || it->nFurthest < nAlongLow) continue;
            if (fn(it->nKey, std::span<const Entry>(it->pEntries, it->nEntries))) return true;
        }
    }
    return false;
}

template <class Fn>
bool CNetSpanIndex::Line::AnyGroupMeeting(std::span<const Entry> entries, int64_t nLow, int64_t nHigh,
                                          Fn fn) {
    // Groups beginning after nHigh meet nothing; going back from the last
    // one before, the reach tells when none earlier gets to nLow.
    const size_t nBefore =
        CountUpTo(entries.data(), entries.size(), nHigh, [](const Entry& e) { return e.nFirst; });
    for (size_t i = nBefore; i-- > 0 && entries[i].nReach >= nLow;)
        if (entries[i].nLast >= nLow && fn(entries[i])) return true;
    return false;
}

void CNetSpanIndex::Add(const std::vector<QPoint>& route, const NetKey& net, const void* pOwner) {
    CompactFiled();
    const size_t nFirst = m_filed.size();
    for (size_t i = 0; i + 1 < route.size(); ++i) AddSegment(route[i], route[i + 1], net);
    const size_t nCount = m_filed.size() - nFirst;
    if (nCount == 0) return;
    m_nFiledLive += nCount;
    const uint32_t nOwner = TakeSlot(m_owners, m_freeOwners);
    m_owners[nOwner] = {net, uint32_t(nFirst), uint32_t(nCount)};
    m_ownerAt.Insert(pOwner, nOwner);
}

void CNetSpanIndex::Reserve(size_t nSegments, size_t nOwners) {
    // A group per segment at most.
    m_groups.reserve(nSegments);
    m_groupAt.Reserve(nSegments);
    m_filed.reserve(nSegments);
    m_owners.reserve(nOwners);
    m_ownerAt.Reserve(nOwners);
}

void CNetSpanIndex::AddSegment(QPoint a, QPoint b, const NetKey& net) {
    const bool bDown = a.x() == b.x();
    if (a == b || (!bDown && a.y() != b.y())) return;
    const int nKey = bDown ? a.x() : a.y();
    const int nFrom = std::min(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    const int nTo = std::max(bDown ? a.y() : a.x(), bDown ? b.y() : b.x());
    // The place is filed with the slot a new group takes, in the one search
    // that tells whether it has a group.
    const uint32_t nFreeSlot = m_freeGroups.empty() ? uint32_t(m_groups.size()) : m_freeGroups.back();
    uint32_t nGroup = m_groupAt.FindOrInsert(Place{bDown, nKey, net}, nFreeSlot);
    const bool bNew = nGroup == m_groupAt.kNone;
    if (bNew) nGroup = TakeSlot(m_groups, m_freeGroups);
    Group& group = m_groups[nGroup];
    // The line under the coordinate is looked up only when the group's ends change.
    Lines& lines = bDown ? m_verticals : m_horizontals;
    if (bNew) {
        group.net = net;
        group.Add(nFrom, nTo);
        lines.Change(nKey, [&](Line& line) { line.File(group, nGroup); });
    } else {
        const int nFirst = group.First(), nLast = group.Last();
        group.Add(nFrom, nTo);
        if (nFrom < nFirst || nTo > nLast)
            lines.Change(nKey, [&](Line& line) { line.Refile(group, nGroup, nFirst); });
    }
    m_filed.push_back({bDown, nKey, nFrom, nTo, nGroup});
}

void CNetSpanIndex::Remove(const void* pOwner) {
    const uint32_t nOwner = m_ownerAt.Find(pOwner);
    if (nOwner == m_ownerAt.kNone) return;
    Owner& owner = m_owners[nOwner];
    const NetKey& net = owner.net;
    for (size_t i = owner.nFirst; i < owner.nFirst + owner.nCount; ++i) {
        const Filed& f = m_filed[i];
        Group& group = m_groups[f.nGroup];
        const int nFirst = group.First(), nLast = group.Last();
        group.Remove(f.nFrom, f.nTo);
        Lines& lines = f.bDown ? m_verticals : m_horizontals;
        if (group.nRanges == 0) {
            lines.Change(f.nKey, [&](Line& line) { line.Unfile(f.nGroup, nFirst); });
            m_groupAt.Erase({f.bDown, f.nKey, net});
            m_freeGroups.push_back(f.nGroup);
        } else if (group.First() != nFirst || group.Last() != nLast) {
            lines.Change(f.nKey, [&](Line& line) { line.Refile(group, f.nGroup, nFirst); });
        }
    }
    m_nFiledLive -= owner.nCount;
    owner.nCount = 0;
    m_freeOwners.push_back(nOwner);
    m_ownerAt.Erase(pOwner);
}

void CNetSpanIndex::CompactFiled() {
    if (m_filed.size() < 1024 || m_filed.size() < 2 * m_nFiledLive) return;
    std::vector<Filed> live;
    live.reserve(2 * m_nFiledLive);
    for (Owner& owner : m_owners) {
        const auto itFirst = m_filed.begin() + owner.nFirst;
        owner.nFirst = uint32_t(live.size());
        live.insert(live.end(), itFirst, itFirst + owner.nCount);
    }
    m_filed = std::move(live);
}

bool CNetSpanIndex::AnyNear(const Lines& lines, QPoint a, QPoint b, const NetKey& net, int nApart) const {
    // What comes near the stretch lies under the coordinates within nApart
    // of its box across, and meets its box widened by nApart along.
    const int64_t n = nApart;
    const int64_t nLeft = std::min(a.x(), b.x()) - n, nRight = std::max(a.x(), b.x()) + n;
    const int64_t nLow = std::min(a.y(), b.y()) - n, nHigh = std::max(a.y(), b.y()) + n;
    return lines.AnyUnder(nLeft, nRight, nLow, nHigh, [&](int nKey, std::span<const Entry> entries) {
        // A segment here reads as one with the stretch when an end of it lies
        // in the widened box, or, with none there, when it runs along past
        // the box (ranges off it are too far) and an end of the stretch lies
        // within nApart across: that end is then within nApart of it.
        const bool bEndAcross = std::abs(a.x() - int64_t(nKey)) <= n || std::abs(b.x() - int64_t(nKey)) <= n;
        return Line::AnyGroupMeeting(entries, nLow, nHigh, [&](const Entry& e) {
            const Group& group = m_groups[e.nGroup];
            return group.net != net && (group.AnyEndIn(nLow, nHigh) || (bEndAcross && group.Covers(nLow)));
        });
    });
}

bool CNetSpanIndex::AnyOtherNetNear(QPoint a, QPoint b, const NetKey& net, int nApart) const {
    // The segments across in the terms of those down: x and y swapped.
    const auto swapped = [](QPoint pt) { return QPoint(pt.y(), pt.x()); };
    return AnyNear(m_verticals, a, b, net, nApart) ||
           AnyNear(m_horizontals, swapped(a), swapped(b), net, nApart);
}

bool CNetSpanIndex::AnyOtherNetNearOrInLine(QPoint a, QPoint b, const NetKey& net, int nApart,
                                            int nGap) const {
    const bool bDown = a.x() == b.x();
    if (a == b || (!bDown && a.y() != b.y()) || nApart > nGap)
        return AnyOtherNetNear(a, b, net, nApart) || AnyOtherNetInLine(a, b, net, nGap);
    // The segments the other way, as AnyOtherNetNear asks of them; then
    // those of the stretch's way, in their terms (the coordinate across
    // first), under the coordinates within nApart of the stretch's.
    const auto swapped = [](QPoint pt) { return QPoint(pt.y(), pt.x()); };
    if (bDown ? AnyNear(m_horizontals, swapped(a), swapped(b), net, nApart)
              : AnyNear(m_verticals, a, b, net, nApart))
        return true;
    const Lines& lines = bDown ? m_verticals : m_horizontals;
    const int64_t nKey = bDown ? a.x() : a.y();
    const int64_t nFrom = bDown ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
    const int64_t nTo = bDown ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
    const int64_t n = nApart;
    return lines.AnyUnder(
        nKey - n, nKey + n, nFrom - nGap, nTo + nGap, [&](int nAt, std::span<const Entry> entries) {
            // Under the stretch's own coordinate a range reaching within nGap of
            // it continues it, which takes in what AnyOtherNetNear asks there;
            // under the others (all within nApart of both its ends), a range
            // ending within nApart of it or running over its near side.
            const int64_t nReach = nAt == nKey ? nGap : n;
            return Line::AnyGroupMeeting(entries, nFrom - nReach, nTo + nReach, [&](const Entry& e) {
                const Group& group = m_groups[e.nGroup];
                return group.net != net &&
                       (group.AnyEndIn(nFrom - nReach, nTo + nReach) || group.Covers(nFrom - nReach));
            });
        });
}

void CNetSpanIndex::AppendOtherNetRangesAcross(int64_t nTop, int64_t nBottom, int64_t nLow, int64_t nHigh,
                                               const NetKey& net,
                                               std::vector<std::pair<int, int>>& ranges) const {
    m_horizontals.AnyUnder(nTop, nBottom, nLow, nHigh, [&](int, std::span<const Entry> entries) {
        return Line::AnyGroupMeeting(entries, nLow, nHigh, [&](const Entry& e) {
            const Group& group = m_groups[e.nGroup];
            if (group.net == net) return false;
            const auto append = [&](int nFrom, int nTo) {
                if (nFrom <= nHigh && nTo >= nLow) ranges.emplace_back(nFrom, nTo);
            };
            group.ForEachRange(append);
            return false;
        });
    });
}

void CNetSpanIndex::GatherAcrossNearVerticals(int nLeft, int nRight, int nTop, int nBottom, const NetKey& net,
                                              int nApart, AcrossNearVerticals& across) const {
    const int64_t n = nApart;
    const int64_t nLow = int64_t(nLeft) - n, nHigh = int64_t(nRight) + n;
    const int64_t nUpper = std::min(nTop, nBottom), nLower = std::max(nTop, nBottom);
    std::vector<int>& xs = across.endXs;
    xs.clear();
    m_horizontals.AnyUnder(nUpper - n, nLower + n, nLow, nHigh, [&](int, std::span<const Entry> entries) {
        return Line::AnyGroupMeeting(entries, nLow, nHigh, [&](const Entry& e) {
            const Group& group = m_groups[e.nGroup];
            if (group.net != net)
                for (const int x : group.Ends())
                    if (nLow <= x && x <= nHigh) xs.push_back(x);
            return false;
        });
    });
    std::sort(xs.begin(), xs.end());
    across.rangesNearEnds.clear();
    if (nLower - nUpper <= 2 * n) {
        AppendOtherNetRangesAcross(nUpper - n, nLower + n, nLow, nHigh, net, across.rangesNearEnds);
    } else {
        AppendOtherNetRangesAcross(nUpper - n, nUpper + n, nLow, nHigh, net, across.rangesNearEnds);
        AppendOtherNetRangesAcross(nLower - n, nLower + n, nLow, nHigh, net, across.rangesNearEnds);
    }
}

bool CNetSpanIndex::AnyOtherNetNearDown(QPoint a, QPoint b, const NetKey& net, int nApart,
                                        const AcrossNearVerticals& across) const {
    if (AnyNear(m_verticals, a, b, net, nApart)) return true;
    // The segments across as AnyNear judges them: one that ends in the
    // widened box (the box's rows are those gathered: only its x tells),
    // or one that runs over its left side under a row within nApart of an
    // end of the stretch.
    const int64_t n = nApart;
    const int64_t nLeftSide = a.x() - n;
    const auto itEnd = std::lower_bound(across.endXs.begin(), across.endXs.end(), nLeftSide);
    if (itEnd != across.endXs.end() && *itEnd <= a.x() + n) return true;
    return std::any_of(across.rangesNearEnds.begin(), across.rangesNearEnds.end(),
                       [&](const std::pair<int, int>& range) {
                           return range.first <= nLeftSide && nLeftSide <= range.second;
                       });
}

bool CNetSpanIndex::AnyOtherNetInLine(QPoint a, QPoint b, const NetKey& net, int nGap) const {
    const bool bDown = a.x() == b.x();
    if (a == b || (!bDown && a.y() != b.y())) return false;
    const int64_t nKey = bDown ? a.x() : a.y();
    const int64_t nLow = int64_t(bDown ? std::min(a.y(), b.y()) : std::min(a.x(), b.x())) - nGap;
    const int64_t nHigh = int64_t(bDown ? std::max(a.y(), b.y()) : std::max(a.x(), b.x())) + nGap;
    return (bDown ? m_verticals : m_horizontals)
        .AnyUnder(nKey, nKey, nLow, nHigh, [&](int, std::span<const Entry> entries) {
            return Line::AnyGroupMeeting(entries, nLow, nHigh, [&](const Entry& e) {
                const Group& group = m_groups[e.nGroup];
                return group.net != net && (group.AnyEndIn(nLow, nHigh) || group.Covers(nLow));
            });
        });
}

void CNetSpanIndex::AppendOtherNetsMeeting(const DiagramRect& rc, const NetKey& net,
                                           std::vector<Segment>& segments, const RowCrossers* pRow) const {
    if (rc.left >= rc.right || rc.top >= rc.bottom) return;
    // The segments under the coordinates from nFirst - 1 to nLast + 1
    // across, with ranges overlapping nAlongFirst .. nAlongLast by more than a point.
    const auto append = [&](const Lines& lines, bool bDown, int64_t nFirst, int64_t nLast,
                            int64_t nAlongFirst, int64_t nAlongLast) {
        // Crossers run from before nCrossLow to after nCrossHigh.
        const bool bCrossers = bDown && pRow;
        const int64_t nCrossLow = bCrossers ? int64_t(pRow->nY) - pRow->nApart : 0;
        const int64_t nCrossHigh = bCrossers ? int64_t(pRow->nY) + pRow->nApart : 0;
        // A range with no end from nOpenLow to nOpenHigh meets the rectangle
        // only as a crosser does, running past both.
        const int64_t nOpenLow = std::min(nAlongFirst + 1, nCrossLow);
        const int64_t nOpenHigh = std::max(nAlongLast - 1, nCrossHigh);
        lines.AnyUnder(
            nFirst - 1, nLast + 1, nAlongFirst + 1, nAlongLast - 1,
            [&](int nKey, std::span<const Entry> entries) {
                const auto appendRange = [&](int nFrom, int nTo) {
                    if (nTo <= nAlongFirst || nFrom >= nAlongLast) return;
                    if (bCrossers && nFrom < nCrossLow && nTo > nCrossHigh)
                        pRow->xs.push_back(nKey);
                    else if (bDown)
                        segments.push_back({QPoint(nKey, nFrom), QPoint(nKey, nTo)});
                    else
                        segments.push_back({QPoint(nFrom, nKey), QPoint(nTo, nKey)});
                };
                // A group reaching past nAlongFirst and beginning before
                // nAlongLast may hold such ranges.
                Line::AnyGroupMeeting(entries, nAlongFirst + 1, nAlongLast - 1, [&](const Entry& e) {
                    const Group& group = m_groups[e.nGroup];
                    if (group.net == net) return false;
                    if (!group.IsSingle() && bCrossers && !group.AnyEndIn(nOpenLow, nOpenHigh)) {
                        // Its ranges here all cross the row: one x tells them.
                        if (group.Covers(nOpenLow)) pRow->xs.push_back(nKey);
                    } else {
                        group.ForEachRange(appendRange);
                    }
                    return false;
                });
                return false;
            });
    };
    append(m_verticals, true, rc.left, rc.right, rc.top, rc.bottom);
    append(m_horizontals, false, rc.top, rc.bottom, rc.left, rc.right);
}
