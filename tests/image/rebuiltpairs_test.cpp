// Uploads of programs whose rebuilt lines into an input with a kind of its
// own (the analog input 1 of a PWM, a segment display, a quadratic equation
// or a WiFi analog write) cross blocks and become connector pairs, and of two
// blocks wired in a loop: the upload rebuilds the program the device runs,
// every pair whole, and Separate on each line by hand keeps it.
#include <gtest/gtest.h>

#include "drawndiagram.h"
#include "image/operandmaps.h"
#include "view/vieweditops.h"
#include "view/viewimagereader.h"

namespace {

using namespace integration;
using drawn::Drawing;

struct PairCase {
    const char* pszName;
    uint16_t wSeries;
    int nSourceType;  // the analog source of the input
    int nTargetType;  // the block whose input 1 it feeds
};

// The source feeds a comparator far on the right through two math blocks,
// so that the rebuild sets it in the fifth column of the first row; the
// target, fed at input 1 by the same source, stands in the second row, and
// its line runs along the first row through the blocks between.
void DrawFarSource(Drawing& d, const PairCase& c) {
    CBlockObj& input = d.Add(600, {30, 400});
    CBlockObj& analog = d.Add(608, {30, 500});
    CBlockObj& q0 = d.Add(605, {900, 60});
    CBlockObj& comparator = d.Add(803, {750, 60});
    CBlockObj& math1 = d.Add(862, {600, 60});
    CBlockObj& math2 = d.Add(862, {450, 60});
    CBlockObj& source = d.Add(c.nSourceType, {300, 60});
    CBlockObj& target = d.Add(c.nTargetType, {750, 200});
    ASSERT_TRUE(d.Wire(comparator, 10, q0, 0));
    ASSERT_TRUE(d.Wire(math1, 10, comparator, 0));
    ASSERT_TRUE(d.Wire(math2, 10, math1, 0));
    ASSERT_TRUE(d.Wire(source, 10, math2, 0));
    if (source.m_nInputCount > 0 && source.m_nPinKind[0] == PIN_WORD)
        ASSERT_TRUE(d.Wire(analog, 10, source, 0));
    ASSERT_TRUE(d.Wire(input, 10, target, 0));
    ASSERT_TRUE(d.Wire(source, 10, target, 1));
    if (target.m_nPinKind[10] != 0) {
        // A bit output drives an output Q, an analog one an analog output.
        CBlockObj& sink = d.Add(CViewEditOps::SourceKind(target.m_nType) == 1 ? 609 : 605, {900, 200});
        ASSERT_TRUE(d.Wire(target, 10, sink, 0));
    }
}

int CountOfType(const CDorvaDoc& doc, int nType) {
    return int(std::count_if(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                             [nType](const auto& p) { return p->m_nType == nType; }));
}

TEST(RebuiltPairs, AnInputOfItsOwnKindIsFedThroughThePair) {
    RegisterEverything();
    const PairCase kCases[] = {
        {"2's n power into a PWM", kNewerSeries, 869, 819},
        {"RAND into a segment display", kNewerSeries, 846, 853},
        {"a math block into a quadratic equation", kNewerSeries, 862, 879},
        {"2's n power into a WiFi analog write", kWifiSeries, 869, 827},
    };
    for (const PairCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Drawing d(c.wSeries);
        DrawFarSource(d, c);
        if (testing::Test::HasFatalFailure()) return;
        const DownloadImage sent = Compile(d.doc);
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();

        drawn::Upload up(sent);
        EXPECT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
        // The layout did cut the line: the test is about the pair.
        EXPECT_GE(CountOfType(up.target.doc, kTypeConnectorMale), 1);
        EXPECT_TRUE(drawn::PairsWhole(up.target.doc));
        EXPECT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));

        EXPECT_TRUE(drawn::SeparateEveryLine(d, sent));
        EXPECT_TRUE(drawn::SeparateEveryLine(up.target, sent));
    }
}

// A separation that left its Male without a line: the rebuild does not
// call the outcome complete, and names the input left open.
class HalfWiringView : public CViewImageReader {
public:
    explicit HalfWiringView(CViewEditOps& ops) : CViewImageReader(ops), m_doc(ops.Doc()) {}
    int SeparateCrossingLines() override {
        const int nResult = CViewImageReader::SeparateCrossingLines();
        for (const auto& p : m_doc.m_listObjects)
            if (p->m_nType == kTypeConnectorMale) {
                m_doc.RemoveLine(m_doc.FindLineIntoConnector(p.get()));
                p->m_nSource[0] = SLOT_OPEN;
                break;
            }
        return nResult;
    }

private:
    CDorvaDoc& m_doc;
};

TEST(RebuiltPairs, AHalfWiredPairLeavesTheRebuildIncomplete) {
    RegisterEverything();
    Drawing d(kNewerSeries);
    DrawFarSource(d, {"2's n power into a PWM", kNewerSeries, 869, 819});
    const DownloadImage sent = Compile(d.doc);
    ASSERT_TRUE(sent.IsBuilt());
    rebuild::UploadTarget target;
    auto pUpload = rebuild::UploadOf(sent);
    pUpload->m_pDoc = &target.doc;
    HalfWiringView view(target.ops);
    BuildOperandMaps();
    pUpload->ReadSettingsRegions(view);
    const ImageRebuildOutcome outcome = pUpload->RebuildDocument(view);

    EXPECT_FALSE(outcome.IsComplete());
    ASSERT_EQ(outcome.refused.size(), 1u);
    // The PWM (the fifth block) reads its input 2 from 2's n power (the fourth).
    EXPECT_EQ(outcome.refused.front().nSink, 9004);
    EXPECT_EQ(outcome.refused.front().nSlot, 1);
    EXPECT_EQ(outcome.refused.front().nSource, 9003);
    // The block is named as its diagram labels it.
    EXPECT_EQ(outcome.Describe(target.doc).toStdString(),
              "1 connection(s) could not be drawn, the first into input 2 of B4.");
}

// NOR Mask and fixed-point arithmetic feeding each other: the editor takes
// the line from the fixed-point block first and closes the loop from the
// mask's output, which the feedback rule allows.
TEST(RebuiltPairs, TwoBlocksInALoopDrawnInTheEditorRebuildCompletely) {
    RegisterEverything();
    Drawing d(kNewerSeries);
    CBlockObj& mask = d.Add(842, {300, 100});
    CBlockObj& fixed = d.Add(871, {500, 100});
    ASSERT_TRUE(d.Wire(fixed, 10, mask, 0));
    ASSERT_TRUE(d.Wire(mask, 10, fixed, 0));
    const DownloadImage sent = Compile(d.doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();

    drawn::Upload up(sent);
    EXPECT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
    EXPECT_EQ(up.target.doc.m_listLines.size(), 2u);
    EXPECT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));

    EXPECT_TRUE(drawn::SeparateEveryLine(d, sent));
    EXPECT_TRUE(drawn::SeparateEveryLine(up.target, sent));
}

}  // namespace
