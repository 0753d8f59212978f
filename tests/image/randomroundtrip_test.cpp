// Random whole programs through the device and back: diagrams of the blocks
// each series offers, every input wired (or tried) from a random source as a
// user would draw it, compiled, rebuilt through the upload's path and
// compiled again; then Separate on every line, one after another. The
// program the device runs stays byte for byte the same, and no connector
// pair is left half-wired. Each case prints its seed when it fails.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>
#include <random>

#include "drawndiagram.h"
#include "linesthroughconnectors.h"
#include "netcontinuation.h"
#include "netreadability.h"
#include "textplaces.h"

namespace {

using namespace integration;
using drawn::Drawing;

constexpr int kColumns = 8;
constexpr int kColumnWidth = 130;
constexpr int kRowHeight = 90;

// The types of the palette a random diagram draws from: every type the
// series offers with a class of its own, each element of the I/O at most a
// few times (their numbers are few), the data log once.
std::vector<int> PaletteOf(uint16_t wSeries) {
    std::vector<int> types = FbdTypesOfSeries(wSeries, false);
    std::erase(types, 911);
    return types;
}

bool IsElement(int nType) { return nType >= 600 && nType <= 611; }

struct RandomDiagram {
    std::unique_ptr<Drawing> pDrawing;
    int nLines = 0;
};

// nBlocks blocks in rows of kColumns; every input that takes a signal gets,
// with a chance of three in four, a wire from one of up to eight random
// outputs, drawn from either end; the editor takes the first it accepts.
RandomDiagram MakeRandomDiagram(uint16_t wSeries, int nBlocks, std::mt19937& rng) {
    const std::vector<int> palette = PaletteOf(wSeries);
    const int nRows = (nBlocks + kColumns - 1) / kColumns;
    RandomDiagram r;
    r.pDrawing =
        std::make_unique<Drawing>(wSeries, QSize(kColumns * kColumnWidth + 100, nRows * kRowHeight + 100));
    Drawing& d = *r.pDrawing;
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<CBlockObj*> blocks;
    std::map<int, int> elements;
    while (int(blocks.size()) < nBlocks) {
        const int nType = palette[size_t(pick(int(palette.size())))];
        // The rebuild makes one status Low and one status High of all the
        // operands that name one: a diagram has one of each.
        const int nMost = nType == 603 || nType == 604 ? 1 : 3;
        if (IsElement(nType) && ++elements[nType] > nMost) continue;
        const int i = int(blocks.size());
        CBlockObj* pBlock =
            d.Place(nType, {40 + kColumnWidth * (i % kColumns), 40 + kRowHeight * (i / kColumns)});
        if (pBlock) blocks.push_back(pBlock);
    }
    r.nLines = drawn::WireAtRandom(d, blocks, 4, rng);
    return r;
}

struct SeriesRun {
    uint16_t wSeries;
    int nCases;
    int nMaxBlocks;
};

TEST(RandomRoundTrip, UploadAndSeparationKeepTheProgram) {
    RegisterEverything();
    const SeriesRun kRuns[] = {{kNewerSeries, 48, 60}, {kWifiSeries, 24, 60}, {kOlderSeries, 16, 40}};
    int nCompiled = 0;
    int nWithPairs = 0;
    for (const SeriesRun& run : kRuns) {
        for (int nCase = 0; nCase < run.nCases; ++nCase) {
            const uint32_t nSeed = 0x107A000u + uint32_t(run.wSeries) * 1000u + uint32_t(nCase);
            SCOPED_TRACE(testing::Message()
                         << "series " << std::hex << run.wSeries << std::dec << ", seed " << nSeed);
            std::mt19937 rng(nSeed);
            const int nBlocks = std::uniform_int_distribution<int>(2, run.nMaxBlocks)(rng);
            RandomDiagram r = MakeRandomDiagram(run.wSeries, nBlocks, rng);
            Drawing& d = *r.pDrawing;
            const DownloadImage sent = Compile(d.doc);
            ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
            ++nCompiled;

            drawn::Upload up(sent, d.doc.m_rcExtent.Size());
            ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
            ASSERT_TRUE(drawn::PairsWhole(up.target.doc));
            ASSERT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));
            for (const auto& p : up.target.doc.m_listObjects)
                if (p->m_nType == kTypeConnectorMale) {
                    ++nWithPairs;
                    break;
                }

            ASSERT_TRUE(drawn::SeparateEveryLine(d, sent));
        }
    }
    // The layouts did force connector pairs.
    EXPECT_GT(nWithPairs, nCompiled / 4);
}

// Uploads of nUploads random programs of 2 to 60 blocks (or as many as
// given), seeded from nFirstSeed on, each rebuilt completely into the new
// document of an upload (one page, as the program opens it) and handed to judge.
struct BlockRange {
    int nFewest = 2, nMost = 60;
};
void ForEachRandomUpload(uint32_t nFirstSeed, int nUploads,
                         const std::function<void(uint32_t, drawn::Upload&)>& judge, BlockRange range = {}) {
    for (int nCase = 0; nCase < nUploads; ++nCase) {
        const uint32_t nSeed = nFirstSeed + uint32_t(nCase);
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        std::mt19937 rng(nSeed);
        const int nBlocks = std::uniform_int_distribution<int>(range.nFewest, range.nMost)(rng);
        RandomDiagram r = MakeRandomDiagram(kNewerSeries, nBlocks, rng);
        const DownloadImage sent = Compile(r.pDrawing->doc);
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
        drawn::Upload up(sent);
        ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
        judge(nSeed, up);
    }
}

// The uploads of random programs read as their programs: every text a block
// draws lies inside the area and off every other block, and every line
// (those of connector pairs too) tells which output feeds it: no two nets
// run along one line, no line passes through another net's junction dot or
// over the texts of a block it does not join.
TEST(RandomRoundTrip, UploadedNetsReadApart) {
    RegisterEverything();
    netcheck::Tally tally;
    int nTextsOutOfPlace = 0;
    std::string strFirstText;
    ForEachRandomUpload(0x114E000u, 40, [&](uint32_t nSeed, drawn::Upload& up) {
        tally.Add(nSeed, netcheck::FindFaults(up.target.doc, netcheck::Scope::kEveryLine));
        const std::string strText = textplaces::TextOutOfPlace(up.target.doc, up.target.editor.MakeContext());
        if (!strText.empty() && nTextsOutOfPlace++ == 0)
            strFirstText = "seed " + std::to_string(nSeed) + ": " + strText;
    });
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(40, "uploads");
    EXPECT_EQ(nTextsOutOfPlace, 0) << "of 40 uploads; first, " << strFirstText;
}

// Two uploads whose pairs crowd around the pins they join, so that some
// connector finds no spot whose line keeps two units from every other net:
// its line then at least keeps off the one unit beside another net's line,
// where the two would draw as one thick line, wherever a spot allows.
TEST(RandomRoundTrip, CrowdedPairLinesKeepOffOneUnitBesideOtherNets) {
    RegisterEverything();
    netcheck::Tally tally;
    for (const uint32_t nSeed : {0x114E086u, 0x114E088u})
        ForEachRandomUpload(nSeed, 1, [&](uint32_t nSeed, drawn::Upload& up) {
            tally.Add(nSeed, netcheck::FindFaults(up.target.doc, netcheck::Scope::kEveryLine));
        });
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(2, "uploads");
}

// Uploads where a line would stay one unit beside another net's, drawn
// as one thick line with it: a pair's line whose Male stands where no
// vertical keeps two units from every net near its pins (a vertical
// keeping off the one unit beside is taken then), a line running back to
// an output whose row the layout drew one unit beside another such row
// (it becomes a pair, as a line running along another net does), a
// Male's line that would take the vertical beside its own Female's line,
// of another net and not drawn yet as the Male's spot is chosen, and a
// Female whose every spot but one, as it is made, has its line over a
// text, and that one its line along a Male's of another net.
TEST(RandomRoundTrip, LinesKeepOffOneUnitBesideOtherNetsWhereARouteAllows) {
    RegisterEverything();
    netcheck::Tally tally;
    const uint32_t kSeeds[] = {0x200006Au, 0x2000246u, 0x134E095u, 0x124E04Bu};
    for (const uint32_t nSeed : kSeeds)
        ForEachRandomUpload(nSeed, 1, [&](uint32_t nSeed, drawn::Upload& up) {
            tally.Add(nSeed, netcheck::FindFaults(up.target.doc, netcheck::Scope::kEveryLine));
        });
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(int(std::size(kSeeds)), "uploads");
}

// Uploads whose Females find little room beside the block they feed: in
// one, put in the order of the pins, they find no clear routes down the
// middle verticals between; in another the legend below the pins leaves
// the Female of the lowest pin no way out of it but along its row, where
// the Female of the pin above would stand; in a third the Female of the
// lower pin took a spot above the other's, and traded places the upper
// one's line would run through Males standing between. They keep the
// order all the same, their lines packed or their spots found anew, every
// line read by every rule.
TEST(RandomRoundTrip, FemalesInNarrowRoomKeepThePinOrder) {
    RegisterEverything();
    for (const uint32_t nSeed : {0x134E075u, 0x124E069u, 0x124E04Fu})
        ForEachRandomUpload(nSeed, 1, [&](uint32_t, drawn::Upload& up) {
            const CDorvaDoc& doc = up.target.doc;
            const std::vector<std::string> order = netcheck::FemalesOutOfPinOrder(doc);
            EXPECT_TRUE(order.empty()) << order.front();
            const netcheck::Faults faults = netcheck::FindFaults(doc, netcheck::Scope::kEveryLine);
            EXPECT_TRUE(faults.None()) << faults.First();
            const netcontinuation::Faults ends =
                netcontinuation::FindFaults(doc, netcheck::Scope::kEveryLine);
            EXPECT_TRUE(ends.None()) << ends.First();
            EXPECT_EQ(textplaces::TextOutOfPlace(doc, up.target.editor.MakeContext()), "");
        });
}

// The uploads of random programs draw each line, those of connector pairs
// too, so that it reads where it ends: where it lies on one horizontal or
// vertical with a line of another net, more than ten units of free line lie
// between them, and it crosses the legend of a block it joins only where it
// runs into its pin.
TEST(RandomRoundTrip, UploadedLinesKeepTwoNetsOffOneLine) {
    RegisterEverything();
    constexpr int kUploads = 60;
    netcontinuation::Tally tally;
    ForEachRandomUpload(0x124E000u, kUploads, [&](uint32_t nSeed, drawn::Upload& up) {
        tally.Add(nSeed, netcontinuation::FindFaults(up.target.doc, netcheck::Scope::kEveryLine));
    });
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(kUploads, "uploads");
}

// The uploads of random programs, small and of a few hundred blocks, draw
// no line through a connector it does not end at, of its own net or of
// another: a line through a Male on its way to the next reads as one
// connector feeding the next.
TEST(RandomRoundTrip, UploadedLinesKeepOffOtherConnectors) {
    RegisterEverything();
    struct Run {
        uint32_t nFirstSeed;
        int nUploads;
        BlockRange range;
    } const kRuns[] = {{0x135A000u, 80, {3, 40}}, {0x135B000u, 4, {100, 400}}};
    for (const Run& run : kRuns) {
        throughcheck::Tally tally;
        ForEachRandomUpload(
            run.nFirstSeed, run.nUploads,
            [&](uint32_t nSeed, drawn::Upload& up) {
                tally.Add(nSeed, throughcheck::LinesThroughConnectors(up.target.doc));
            },
            run.range);
        EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(
            run.nUploads, "uploads of " + std::to_string(run.range.nFewest) + " to " +
                              std::to_string(run.range.nMost) + " blocks");
    }
}

// The documents the upload's rebuild and then Separate on every line make of
// random diagrams, saved, against the SHA-256 of what they gave when first
// recorded: layout, lines and connector spots stay byte for byte as they were.
TEST(RandomRoundTrip, RebuiltAndSeparatedBytesStayAsRecorded) {
    RegisterEverything();
    QCryptographicHash rebuilt(QCryptographicHash::Sha256);
    QCryptographicHash separated(QCryptographicHash::Sha256);
    for (int nCase = 0; nCase < 24; ++nCase) {
        const uint32_t nSeed = 0x110B000u + uint32_t(nCase);
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        std::mt19937 rng(nSeed);
        const int nBlocks = std::uniform_int_distribution<int>(2, 60)(rng);
        RandomDiagram r = MakeRandomDiagram(kNewerSeries, nBlocks, rng);
        Drawing& d = *r.pDrawing;
        const DownloadImage sent = Compile(d.doc);
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
        drawn::Upload up(sent, d.doc.m_rcExtent.Size());
        ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
        rebuilt.addData(up.target.doc.StoreFileBytes());
        ASSERT_TRUE(drawn::SeparateEveryLine(d, sent));
        separated.addData(d.doc.StoreFileBytes());
    }
    EXPECT_EQ(rebuilt.result().toHex().toStdString(),
              "e85db0d5dd81699cdf93b1454c3571c9c81e2ebabb508aff1a3b54480b85e989");
    EXPECT_EQ(separated.result().toHex().toStdString(),
              "62cb770974a82f63d735e57fc52f3b5a4a85c9dc4e9b8cdd0a94959a4d8bd8ff");
}

}  // namespace
