#pragma once

#include <QPoint>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "containers/indextable.h"
#include "model/diagramrect.h"

// The output a line leaves, which names its net: the lines from one output
// pin are one net. A line with no end on an output is a net of its own.
using NetKey = std::pair<const void*, int>;

// The segments across and down of the lines of a diagram, filed by net, for
// the questions about other nets' lines near a stretch or a box. The lines
// from one output to many inputs share one vertical: a search near it would
// meet dozens of that net's segments and judge each. Here the segments of
// one net under one coordinate are asked about together, through their
// first ends and their last ends, each in order, and passed together when
// they are the asking line's own. Segments that are points, or slanted
// (only a damaged file has one), are not filed.
class CNetSpanIndex {
public:
    // Files the segments of the route of an owner not filed, under its net.
    void Add(const std::vector<QPoint>& route, const NetKey& net, const void* pOwner);
    // Room for nSegments segments of nOwners owners in all: the lines of a
    // whole diagram are filed with no growth of the lists on the way.
    void Reserve(size_t nSegments, size_t nOwners);
    // Forgets every segment of the owner, as it was filed.
    void Remove(const void* pOwner);

    // Whether a segment across or down of a net other than the given one
    // reads as one with the stretch from a to b: an end of either on or
    // within nApart of the other (the stretch taken as the box it spans).
    bool AnyOtherNetNear(QPoint a, QPoint b, const NetKey& net, int nApart) const;
    // Whether a segment of a net other than the given one lies on the
    // stretch's own line, across or down, no more than nGap units before or
    // after it (or along it): the two would read as one line continued.
    bool AnyOtherNetInLine(QPoint a, QPoint b, const NetKey& net, int nGap) const;
    // AnyOtherNetNear or AnyOtherNetInLine, in one answer: for a stretch
    // across or down the two ask of the same few coordinates of its way.
    bool AnyOtherNetNearOrInLine(QPoint a, QPoint b, const NetKey& net, int nApart, int nGap) const;

    // A line tries verticals at many x between one top and one bottom, and
    // each asks AnyOtherNetNear of the segments across under every row it
    // passes. What they ask of those of other nets is gathered once for
    // them all, from the box of the verticals widened by nApart.
    struct AcrossNearVerticals {
        // The x of the ends in the box, in order.
        std::vector<int> endXs;
        // The ranges meeting the box under the rows within nApart of its
        // top or its bottom, which run past a vertical there if they run
        // over its left side widened.
        std::vector<std::pair<int, int>> rangesNearEnds;
    };
    void GatherAcrossNearVerticals(int nLeft, int nRight, int nTop, int nBottom, const NetKey& net,
                                   int nApart, AcrossNearVerticals& across) const;
    // AnyOtherNetNear for a stretch down from the top to the bottom so
    // gathered, at an x from the left to the right.
    bool AnyOtherNetNearDown(QPoint a, QPoint b, const NetKey& net, int nApart,
                             const AcrossNearVerticals& across) const;

    // Appends the ranges of the other nets' segments across at a y from
    // nTop to nBottom that meet nLow .. nHigh: on one row, what
    // AnyOtherNetInLine asks of the stretches along it within nLow .. nHigh.
    void AppendOtherNetRangesAcross(int64_t nTop, int64_t nBottom, int64_t nLow, int64_t nHigh,
                                    const NetKey& net, std::vector<std::pair<int, int>>& ranges) const;

    // A segment across or down, by its ends.
    struct Segment {
        QPoint a, b;
    };
    // Where the segments near a row are asked for: those down that run more
    // than nApart past the row at nY above and below, which a stretch along
    // the row crosses square, are told by their x alone, at least once for
    // each net's vertical: a row between two columns of blocks passes the
    // verticals of many nets, each shared by dozens of that net's lines.
    struct RowCrossers {
        int nY;
        int nApart;
        std::vector<int>& xs;
    };
    // Appends each segment of a net other than the given one that meets the
    // rectangle as a segment widened by 2 across meets it (as the segment
    // index finds it): under a coordinate within one of the rectangle's
    // across, with its range overlapping the rectangle's along; with a row
    // given, its crossers go to the row's list instead. The asking line's
    // own net, most of what lies around its line, is passed group by group.
    void AppendOtherNetsMeeting(const DiagramRect& rc, const NetKey& net, std::vector<Segment>& segments,
                                const RowCrossers* pRow = nullptr) const;

private:
    // A group's ranges while it has more than one: their first ends in
    // order, then their last ends in order; and the ranges themselves, in no order.
    struct Ranges {
        std::vector<int> ends;
        std::vector<std::pair<int, int>> ranges;
    };
    // One net's segments under one coordinate, as the ranges they span.
    // Most groups keep one segment: its range is kept in place of a list,
    // and the list is kept apart, so that the groups lie close together.
    struct Group {
        int single[2] = {0, 0};  // the one range's ends, while there is one
        uint32_t nRanges = 0;
        NetKey net;  // whose segments they are
        // Made for the second range, and kept with its room for the next
        // group to take this one's place.
        std::unique_ptr<Ranges> pMore;
        bool IsSingle() const { return nRanges < 2; }
        std::span<const int> Ends() const { return IsSingle() ? std::span<const int>(single) : pMore->ends; }
        // Calls fn(from, to) with each range, in no order.
        template <class Fn>
        void ForEachRange(Fn fn) const {
            if (IsSingle())
                fn(single[0], single[1]);
            else
                for (const auto& [nFrom, nTo] : pMore->ranges) fn(nFrom, nTo);
        }
        int First() const { return Ends().front(); }
        int Last() const { return Ends().back(); }
        void Add(int nFrom, int nTo);
        void Remove(int nFrom, int nTo);
        // Whether an end of a range lies in nLow .. nHigh.
        bool AnyEndIn(int64_t nLow, int64_t nHigh) const;
        // Whether a range runs over n.
        bool Covers(int64_t n) const;
    };
    // Where a net's group lies: down or across, under which coordinate; in
    // 16 bytes, as a table of thousands of places is made at once.
    struct Place {
        const void* pNetSource;
        int nKey;
        uint32_t nPinAndWay;  // the net's pin (a small number, or -1) above the way
        Place(bool bDown, int nAt, const NetKey& net)
            : pNetSource(net.first), nKey(nAt), nPinAndWay((uint32_t(net.second) << 1) | uint32_t(bDown)) {}
        Place() = default;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        size_t operator()(const Place& place) const;
    };
    // A group among those under one coordinate, with its first and last ends
    // (and no more: filing moves the entries after it), and the furthest
    // last end among it and the entries before it.
    struct Entry {
        int nFirst;
        int nLast;
        int nReach;
        uint32_t nGroup;
    };
    // The groups under one coordinate by their first ends: a column between
    // blocks holds the verticals of many nets one after another.
    struct Line {
        std::vector<Entry> entries;
        // The first end of the groups and their furthest.
        int nFirst = 0;
        int nFurthest = 0;
        // The bands the groups' ranges meet, or met since the line was
        // last empty (see BandsOf).
        uint64_t nBands = 0;
        // Files a new group where its ends place it.
        void File(const Group& group, uint32_t nGroup);
        // Moves a filed group to where its ends now place it, from where its former first end placed it.
        void Refile(const Group& group, uint32_t nGroup, int nFormerFirst);
        void Unfile(uint32_t nGroup, int nFormerFirst);
        // The group's entry, filed by the first end given.
        std::vector<Entry>::iterator Find(uint32_t nGroup, int nFormerFirst);
        // Takes the reach of the entries from nFrom on, and the bounds, anew.
        void Reach(size_t nFrom);
        // Calls fn with each of a line's groups that meets nLow .. nHigh, until it returns true (then true).
        template <class Fn>
        static bool AnyGroupMeeting(std::span<const Entry> entries, int64_t nLow, int64_t nHigh, Fn fn);
    };
    // The lines of one way by their coordinates, in order, in blocks of a
    // few dozen: a search walks the coordinates across a box as an array,
    // and a new coordinate moves only those of its block.
    class Lines {
    public:
        // Calls fn(line) with the line under the coordinate (a new one with
        // no groups if there was none) to change its groups; forgets the
        // line once it has none left.
        template <class Fn>
        void Change(int nKey, Fn fn);
        // Calls fn(nKey, entries) with the entries of each line under a
        // coordinate from nLow to nHigh whose groups may meet nAlongLow ..
        // nAlongHigh, in order, until it returns true (then true).
        template <class Fn>
        bool AnyUnder(int64_t nLow, int64_t nHigh, int64_t nAlongLow, int64_t nAlongHigh, Fn fn) const;

    private:
        // A coordinate's line with the line's bounds (its first end and its
        // furthest), its bands and where its entries lie: a search along a
        // row passes many columns, and most it rejects by these alone, in
        // the array it walks; the rest it searches without reading their lines.
        struct Keyed {
            int nKey;
            uint32_t nLine;
            int nFirst;
            int nFurthest;
            uint32_t nEntries;
            const Entry* pEntries;
            uint64_t nBands;
        };
        // The first block whose last coordinate is at or past the given one.
        size_t BlockFor(int64_t nKey) const;
        // Takes the buckets anew for the blocks as they are.
        void TakeBuckets();
        // The count of the block's coordinates before nKey.
        static size_t CountBefore(const std::vector<Keyed>& block, int64_t nKey);

        std::vector<std::vector<Keyed>> m_blocks;  // none empty, in order
        std::vector<int> m_lastKeys;               // by block
        std::vector<Line> m_lines;                 // the freed ones keep their room
        std::vector<uint32_t> m_freeLines;
        // The first block whose last coordinate is at or past the first of
        // each bucket of coordinates, from m_nBucketBase on, 2^m_nBucketShift
        // wide, as it was when blocks last came or went: a search finds its
        // block from there in a step or two, not by halving all of them.
        std::vector<uint32_t> m_bucketBlocks;
        int64_t m_nBucketBase = 0;
        int m_nBucketShift = 0;
    };
    // A segment as filed, in its group.
    struct Filed {
        bool bDown;
        int nKey;
        int nFrom;
        int nTo;
        uint32_t nGroup;
    };
    // An owner's net and its segments, a stretch of m_filed.
    struct Owner {
        NetKey net;
        uint32_t nFirst;
        uint32_t nCount;
    };
    struct OwnerHash {
        size_t operator()(const void* pOwner) const { return size_t(uintptr_t(pOwner)); }
    };
    // The question for the lines of one way, in their terms: the stretch's
    // ends with the coordinate across first.
    bool AnyNear(const Lines& lines, QPoint a, QPoint b, const NetKey& net, int nApart) const;
    // Files one segment, unless it is a point or slanted.
    void AddSegment(QPoint a, QPoint b, const NetKey& net);
    // Drops the segments of removed owners from m_filed once they are most of it.
    void CompactFiled();

    // The groups in one list, with the places they are at and the free ones
    // (a pass removes and adds lines again and again).
    std::vector<Group> m_groups;
    std::vector<uint32_t> m_freeGroups;
    CIndexTable<Place, PlaceHash> m_groupAt;
    Lines m_verticals;    // by x, ranges of y
    Lines m_horizontals;  // by y, ranges of x
    // The filed owners, the free records and the segments of each.
    std::vector<Owner> m_owners;
    std::vector<uint32_t> m_freeOwners;
    CIndexTable<const void*, OwnerHash> m_ownerAt;
    std::vector<Filed> m_filed;
    size_t m_nFiledLive = 0;  // of m_filed, those of filed owners
};
