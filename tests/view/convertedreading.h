#pragma once

// A converted diagram judged by every reading rule, connector pairs with
// their lines and labels included: no two nets along one line, one unit
// apart or end to end; no junction dot on another net; no line over another
// block's text, across its own block's legend, through a block or a
// connector it does not join; no text over a block, a text or past the
// area; Females in the order of the pins they feed.
#include <sstream>
#include <string>

#include "linesthroughblocks.h"
#include "linesthroughconnectors.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "netcontinuation.h"
#include "netreadability.h"
#include "textplaces.h"

struct ReadingFaults {
    int nPairs = 0;
    int nShared = 0, nSideBySide = 0, nDots = 0, nOverTexts = 0, nEndToEnd = 0, nOverOwnLegend = 0;
    int nTextsOutOfPlace = 0, nThroughBlocks = 0, nThroughConnectors = 0, nFemalesOutOfOrder = 0;
    std::string strFirst;

    bool None() const {
        return nShared + nSideBySide + nDots + nOverTexts + nEndToEnd + nOverOwnLegend + nTextsOutOfPlace +
                   nThroughBlocks + nThroughConnectors + nFemalesOutOfOrder ==
               0;
    }
    std::string Summary() const {
        std::ostringstream s;
        s << nPairs << " pairs; " << nShared << " shared stretches, " << nSideBySide << " side by side, "
          << nDots << " dots on other nets, " << nOverTexts << " lines over texts, " << nEndToEnd
          << " end to end, " << nOverOwnLegend << " across own legends, " << nTextsOutOfPlace
          << " texts out of place, " << nThroughBlocks << " lines through blocks, " << nThroughConnectors
          << " through connectors, " << nFemalesOutOfOrder << " Females out of pin order";
        if (!strFirst.empty()) s << "; first: " << strFirst;
        return s.str();
    }
};

inline ReadingFaults JudgeReading(const CDorvaDoc& doc) {
    ReadingFaults r;
    for (const auto& p : doc.m_listObjects) r.nPairs += p->m_nType == 900;
    const auto first = [&r](const std::vector<std::string>& found) {
        if (r.strFirst.empty() && !found.empty()) r.strFirst = found.front();
        return int(found.size());
    };
    const netcheck::Faults nets = netcheck::FindFaults(doc);
    r.nShared = first(nets.sharedStretches);
    r.nSideBySide = first(nets.linesSideBySide);
    r.nDots = first(nets.dotsOnOtherNets);
    r.nOverTexts = first(nets.linesOverTexts);
    const netcontinuation::Faults ends = netcontinuation::FindFaults(doc);
    r.nEndToEnd = first(ends.endToEnd);
    r.nOverOwnLegend = first(ends.overOwnLegend);
    ViewContext view;
    view.pDoc = const_cast<CDorvaDoc*>(&doc);
    r.nTextsOutOfPlace = first(textplaces::TextsOutOfPlace(doc, view));
    r.nThroughBlocks = first(linesthrough::LinesThroughBlocks(doc));
    r.nThroughConnectors = first(throughcheck::LinesThroughConnectors(doc));
    r.nFemalesOutOfOrder = first(netcheck::FemalesOutOfPinOrder(doc));
    return r;
}
