// Converted ladders draw each line so that it reads where it ends: no line
// of one net stops on a horizontal or vertical where a line of another net
// goes on a few units further, and no line crosses the legend of a block it
// joins away from its pin, nor the texts of any other block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connecttestsupport.h"
#include "convertedladder.h"
#include "laddertestsupport.h"
#include "linesthroughconnectors.h"
#include "netcontinuation.h"
#include "netreadability.h"
#include "randomladder.h"
#include "textplaces.h"
#include "view/ladconverter.h"
#include "viewtestsupport.h"

namespace {

// Converts the random ladder of the seed, half of the seeds of the usual
// mix and half full of counters, timers, relays and analog blocks, which
// draw legends beside their pins.
void ConvertRandomLadder(uint32_t nSeed, ConnectFixture& fbd) {
    RandomLadder random(nSeed, nSeed % 2 ? LadderMix{} : LadderMix{kDrawingBlocks, kDrawingBlockChance});
    LadderBuilder ladder;
    random.Build(ladder);
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << "seed " << nSeed;
}

// Every line of random ladders, those of connector pairs too, tells which
// output feeds it: no two nets run along one line or end to end on one, no
// line passes through another net's junction dot, over the texts of a
// block it does not join or through a connector it does not end at.
TEST(ConvertedLinesApart, RandomLaddersKeepTwoNetsOffOneLine) {
    constexpr uint32_t kLadders = 60;
    netcontinuation::Tally tally;
    netcheck::Tally overTexts;
    throughcheck::Tally throughConnectors;
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        ConnectFixture fbd;
        ConvertRandomLadder(nSeed, fbd);
        if (HasFatalFailure()) return;
        tally.Add(nSeed, netcontinuation::FindFaults(fbd.doc));
        overTexts.Add(nSeed, netcheck::FindFaults(fbd.doc));
        throughConnectors.Add(nSeed, throughcheck::LinesThroughConnectors(fbd.doc));
    }
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(kLadders, "ladders");
    EXPECT_EQ(overTexts.Faulty(), 0) << overTexts.Summary(kLadders, "ladders");
    EXPECT_EQ(throughConnectors.Faulty(), 0) << throughConnectors.Summary(kLadders, "ladders");
}

// Large ladders whose inputs feed many rungs, converted on the pages of a
// large screen: the pairs pile up beside the inputs, and a source's line
// must not run on through its first Male into the next.
TEST(ConvertedLinesApart, LargeLaddersDrawNoLineThroughAConnector) {
    const std::pair<uint32_t, int> kLadders[] = {{11u, 60}, {12u, 100}};
    throughcheck::Tally tally;
    for (const auto& [nSeed, nNetworks] : kLadders) {
        LadderMix mix;
        mix.nFewestNetworks = mix.nMostNetworks = nNetworks;
        mix.nMostContacts = 12;
        mix.bEveryContactLeadsOn = true;
        RandomLadder random(nSeed, mix);
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        fbd.doc.m_sizePage = QSize(1600, 1000);
        fbd.doc.m_rcExtent = {0, 0, 1600, 1000};
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError))
            << "seed " << nSeed << ": " << strError.toStdString();
        tally.Add(nSeed, throughcheck::LinesThroughConnectors(fbd.doc));
    }
    EXPECT_EQ(tally.Faulty(), 0) << tally.Summary(int(std::size(kLadders)), "ladders on 1600 x 1000");
}

// Ladders whose Females find few spots: one, placed late in the pass,
// finds every spot that keeps its line off the texts taken and looks for
// its spot again once the pass has made its pairs, as a Male does; in two
// the Females of neighbouring pins stood out of the order of the pins and
// traded places find no routes: beside trunks that run two units from the
// pins, where no line out of a pin keeps farther from them, and where the
// Females look for spots of their own in the order instead; in one a
// Female's line finds every track between its pins a unit beside a trunk
// or another Female's line, and runs between the tracks. Every line then
// runs over no text and reads apart, the Females of each block stand in
// the order of the pins, and every label keeps off every block and text.
TEST(ConvertedLinesApart, FemalesWithFewSpotsKeepThePinOrder) {
    for (const uint32_t nSeed : {1462u, 710u, 2966u, 4554u}) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        ConnectFixture fbd;
        ConvertRandomLadder(nSeed, fbd);
        if (HasFatalFailure()) return;
        const netcheck::Faults faults = netcheck::FindFaults(fbd.doc);
        EXPECT_TRUE(faults.None()) << faults.First();
        const netcontinuation::Faults ends = netcontinuation::FindFaults(fbd.doc);
        EXPECT_TRUE(ends.None()) << ends.First();
        const std::vector<std::string> order = netcheck::FemalesOutOfPinOrder(fbd.doc);
        EXPECT_TRUE(order.empty()) << order.front();
        // The texts are judged by the ink the view draws.
        TestApplication();
        EXPECT_EQ(textplaces::TextOutOfPlace(fbd.doc, fbd.editor.MakeContext()), "");
    }
}

// An analog comparator fed by two analog contacts, one of them on the rail,
// in the network after a coil on a contact: its lines into Ax and Ay, each
// from its own analog input, read as two lines, also where the one into Ay
// turns onto the row of the input that feeds Ax.
TEST(ConvertedLinesApart, AnalogComparatorInputsReadApart) {
    struct Case {
        int nAxOperand, nAyOperand;  // of the analog contacts
    } const kCases[] = {{4000, 4001}, {4003, 4002}, {4001, 4000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "Ax from " << c.nAxOperand << ", Ay from " << c.nAyOperand);
        LadderBuilder ladder;
        ladder.doc.m_hardware.wHardwareType = 0x5288;
        const std::pair<int, int> kElements[] = {{700, 107},          {700, 106},          {703, 1316},
                                                 {702, c.nAxOperand}, {702, c.nAyOperand}, {803, 0}};
        const int kNumbers[] = {12000, 12001, 21000, 18000, 18001, 9000};
        for (int k = 0; k < 6; ++k)
            ladder.Element(kElements[k].first, kNumbers[k], kElements[k].second, QPoint(80 + 90 * k, 40));
        ladder.doc.m_listPowerRail.front()->m_nHeight = 160;
        ladder.Line(kRail, 12000), ladder.Line(kRail, 12001), ladder.Line(12000, 21000);
        ladder.Line(kRail, 18000), ladder.Line(18000, 9000, 0), ladder.Line(18001, 9000, 1);
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
        ASSERT_EQ(OpenInput(fbd.doc), "");
        const netcontinuation::Faults faults = netcontinuation::FindFaults(fbd.doc);
        EXPECT_TRUE(faults.None()) << faults.endToEnd.size() << " places end to end, "
                                   << faults.overOwnLegend.size()
                                   << " lines across their own block's legend; first: " << faults.First();
        const netcheck::Faults readability = netcheck::FindFaults(fbd.doc);
        EXPECT_TRUE(readability.None()) << readability.First();
    }
}

}  // namespace
