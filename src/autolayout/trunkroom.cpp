#include "autolayout/trunkroom.h"

#include <algorithm>
#include <map>
#include <utility>

std::vector<int> TrunkRoomPitches(const std::vector<GridLink>& links, int nMaxColumn, int nTrackPitch,
                                  int nColumnWidth) {
    std::vector<int> pitches(size_t(std::max(nMaxColumn, 0)) + 1, 0);
    // Per gap, the rows each net's lines span there.
    std::vector<std::map<const void*, std::pair<int, int>>> spans(pitches.size());
    for (const GridLink& link : links) {
        if (link.nSourceRow == link.nConsumerRow) continue;  // straight across: no trunk
        const int nLow = std::min(link.nSourceRow, link.nConsumerRow);
        const int nHigh = std::max(link.nSourceRow, link.nConsumerRow);
        for (int c = std::max(link.nConsumerColumn, 1); c < std::min(link.nSourceColumn, nMaxColumn); ++c) {
            const auto [it, bNew] = spans[size_t(c)].try_emplace(link.pNet, nLow, nHigh);
            if (bNew) continue;
            it->second.first = std::min(it->second.first, nLow);
            it->second.second = std::max(it->second.second, nHigh);
        }
    }
    std::vector<std::pair<int, int>> events;  // row, +1 where a span starts, -1 past its end
    for (size_t c = 1; c < spans.size(); ++c) {
        events.clear();
        for (const auto& [pNet, span] : spans[c]) {
            events.emplace_back(span.first, 1);
            events.emplace_back(span.second + 1, -1);
        }
        std::sort(events.begin(), events.end());
        int nDepth = 0;
        int nDeepest = 0;
        for (const auto& [nRow, nStep] : events) nDeepest = std::max(nDeepest, nDepth += nStep);
        pitches[c] = (nDeepest * nTrackPitch + nColumnWidth - 1) / nColumnWidth;
    }
    return pitches;
}
