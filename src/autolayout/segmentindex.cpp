#include "autolayout/segmentindex.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "autolayout/segmentrect.h"
#include "autolayout/spotlattice.h"
#include "containers/slotlist.h"

namespace {

// SegmentRect widens a segment by this much to either side across it.
constexpr int kWiden = 2;
// The bands of the segments across, of three widths: 512 units, a
// connector's spots lie in one or two of them; 4,096 units for the segments
// over more than four of those, which would cost a filing in each (more
// than a search pays for the longer lists of the wide bands); and 16,384
// units for those over more than four of the 4,096, the lines running far
// across a wide diagram, which every search would read among the long ones.
// A segment over more than four of the widest (or left of 0, where no
// diagram reaches) is filed with the long ones.
constexpr std::array<int, 3> kBandShifts{9, 12, 14};
constexpr int kMaxBands = 4;
// The first of the n items from first on for which before(item) does not
// hold (it holds for a first part of them), found with no branch on the
// items: the coordinates and spans searched lie in no order a predictor
// learns, and a branch at each step of a search would mostly go wrong.
template <class T, class Before>
T* FirstNotBefore(T* first, size_t n, Before before) {
    if (n == 0) return first;
    while (n > 1) {
        const size_t nHalf = n / 2;
        first += before(first[nHalf]) ? nHalf : 0;
        n -= nHalf;
    }
    return first + before(*first);
}

}  // namespace

void CSegmentIndex::Line::Appended(bool bInOrder) {
    if (bOrdered && !bInOrder) nInOrder = uint32_t(spans.size() - 1);
    bOrdered = bOrdered && bInOrder;
    nReachKnown = std::min(nReachKnown, uint32_t(spans.size() - 1));
}

namespace {

// The order of the spans under one coordinate.
constexpr auto BeginsBefore = [](const auto& a, const auto& b) {
    return a.nFrom < b.nFrom || (a.nFrom == b.nFrom && a.nId < b.nId);
};

// A span's end as the furthest ends count it: a removed span or a point meets nothing.
template <class Span>
int LiveEnd(const Span& s) {
    return s.pOwner && s.nFrom < s.nTo ? s.nTo : INT_MIN;
}

}  // namespace

bool CSegmentIndex::Line::Remove(int nFrom, uint32_t nId) {
    // Among the spans in order, the span is found by where it begins and
    // when it was filed; only those appended since the last ordering are
    // gone through one by one (a line down many rungs holds a thousand).
    const size_t nOrdered = bOrdered ? spans.size() : nInOrder;
    const Span key{nFrom, nFrom, nId, INT_MIN, nullptr};
    auto it = spans.begin() +
              (FirstNotBefore(spans.data(), nOrdered, [&](const Span& s) { return BeginsBefore(s, key); }) -
               spans.data());
    if (it == spans.begin() + ptrdiff_t(nOrdered) || it->nId != nId)
        it = std::find_if(spans.begin() + ptrdiff_t(nOrdered), spans.end(),
                          [&](const Span& s) { return s.nId == nId; });
    if (it == spans.end() || !it->pOwner) return true;
    it->pOwner = nullptr;
    if (++nRemoved == spans.size()) return false;
    if (2 * nRemoved > spans.size()) {
        spans.Truncate(
            size_t(std::remove_if(spans.begin(), spans.end(), [](const Span& s) { return !s.pOwner; }) -
                   spans.begin()));
        nRemoved = 0;
        nReachKnown = 0;
        nInOrder = 0;
        return true;
    }
    ReachFrom(size_t(it - spans.begin()));
    return true;
}

void CSegmentIndex::Line::ReachFrom(size_t n) const {
    // Once a furthest end stays as it was, those after it stay too.
    for (; n < nReachKnown; ++n) {
        const int nReach = std::max(n ? spans[n - 1].nReach : INT_MIN, LiveEnd(spans[n]));
        if (nReach == spans[n].nReach) return;
        spans[n].nReach = nReach;
    }
}

namespace {

// The spans appended since the last ordering that are merged in through a
// copy on the stack: more are merged with a buffer the merge allocates.
constexpr size_t kMergedThroughCopy = 16;

}  // namespace

void CSegmentIndex::Line::MergeTail(size_t nFirstMoved, size_t nTail) const {
    const size_t nAppended = spans.size() - nTail;
    if (nAppended > kMergedThroughCopy) {
        std::inplace_merge(spans.begin() + ptrdiff_t(nFirstMoved), spans.begin() + ptrdiff_t(nTail),
                           spans.end(), BeginsBefore);
        return;
    }
    // From the back: each place written is free, its span copied or moved on already.
    std::array<Span, kMergedThroughCopy> appended;
    std::copy(spans.begin() + ptrdiff_t(nTail), spans.end(), appended.begin());
    size_t nOut = spans.size(), nIn = nTail, nLeft = nAppended;
    while (nLeft > 0) {
        if (nIn > nFirstMoved && BeginsBefore(appended[nLeft - 1], spans[nIn - 1]))
            spans[--nOut] = spans[--nIn];
        else
            spans[--nOut] = appended[--nLeft];
    }
}

void CSegmentIndex::Line::Order() const {
    if (!bOrdered) {
        // The spans appended since the last ordering follow the ordered ones:
        // a separation pass appends a few to lines of hundreds between two
        // searches, so only those are sorted and merged in. The furthest
        // ends before the first place one of them lands stay as they are.
        const auto tail = std::is_sorted_until(spans.begin() + ptrdiff_t(nInOrder ? nInOrder - 1 : 0),
                                               spans.end(), BeginsBefore);
        if (tail != spans.end()) {
            std::sort(tail, spans.end(), BeginsBefore);
            const auto firstMoved = std::upper_bound(spans.begin(), tail, *tail, BeginsBefore);
            nReachKnown = std::min(nReachKnown, uint32_t(firstMoved - spans.begin()));
            MergeTail(size_t(firstMoved - spans.begin()), size_t(tail - spans.begin()));
        }
        bOrdered = true;
    }
    for (size_t i = nReachKnown; i < spans.size(); ++i)
        spans[i].nReach = std::max(i ? spans[i - 1].nReach : INT_MIN, LiveEnd(spans[i]));
    nReachKnown = uint32_t(spans.size());
}

template <class Fn>
void CSegmentIndex::Line::ForEachNear(int64_t nFrom, int64_t nTo, Fn fn) const {
    if (nReachKnown != spans.size()) Order();
    // Most lines a search passes lie wholly before or after the range.
    if (spans.empty() || spans.back().nReach <= nFrom || spans.front().nFrom >= nTo) return;
    // Spans beginning at or after nTo meet nothing up to nTo; going back
    // from the last one before it, the reach tells when none earlier gets past nFrom.
    // Read through a plain pointer: fn mostly appends to a vector, after
    // which the spans' vector would be read again for each span.
    const Span* const pSpans = spans.data();
    const Span* const pEnd =
        FirstNotBefore(pSpans, spans.size(), [&](const Span& s) { return s.nFrom < nTo; });
    for (size_t i = size_t(pEnd - pSpans); i-- > 0 && pSpans[i].nReach > nFrom;)
        if (pSpans[i].pOwner && pSpans[i].nTo > nFrom && fn(pSpans[i])) return;
}

size_t CSegmentIndex::Line::SpansBefore(int64_t n) const {
    if (nReachKnown != spans.size()) Order();
    return size_t(FirstNotBefore(spans.data(), spans.size(), [&](const Span& s) { return s.nFrom < n; }) -
                  spans.data());
}

bool CSegmentIndex::Line::AnyMeets(int64_t nFrom, int64_t nTo) const { return Meeting(*this)(nFrom, nTo); }

namespace {

// The most coordinates a run of them holds: one that grows past it is cut
// in two, so that a new coordinate moves at most so many within its run.
constexpr size_t kMaxRun = 128;
// A band across holds a few dozen coordinates.
constexpr size_t kFirstLineRoom = 16;

}  // namespace

size_t CSegmentIndex::Lines::RunOf(int64_t nKey) const {
    // Most coordinates of a band fit in one run.
    if (m_runFirsts.size() <= 1) return 0;
    const int64_t* const pAfter = FirstNotBefore(m_runFirsts.data(), m_runFirsts.size(),
                                                 [&](int64_t nRunFirst) { return nRunFirst <= nKey; });
    return pAfter == m_runFirsts.data() ? 0 : size_t(pAfter - m_runFirsts.data()) - 1;
}

template <class Run>
auto* CSegmentIndex::Lines::KeyedFrom(Run& run, int64_t nKey) {
    return FirstNotBefore(run.data(), run.size(), [&](const Keyed& k) { return k.nKey < nKey; });
}

uint32_t CSegmentIndex::Lines::Reaching(int nKey, int nFrom, int nTo) {
    if (m_runs.empty()) {
        // Room for the first coordinates at once, as for the first lines.
        m_runs.emplace_back().reserve(kFirstLineRoom);
        m_runFirsts.push_back(nKey);
    }
    const size_t nRun = RunOf(nKey);
    std::vector<Keyed>& run = m_runs[nRun];
    const auto it = run.begin() + (KeyedFrom(run, nKey) - run.data());
    if (it != run.end() && it->nKey == nKey) {
        m_nEmpty -= it->nFrom > it->nTo;
        it->nFrom = std::min(it->nFrom, nFrom);
        it->nTo = std::max(it->nTo, nTo);
        return it->nLine;
    }
    // Room for the first lines at once: every growth moves each line.
    if (m_lines.empty()) m_lines.reserve(kFirstLineRoom);
    const uint32_t nLine = TakeSlot(m_lines, m_freed);
    if (it == run.begin()) m_runFirsts[nRun] = nKey;
    run.insert(it, {nKey, nFrom, nTo, nLine});
    ++m_nKeyed;
    if (run.size() > kMaxRun) {
        // The second half goes to a run of its own after this one, made
        // with room for all a run holds before it is cut.
        std::vector<Keyed> second;
        second.reserve(kMaxRun + 1);
        second.assign(run.begin() + kMaxRun / 2, run.end());
        run.resize(kMaxRun / 2);
        m_runFirsts.insert(m_runFirsts.begin() + ptrdiff_t(nRun) + 1, second.front().nKey);
        m_runs.insert(m_runs.begin() + ptrdiff_t(nRun) + 1, std::move(second));
    }
    return nLine;
}

void CSegmentIndex::Lines::Remove(int nKey, uint32_t nLine, int nFrom, uint32_t nId) {
    // The coordinate is looked for only when its line is left empty.
    if (m_lines[nLine].Remove(nFrom, nId)) return;
    std::vector<Keyed>& run = m_runs[RunOf(nKey)];
    Keyed* const it = KeyedFrom(run, nKey);
    // An emptied line keeps its place, with a range no search meets, until
    // they are half of all: lines come and go under the same coordinates,
    // each removal from the list would move those after it.
    m_lines[it->nLine] = Line();
    it->nFrom = INT_MAX;
    it->nTo = INT_MIN;
    if (2 * ++m_nEmpty <= m_nKeyed) return;
    for (std::vector<Keyed>& r : m_runs) {
        m_nKeyed -= std::erase_if(r, [&](const Keyed& k) {
            if (k.nFrom <= k.nTo) return false;
            m_freed.push_back(k.nLine);
            return true;
        });
    }
    std::erase_if(m_runs, [](const std::vector<Keyed>& r) { return r.empty(); });
    m_runFirsts.clear();
    for (const std::vector<Keyed>& r : m_runs) m_runFirsts.push_back(r.front().nKey);
    m_nEmpty = 0;
}

void CSegmentIndex::Lines::Clear() {
    m_runs.clear();
    m_runFirsts.clear();
    m_lines.clear();
    m_freed.clear();
    m_nKeyed = 0;
    m_nEmpty = 0;
}

template <class Fn>
void CSegmentIndex::Lines::ForEachNear(int64_t nFirst, int64_t nLast, int64_t nAlongFirst, int64_t nAlongLast,
                                       Fn fn) const {
    // The lists' places are read once: fn marks spots, which as far as the
    // compiler knows could change them, and they would be read again for every coordinate.
    const Line* const pLines = m_lines.data();
    for (size_t nRun = RunOf(nFirst); nRun < m_runs.size(); ++nRun) {
        const std::vector<Keyed>& run = m_runs[nRun];
        // Only the first run searched may begin before nFirst.
        const Keyed* it = run.front().nKey >= nFirst ? run.data() : KeyedFrom(run, nFirst);
        for (const Keyed* const pEnd = run.data() + run.size(); it != pEnd; ++it) {
            if (it->nKey > nLast) return;
            if (it->nTo > nAlongFirst && it->nFrom < nAlongLast && fn(it->nKey, pLines[it->nLine])) return;
        }
    }
}

namespace {

constexpr uint32_t kNoFiled = UINT32_MAX;

}  // namespace

void CSegmentIndex::NoteFiled(const void* pOwner, const Filed& filed) {
    uint32_t nFiled = m_nFreeFiled;
    if (nFiled == kNoFiled) {
        nFiled = static_cast<uint32_t>(m_filed.size());
        m_filed.push_back(filed);
    } else {
        m_nFreeFiled = m_filed[nFiled].nNextOfOwner;
        m_filed[nFiled] = filed;
    }
    // The segments of a line come one after another: its owner is looked up once.
    if (pOwner != m_pLastOwner) {
        const uint32_t nOwner = m_byOwner.FindOrInsert(pOwner, uint32_t(m_ownerFiled.size()));
        m_pLastOwner = pOwner;
        if (nOwner == decltype(m_byOwner)::kNone) {
            m_nLastOwner = uint32_t(m_ownerFiled.size());
            m_ownerFiled.push_back({nFiled, nFiled});
            return;
        }
        m_nLastOwner = nOwner;
    }
    OwnerFiled& owner = m_ownerFiled[m_nLastOwner];
    m_filed[owner.nLast].nNextOfOwner = nFiled;
    owner.nLast = nFiled;
}

void CSegmentIndex::Add(QPoint a, QPoint b, const void* pOwner) {
    const uint32_t nId = m_nNextId++;
    const auto file = [&](Lines& lines, int nKey, int nFrom, int nTo) {
        const int nFirst = std::min(nFrom, nTo);
        const uint32_t nLine = lines.Reaching(nKey, nFirst, std::max(nFrom, nTo));
        Line& line = lines.LineAt(nLine);
        const bool bInOrder = line.spans.empty() || line.spans.back().nFrom <= nFirst;
        line.spans.push_back({nFirst, std::max(nFrom, nTo), nId, INT_MIN, pOwner});
        line.Appended(bInOrder);
        NoteFiled(pOwner, {&lines, nKey, nLine, nFirst, nId, kNoFiled});
    };
    if (a.x() == b.x()) {
        file(m_verticals, a.x(), a.y(), b.y());
    } else if (a.y() == b.y()) {
        if (m_bAcrossByBand)
            FileAcrossByBand(a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()), file);
        else
            file(m_horizontals, a.y(), a.x(), b.x());
    } else {
        m_slanted.Add(SegmentRect(a, b), pOwner);
        NoteFiled(pOwner, {nullptr, 0, 0, 0, nId, kNoFiled});
    }
}

template <class File>
void CSegmentIndex::FileAcrossByBand(int y, int nLeft, int nRight, File file) {
    static_assert(kBandShifts.size() == std::tuple_size_v<decltype(m_acrossBands)>);
    if (nLeft >= 0) {
        for (size_t nWidth = 0; nWidth < kBandShifts.size(); ++nWidth) {
            const auto nFirstBand = size_t(nLeft >> kBandShifts[nWidth]);
            const auto nLastBand = size_t(nRight >> kBandShifts[nWidth]);
            if (nLastBand - nFirstBand >= kMaxBands) continue;
            std::deque<Lines>& bands = m_acrossBands[nWidth];
            if (bands.size() <= nLastBand) bands.resize(nLastBand + 1);
            for (size_t nBand = nFirstBand; nBand <= nLastBand; ++nBand) file(bands[nBand], y, nLeft, nRight);
            return;
        }
    }
    file(m_acrossLong, y, nLeft, nRight);
}

void CSegmentIndex::Remove(const void* pOwner) {
    const uint32_t nOwner = m_byOwner.Find(pOwner);
    if (nOwner == decltype(m_byOwner)::kNone) return;
    const OwnerFiled& owner = m_ownerFiled[nOwner];
    for (uint32_t n = owner.nFirst; n != kNoFiled; n = m_filed[n].nNextOfOwner) {
        const Filed& f = m_filed[n];
        if (!f.pLines) {
            m_slanted.Remove(pOwner);
            continue;
        }
        f.pLines->Remove(f.nKey, f.nLine, f.nFrom, f.nId);
    }
    // Its filings, in their chain, go before the free places.
    m_filed[owner.nLast].nNextOfOwner = std::exchange(m_nFreeFiled, owner.nFirst);
    m_byOwner.Erase(pOwner);
    if (pOwner == m_pLastOwner) m_pLastOwner = nullptr;
}

void CSegmentIndex::Reserve(size_t nFilings, size_t nOwners) {
    m_filed.reserve(nFilings);
    m_byOwner.Reserve(nOwners);
    m_ownerFiled.reserve(nOwners);
}

void CSegmentIndex::Clear() {
    m_verticals.Clear();
    m_horizontals.Clear();
    for (std::deque<Lines>& bands : m_acrossBands) bands.clear();
    m_acrossLong.Clear();
    m_slanted.Clear();
    m_filed.clear();
    m_nFreeFiled = kNoFiled;
    m_byOwner = {};
    m_ownerFiled.clear();
    m_pLastOwner = nullptr;
}

template <class Fn>
bool CSegmentIndex::ForEachSpanMeeting(const DiagramRect& rc, Fn fn) const {
    return ForEachSpanMeeting(rc, Way::kDown, fn) || ForEachSpanMeeting(rc, Way::kAcross, fn);
}

template <class Fn>
bool CSegmentIndex::ForEachSpanMeeting(const DiagramRect& rc, Way way, Fn fn) const {
    // The segments under coordinates from nFirst to nLast across, with ranges
    // along from nAlongFirst to nAlongLast. A segment under x spans x - 2 ..
    // x + 2 across: only x from first - 1 to last + 1 can meet.
    const bool bDown = way == Way::kDown;
    const int64_t nFirst = bDown ? rc.left : rc.top, nLast = bDown ? rc.right : rc.bottom;
    const int64_t nAlongFirst = bDown ? rc.top : rc.left, nAlongLast = bDown ? rc.bottom : rc.right;
    // An empty rectangle meets nothing; any other meets the coordinates
    // searched across, and along, of the spans ForEachNear gives, those
    // longer than a point.
    if (nFirst >= nLast || nAlongFirst >= nAlongLast) return false;
    bool bDone = false;
    const auto spansIn = [&](const Lines& lines) {
        lines.ForEachNear(nFirst - kWiden + 1, nLast + kWiden - 1, nAlongFirst, nAlongLast,
                          [&](int nKey, const Line& line) {
                              line.ForEachNear(nAlongFirst, nAlongLast, [&](const Span& s) {
                                  bDone = s.nFrom < s.nTo && fn(s, bDown, nKey);
                                  return bDone;
                              });
                              return bDone;
                          });
        return bDone;
    };
    // Across, only the bands the rectangle spans (a segment over two of them comes twice).
    return bDown ? spansIn(m_verticals) : ForEachAcross(nAlongFirst, nAlongLast, spansIn);
}

void CSegmentIndex::ForEachOwnerMeeting(const DiagramRect& rc,
                                        const std::function<bool(const void*)>& fn) const {
    for (const void* pOwner : m_slanted.OwnersNear(rc))
        if (fn(pOwner)) return;
    ForEachSpanMeeting(rc, [&](const Span& s, bool, int) { return fn(s.pOwner); });
}

template <class Fn>
bool CSegmentIndex::ForEachAcross(int64_t nLeft, int64_t nRight, Fn fn, bool bWidestFirst) const {
    if (!m_bAcrossByBand) return fn(m_horizontals);
    if (fn(m_acrossLong)) return true;
    if (nRight < 0) return false;
    for (size_t nNth = 0; nNth < kBandShifts.size(); ++nNth) {
        const size_t nWidth = bWidestFirst ? kBandShifts.size() - 1 - nNth : nNth;
        const std::deque<Lines>& bands = m_acrossBands[nWidth];
        const auto nLastBand = std::min(size_t(nRight >> kBandShifts[nWidth]) + 1, bands.size());
        for (auto nBand = size_t(std::max<int64_t>(nLeft, 0) >> kBandShifts[nWidth]); nBand < nLastBand;
             ++nBand)
            if (fn(bands[nBand])) return true;
    }
    return false;
}

bool CSegmentIndex::AnyMeets(const DiagramRect& rc) const {
    if (m_slanted.AnyMeets(rc, nullptr)) return true;
    if (rc.left >= rc.right || rc.top >= rc.bottom) return false;
    // The segments under coordinates from nFirst to nLast across, with ranges
    // along from nAlongFirst to nAlongLast, as ForEachSpanMeeting finds them.
    const auto anyIn = [](const Lines& lines, int64_t nFirst, int64_t nLast, int64_t nAlongFirst,
                          int64_t nAlongLast) {
        bool bMet = false;
        lines.ForEachNear(nFirst - kWiden + 1, nLast + kWiden - 1, nAlongFirst, nAlongLast,
                          [&](int, const Line& line) {
                              bMet = line.AnyMeets(nAlongFirst, nAlongLast);
                              return bMet;
                          });
        return bMet;
    };
    return anyIn(m_verticals, rc.left, rc.right, rc.top, rc.bottom) ||
           ForEachAcross(rc.left, rc.right, [&](const Lines& lines) {
               return anyIn(lines, rc.top, rc.bottom, rc.left, rc.right);
           });
}

namespace {

// The spans a search for what a coordinate's segments meet goes through one
// by one: most often one of the first meets every spot left, while under a
// coordinate shared by many lines the spans overlap and a search for where
// each row or column ends is quicker.
constexpr int kSpansGoneThrough = 4;

}  // namespace

template <class Met, class Where>
uint32_t CSegmentIndex::Line::Meets(uint32_t nOpen, int64_t nFrom, int64_t nTo, Met met, Where where) const {
    uint32_t nMet = 0;
    int nSpans = 0;
    ForEachNear(nFrom, nTo, [&](const Span& s) {
        nMet |= met(s.nFrom, s.nTo);
        return (nMet & nOpen) == nOpen || ++nSpans == kSpansGoneThrough;
    });
    if (nSpans == kSpansGoneThrough && (nMet & nOpen) != nOpen) nMet |= where(nOpen & ~nMet, Meeting(*this));
    return nMet;
}

void CSegmentIndex::MarkSpots(CSpotLattice& lattice) const {
    m_slanted.MarkSpots(lattice, nullptr);
    if (lattice.IsFull()) return;
    const CSpotLattice::Area rc = lattice.OpenBounds();
    // The segments under one coordinate meet the same columns (or rows):
    // only the rows (or columns) in which a spot they meet is not marked yet are looked for.
    m_verticals.ForEachNear(
        rc.left - kWiden + 1, rc.right + kWiden - 1, rc.top, rc.bottom, [&](int x, const Line& line) {
            const uint32_t nColumns = lattice.ColumnsMet(int64_t(x) - kWiden, int64_t(x) + kWiden);
            const uint32_t nOpen = nColumns ? lattice.RowsOpenIn(nColumns) : 0;
            if (!nOpen) return false;
            lattice.Mark(
                nColumns,
                line.Meets(
                    nOpen, rc.top, rc.bottom, [&](int64_t a, int64_t b) { return lattice.RowsMet(a, b); },
                    [&](uint32_t nRows, auto met) { return lattice.RowsWhere(nRows, met); }));
            return lattice.IsFull();
        });
    if (lattice.IsFull()) return;
    // Across, where spots are left after those, and only the bands that
    // area spans: the coordinates down it may hold segments anywhere across
    // a wide diagram.
    const CSpotLattice::Area rcAcross = lattice.OpenBounds();
    const auto markAcross = [&](const Lines& lines) {
        lines.ForEachNear(
            rcAcross.top - kWiden + 1, rcAcross.bottom + kWiden - 1, rcAcross.left, rcAcross.right,
            [&](int y, const Line& line) {
                const uint32_t nRows = lattice.RowsMet(int64_t(y) - kWiden, int64_t(y) + kWiden);
                const uint32_t nOpen = nRows ? lattice.ColumnsOpenIn(nRows) : 0;
                if (!nOpen) return false;
                lattice.Mark(
                    line.Meets(
                        nOpen, rcAcross.left, rcAcross.right,
                        [&](int64_t a, int64_t b) { return lattice.ColumnsMet(a, b); },
                        [&](uint32_t nColumns, auto met) { return lattice.ColumnsWhere(nColumns, met); }),
                    nRows);
                return lattice.IsFull();
            });
    };
    // The widest bands first: their long segments take whole rows at once,
    // and the many short ones under those rows are then passed as they take
    // no spot left. The spots marked are the same in any order.
    ForEachAcross(
        rcAcross.left, rcAcross.right,
        [&](const Lines& lines) {
            markAcross(lines);
            return lattice.IsFull();
        },
        true);
}
