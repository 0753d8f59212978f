// The line indexes, built once or kept up to date as lines come and go, give
// the ends at each block as a walk over the document's line list finds them,
// in list order, on random diagrams.
#include "autolayout/lineindex.h"

#include <algorithm>
#include <random>
#include <vector>

#include "autolayout/livelineindex.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kAnd = 300;

// The ends at the block as a pass over the lines, pExtra last, finds them.
std::vector<std::pair<const CConnectLineObj*, bool>> PlainEndsAt(const CDorvaDoc& doc,
                                                                 const CConnectLineObj* pExtra,
                                                                 const CBlockObj* pBlock) {
    std::vector<const CConnectLineObj*> lines;
    for (const auto& p : doc.m_listLines) lines.push_back(p.get());
    if (pExtra && std::find(lines.begin(), lines.end(), pExtra) == lines.end()) lines.push_back(pExtra);
    std::vector<std::pair<const CConnectLineObj*, bool>> ends;
    for (const CConnectLineObj* pLine : lines) {
        if (pLine->m_pSrc == pBlock) ends.emplace_back(pLine, true);
        if (pLine->m_pDst == pBlock) ends.emplace_back(pLine, false);
    }
    return ends;
}

std::vector<std::pair<const CConnectLineObj*, bool>> IndexedEndsAt(const CLineIndex& index,
                                                                   const CBlockObj* pBlock) {
    std::vector<std::pair<const CConnectLineObj*, bool>> ends;
    for (const CLineEnds::End& e : index.EndsAt(pBlock)) ends.emplace_back(e.pLine, e.bFirst);
    return ends;
}

}  // namespace

TEST(LineIndex, GivesTheEndsAtEachBlockInListOrderOnRandomDiagrams) {
    std::mt19937 rng(0x11DE);
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int nDiagram = 0; nDiagram < 40; ++nDiagram) {
        ConnectFixture f;
        std::vector<CBlockObj*> blocks;
        const int nBlocks = 1 + roll(30);
        for (int i = 0; i < nBlocks; ++i) blocks.push_back(f.Place(kAnd, {40 * (i % 20), 60 * (i / 20)}));
        // Some ends missing and some lines with both ends at one block, as bad input makes them.
        const auto anyEnd = [&]() -> CBlockObj* {
            return roll(10) == 0 ? nullptr : blocks[size_t(roll(int(blocks.size())))];
        };
        const int nLines = roll(120);
        for (int i = 0; i < nLines; ++i) {
            auto pLine = std::make_unique<CConnectLineObj>();
            pLine->m_pSrc = anyEnd();
            pLine->m_pDst = roll(8) == 0 ? pLine->m_pSrc : anyEnd();
            const int pins[] = {0, 1, kFirstOutputSlot};
            pLine->m_nSrcPin = pins[roll(3)];
            pLine->m_nDstPin = pins[roll(3)];
            f.doc.AddLine(std::move(pLine));
        }
        CConnectLineObj extra;
        extra.m_pSrc = anyEnd();
        extra.m_pDst = anyEnd();
        const CConnectLineObj* pExtra = nullptr;
        switch (roll(3)) {
            case 1:
                pExtra = &extra;
                break;
            case 2:
                if (!f.doc.m_listLines.empty())
                    pExtra = f.doc.m_listLines[size_t(roll(int(f.doc.m_listLines.size())))].get();
                break;
            default:
                break;
        }
        const CLineIndex index(f.doc, pExtra);
        const CBlockObj unlisted;
        EXPECT_TRUE(index.EndsAt(&unlisted).empty());
        EXPECT_TRUE(index.EndsAt(nullptr).empty());
        for (const CBlockObj* pBlock : blocks) {
            ASSERT_EQ(IndexedEndsAt(index, pBlock), PlainEndsAt(f.doc, pExtra, pBlock))
                << "diagram " << nDiagram << ", block " << pBlock->m_nNumber;
            for (int nPin : {0, 1, kFirstOutputSlot}) {
                size_t nAtPin = 0;
                for (const auto& [pLine, bFirst] : PlainEndsAt(f.doc, pExtra, pBlock))
                    nAtPin += (bFirst ? pLine->m_nSrcPin : pLine->m_nDstPin) == nPin ? 1 : 0;
                EXPECT_EQ(index.EndsAtPin(pBlock, nPin).size(), nAtPin);
            }
        }
    }
}

// Lines appended and removed at random, some at blocks that hold hundreds:
// the live index gives the ends at each block as the walk over the list does.
TEST(LiveLineIndex, GivesTheEndsAtEachBlockInListOrderWhileLinesComeAndGo) {
    std::mt19937 rng(0x11DF);
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    ConnectFixture f;
    std::vector<CBlockObj*> blocks;
    for (int i = 0; i < 40; ++i) blocks.push_back(f.Place(kAnd, {40 * (i % 20), 60 * (i / 20)}));
    // Most lines come from a few blocks, as an output feeds many inputs.
    const auto anyEnd = [&]() -> CBlockObj* {
        if (roll(12) == 0) return nullptr;
        return blocks[size_t(roll(2) ? roll(3) : roll(int(blocks.size())))];
    };
    CLiveLineIndex index;
    for (int nStep = 0; nStep < 3000; ++nStep) {
        if (roll(3) != 0 || f.doc.m_listLines.empty()) {
            auto pLine = std::make_unique<CConnectLineObj>();
            pLine->m_pSrc = anyEnd();
            pLine->m_pDst = roll(8) == 0 ? pLine->m_pSrc : anyEnd();
            pLine->m_nSrcPin = kFirstOutputSlot;
            pLine->m_nDstPin = roll(2);
            index.Add(f.doc.AddLine(std::move(pLine)));
        } else {
            CConnectLineObj* pLine = f.doc.m_listLines[size_t(roll(int(f.doc.m_listLines.size())))].get();
            index.Remove(pLine);
            f.doc.RemoveLine(pLine);
        }
        if (nStep % 50 != 0) continue;
        ASSERT_EQ(index.LineCount(), f.doc.m_listLines.size());
        for (const CBlockObj* pBlock : blocks) {
            std::vector<std::pair<const CConnectLineObj*, bool>> ends;
            for (const CLineEnds::End& e : index.EndsAt(pBlock)) ends.emplace_back(e.pLine, e.bFirst);
            ASSERT_EQ(ends, PlainEndsAt(f.doc, nullptr, pBlock)) << "step " << nStep;
        }
    }
}
