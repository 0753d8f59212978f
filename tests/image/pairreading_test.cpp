// The uploads of large diagrams of blocks of every type, deep chains and
// wide scenes with many connector pairs, on the pages of common screens,
// read as every diagram the program lays out must, the lines of the pairs
// judged as every other line: no two nets along one line, one unit apart or
// end to end on one line, no junction dot on another net's line, no line
// over another block's texts or across its own block's legend away from its
// pin, no text over a block or another text (a connector's label over
// another connector among them), no line through a connector it does not
// end at, and the Females that feed the pins of one block stand in the
// order of the pins.
#include <gtest/gtest.h>

#include <sstream>

#include "drawndiagram.h"
#include "hardscene.h"
#include "linesthroughconnectors.h"
#include "netcontinuation.h"
#include "netreadability.h"
#include "textplaces.h"

namespace {

using namespace integration;
using benchscene::Shape;

struct Case {
    Shape shape;
    int nBlocks;
    QSize page;
};

std::string NameOf(const Case& c) {
    std::ostringstream s;
    s << (c.shape == Shape::kDeepChain ? "deep chain" : "wide scene") << " of " << c.nBlocks << " blocks on "
      << c.page.width() << " x " << c.page.height();
    return s.str();
}

// The upload of an image into the new document of a screen of the size:
// its pages as large as the screen, as the program opens it there.
struct UploadOnScreen {
    UploadOnScreen(const DownloadImage& sent, QSize screen) : target(0x5188, screen) {
        target.doc.m_sizePage = screen;
        outcome = RebuildUploadedDocument(*rebuild::UploadOf(sent), target.ops);
    }
    drawn::Drawing target;
    ImageRebuildOutcome outcome;
};

// The scene compiled, uploaded onto pages of the size and judged.
void ExpectUploadReads(const Case& c) {
    SCOPED_TRACE(NameOf(c));
    benchscene::HeadlessScene scene(c.nBlocks, c.shape);
    const DownloadImage sent = Compile(scene.doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
    UploadOnScreen up(sent, c.page);
    ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
    const CDorvaDoc& doc = up.target.doc;
    int nPairs = 0;
    for (const auto& p : doc.m_listObjects) nPairs += p->m_nType == kTypeConnectorMale;
    EXPECT_GT(nPairs, c.nBlocks / 16) << "the layout made too few pairs to judge them";

    const netcheck::Faults faults = netcheck::FindFaults(doc);
    const netcontinuation::Faults ends = netcontinuation::FindFaults(doc);
    const std::vector<std::string> texts = textplaces::TextsOutOfPlace(doc, up.target.editor.MakeContext());
    const std::vector<std::string> order = netcheck::FemalesOutOfPinOrder(doc);
    const std::vector<std::string> through = throughcheck::LinesThroughConnectors(doc);
    const auto first = [](const std::vector<std::string>& found) {
        return found.empty() ? "" : found.front();
    };
    EXPECT_EQ(faults.dotsOnOtherNets.size(), 0u) << first(faults.dotsOnOtherNets);
    EXPECT_EQ(texts.size(), 0u) << first(texts);
    EXPECT_EQ(faults.sharedStretches.size(), 0u) << first(faults.sharedStretches);
    EXPECT_EQ(faults.linesOverTexts.size(), 0u) << first(faults.linesOverTexts);
    EXPECT_EQ(faults.linesSideBySide.size(), 0u) << first(faults.linesSideBySide);
    EXPECT_EQ(ends.endToEnd.size(), 0u) << first(ends.endToEnd);
    EXPECT_EQ(ends.overOwnLegend.size(), 0u) << first(ends.overOwnLegend);
    EXPECT_EQ(order.size(), 0u) << first(order);
    EXPECT_EQ(through.size(), 0u) << first(through);
    EXPECT_TRUE(drawn::PairsWhole(doc));
    EXPECT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));
}

class PairReading : public testing::Test {
protected:
    static void SetUpTestSuite() {
        rebuild::EnsureApplication();
        RegisterEverything();
    }
};

// Every rule on deep diagrams of 64 and 256 blocks and on the wide scenes:
// in that of 256 blocks the Males of an output in a crowded column find the
// spots clear of a legend below only once the lines running back past them
// have become pairs; in that of 64 a block's input stands level with the
// output of a block left of it whose many lines become pairs, and the
// Female of the line into that input finds a spot only where their Males
// have not taken the room beside the input before it.
TEST_F(PairReading, DeepAndWideUploadsOfBlocksOfEveryTypeReadApart) {
    for (const Case& c : {Case{Shape::kDeepChain, benchscene::kMedium, {1024, 768}},
                          Case{Shape::kDeepChain, benchscene::kMedium, {1920, 1080}},
                          Case{Shape::kDeepChain, benchscene::kSmall, {1100, 800}},
                          Case{Shape::kWide, benchscene::kMedium, {1366, 768}},
                          Case{Shape::kWide, benchscene::kSmall, {800, 600}},
                          Case{Shape::kWide, benchscene::kSmall, {1920, 1080}}})
        ExpectUploadReads(c);
}

// The deep chain of 1,024 blocks on the pages of a small and a large
// screen, every rule on both: on the large one four Females feed two
// stacked four-input blocks from the narrow room left of them, and those
// of the lower block keep the order of its pins only with their lines
// packed a pitch apart, one Female standing level with another pin's row
// moved down with those below it.
TEST_F(PairReading, DeepChainOf1024BlocksReadsOnSmallAndLargeScreens) {
    for (const Case& c : {Case{Shape::kDeepChain, benchscene::kLarge, {1024, 768}},
                          Case{Shape::kDeepChain, benchscene::kLarge, {1920, 1080}}})
        ExpectUploadReads(c);
}

// The wide scene of 1,024 blocks on the pages of a small and a large
// screen, every rule on both: on the small one a Male's line would run down
// the vertical its own Female's line takes later, the two of two nets that
// keep apart as any two nets do; on the large one two Males of one output
// hemmed in by the lines along the block column and a legend before the
// next block find one clear spot a step apart, and the second looks again
// half a step off it.
TEST_F(PairReading, WideSceneOf1024BlocksReadsOnSmallAndLargeScreens) {
    for (const Case& c : {Case{Shape::kWide, benchscene::kLarge, {1024, 768}},
                          Case{Shape::kWide, benchscene::kLarge, {1920, 1080}}})
        ExpectUploadReads(c);
}

}  // namespace
