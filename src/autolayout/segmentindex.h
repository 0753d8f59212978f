#pragma once

#include <QPoint>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "autolayout/rectgrid.h"
#include "containers/firstinplacelist.h"
#include "containers/indextable.h"
#include "model/diagramrect.h"

class CSpotLattice;

// The route segments of a diagram's lines, each standing for its
// SegmentRect, for the questions of a pass that separates crossing lines.
// Routes run across and down, and the lines from one output to many inputs
// far apart share their vertical: a grid would file such a segment in a
// cell per step of its length and crowd the cells along that vertical.
// Here a vertical segment is filed once under its x, a horizontal one under
// its y, each with the range it spans, kept in order of where the ranges
// begin; a rectangle then meets the segments filed under the few
// coordinates across it whose ranges reach it. A slanted segment (only a
// damaged file has one) goes to a grid.
class CSegmentIndex {
public:
    // bAcrossByBand: the questions are asked often about small areas of a
    // wide diagram, which pays for filing the segments across by bands across.
    explicit CSegmentIndex(bool bAcrossByBand = false) : m_bAcrossByBand(bAcrossByBand) {}

    void Add(QPoint a, QPoint b, const void* pOwner);
    // Room for nFilings filings of nOwners owners in all, made with no
    // growth of the index's lists on the way. A segment is filed once, or,
    // across with bAcrossByBand, once in each band it lies in.
    void Reserve(size_t nFilings, size_t nOwners);
    // Forgets every segment of the owner.
    void Remove(const void* pOwner);
    void Clear();

    // Calls fn with the owner of each segment that may meet the rectangle (at
    // least of those that do; an owner may come more than once) until it returns true.
    void ForEachOwnerMeeting(const DiagramRect& rc, const std::function<bool(const void*)>& fn) const;
    // Whether a segment meets the rectangle: the test MarkSpots makes of each spot, for one rectangle.
    bool AnyMeets(const DiagramRect& rc) const;
    // Marks the spots of the lattice that a segment meets.
    void MarkSpots(CSpotLattice& lattice) const;

private:
    enum class Way { kAcross, kDown };
    struct Span {
        int nFrom;
        int nTo;
        uint32_t nId;
        // The furthest end among this span and those before it, of those not
        // removed and longer than a point, once the line's order is known:
        // kept in the span's own room, a search reads it with the span.
        mutable int nReach;
        const void* pOwner;  // null: removed
    };
    // The segments under one coordinate, by where their ranges begin (and
    // in the order they were filed), each with its furthest end so far:
    // whether a range meets a span then takes one search for where it ends.
    // The order and the ends are made when next asked, so that a whole
    // diagram is filed before they are. A removed span stays, marked, until
    // they are half of all: a line down many rungs shares its coordinate
    // with a thousand others, each removal would move them all. A line
    // with its first span fills one cache line, and starts one: a search
    // that reads it then reads one cache line, not two.
    struct alignas(64) Line {
        // Most coordinates take one segment, kept in the line's own room;
        // room for four at once spares the growth from two to four.
        mutable CFirstInPlaceList<Span, 4> spans;
        // In 32 bits: a line and its first span fill one cache line.
        mutable uint32_t nReachKnown = 0;  // of the first spans
        // Out of order, the number of first spans known in order still: the
        // ordering looks for where the order ends only after them.
        mutable uint32_t nInOrder = 0;
        uint32_t nRemoved = 0;
        mutable bool bOrdered = true;
        // After a span was appended at the end (in order or not).
        void Appended(bool bInOrder);
        // Marks the span removed; false when no span is left.
        bool Remove(int nFrom, uint32_t nId);
        // Calls fn with each span that may meet the range nFrom .. nTo (at
        // least those that do) until it returns true.
        template <class Fn>
        void ForEachNear(int64_t nFrom, int64_t nTo, Fn fn) const;
        // Whether a span meets the range nFrom .. nTo (nFrom < nTo).
        bool AnyMeets(int64_t nFrom, int64_t nTo) const;
        // Of the rows (or columns) nOpen, those a span meets that may meet
        // nFrom .. nTo: met(from, to) tells those one span meets, where(rows,
        // meeting) those in which a span meets, as CSpotLattice::RowsWhere.
        template <class Met, class Where>
        uint32_t Meets(uint32_t nOpen, int64_t nFrom, int64_t nTo, Met met, Where where) const;
        // The number of spans beginning before n.
        size_t SpansBefore(int64_t n) const;
        // Tells whether a span begins before b and ends after a, asked with
        // b never less than before: it goes on from where it found the
        // spans beginning before the last b.
        class Meeting {
        public:
            explicit Meeting(const Line& line) : m_line(line) {}
            bool operator()(int64_t a, int64_t b) {
                if (m_nBefore == SIZE_MAX) {
                    m_nBefore = m_line.SpansBefore(b);
                } else {
                    // The ranges asked lie close together: few spans begin between them.
                    while (m_nBefore < m_line.spans.size() && m_line.spans[m_nBefore].nFrom < b) ++m_nBefore;
                }
                // INT_MIN: each span beginning before b is removed or a point.
                if (!m_nBefore) return false;
                const int nReach = m_line.spans[m_nBefore - 1].nReach;
                return nReach > a && nReach != INT_MIN;
            }

        private:
            const Line& m_line;
            size_t m_nBefore = SIZE_MAX;
        };
        void Order() const;
        // Merges the spans from nTail on, in order, into those before, in
        // order too, the first nFirstMoved of which stay where they are.
        void MergeTail(size_t nFirstMoved, size_t nTail) const;
        // Works the furthest ends out again from span n on.
        void ReachFrom(size_t n) const;
    };
    static_assert(sizeof(Line) == 64);
    // The lines by their coordinates, in order, each beside the range its
    // spans have reached along (those removed still counting): a search
    // across many coordinates reads these in a row and passes a line whose
    // spans lie wholly before or after the range along without reading it.
    class alignas(64) Lines {
    public:
        // The line under the coordinate (made when there is none), its range
        // reaching from nFrom to nTo as well: its place, which stays while
        // it has a span.
        uint32_t Reaching(int nKey, int nFrom, int nTo);
        Line& LineAt(uint32_t nLine) { return m_lines[nLine]; }
        // Marks the span removed from the line under the coordinate, at the
        // place Reaching gave; a line with none left goes.
        void Remove(int nKey, uint32_t nLine, int nFrom, uint32_t nId);
        void Clear();
        // Calls fn(key, line) for the lines under the coordinates from nFirst
        // to nLast whose range meets nAlongFirst .. nAlongLast, as
        // Line::ForEachNear finds it, until it returns true.
        template <class Fn>
        void ForEachNear(int64_t nFirst, int64_t nLast, int64_t nAlongFirst, int64_t nAlongLast, Fn fn) const;

    private:
        struct Keyed {
            int nKey;
            int nFrom, nTo;  // the range of its spans; nFrom > nTo: it has none
            uint32_t nLine;  // in m_lines
        };
        // The run the coordinate lies in (or would be filed in): the last
        // whose first coordinate is not after it, or the first.
        size_t RunOf(int64_t nKey) const;
        // The first coordinate of the run not before nKey (or the run's end).
        template <class Run>
        static auto* KeyedFrom(Run& run, int64_t nKey);

        // The coordinates by nKey, in runs of at most kMaxRun, each beside
        // its first coordinate: a new coordinate among thousands moves only
        // those of its run. A search reads the first three, which share
        // one cache line.
        std::vector<std::vector<Keyed>> m_runs;
        std::vector<int64_t> m_runFirsts;
        std::vector<Line> m_lines;      // in no order, those gone emptied
        size_t m_nKeyed = 0;            // in all runs
        std::vector<uint32_t> m_freed;  // the places of lines gone
        size_t m_nEmpty = 0;            // of the coordinates
    };
    // Where a segment is filed, chained to the next of its owner's.
    struct Filed {
        Lines* pLines;  // null: in the grid of slanted segments
        int nKey;
        uint32_t nLine;  // its line's place in pLines
        int nFrom;
        uint32_t nId;
        uint32_t nNextOfOwner;
    };
    // An owner's first and last filings.
    struct OwnerFiled {
        uint32_t nFirst, nLast;
    };
    void NoteFiled(const void* pOwner, const Filed& filed);
    // Files a segment across from nLeft to nRight under y once more, in the
    // bands it lies in, by file(lines, y, nLeft, nRight).
    template <class File>
    void FileAcrossByBand(int y, int nLeft, int nRight, File file);
    // Calls fn with each span across and down that meets the rectangle, with
    // whether it runs down and the coordinate it lies under, until it returns
    // true (then true).
    template <class Fn>
    bool ForEachSpanMeeting(const DiagramRect& rc, Fn fn) const;
    // The same for the segments running one way.
    template <class Fn>
    bool ForEachSpanMeeting(const DiagramRect& rc, Way way, Fn fn) const;
    // Calls fn with the lines of the segments across that may meet the range
    // nLeft .. nRight (all of them, or those of the bands it spans: the
    // long ones, then by widths from the narrowest or, bWidestFirst, the
    // widest), until it returns true (then true).
    template <class Fn>
    bool ForEachAcross(int64_t nLeft, int64_t nRight, Fn fn, bool bWidestFirst = false) const;

    Lines m_verticals;    // by x, spans of y
    Lines m_horizontals;  // by y, spans of x; empty with bAcrossByBand
    // With bAcrossByBand, the segments across by the bands across that they
    // lie in instead: the spots of a connector and its label, and the
    // rectangles a pass asks about, lie in a small area, while under the
    // coordinates down it a wide diagram files segments all across. Bands
    // of three widths, each by its place from x = 0 on (a deque: a filing
    // points to its bands, which stay where they are as bands are added).
    bool m_bAcrossByBand = false;
    std::array<std::deque<Lines>, 3> m_acrossBands;
    Lines m_acrossLong;  // over too many bands of every width
    CRectGrid m_slanted;
    // Every filing in one store: a line's few segments cost no list of
    // their own. A removed owner's filings are chained as free places, which
    // the next filings take: a pass that removes a line for each pair and
    // files the pair's lines then keeps the store at the size it began with.
    std::vector<Filed> m_filed;
    uint32_t m_nFreeFiled = UINT32_MAX;
    // Each owner's filings by its place in m_ownerFiled: an index of every
    // line of a diagram allocates nothing per line. A removed owner's place stays unused.
    CIndexTable<const void*, std::hash<const void*>> m_byOwner;
    std::vector<OwnerFiled> m_ownerFiled;
    // The owner filed last and its place in m_ownerFiled (null: none).
    const void* m_pLastOwner = nullptr;
    uint32_t m_nLastOwner = 0;
    uint32_t m_nNextId = 0;
};
