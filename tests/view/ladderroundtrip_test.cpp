// Random ladders converted to function block diagrams: the converted diagram,
// run by the simulation's scan, gives every coil the state that the power
// flowing from the rail through the ladder's contacts gives it, network by
// network, for many input vectors; every function block input reads what its
// rung or its analog contact gives it; every input that has a source has its
// line, through its connector pair where there is one.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <random>
#include <string>

#include "connecttestsupport.h"
#include "convertedladder.h"
#include "laddertestsupport.h"
#include "netreadability.h"
#include "randomladder.h"
#include "view/ladconverter.h"

namespace {

TEST(LadderRoundTrip, ConvertedDiagramComputesWhatThePowerFlowGives) {
    constexpr uint32_t kLadders = 200;
    constexpr int kVectors = 16;
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        RandomLadder random(nSeed);
        SCOPED_TRACE("seed " + std::to_string(nSeed) + ", ladder:\n" + random.Describe());
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        QString strError;
        const bool bConverted = ConvertLadToFbd(fbd.ops, ladder.doc, &strError);
        ASSERT_TRUE(bConverted) << strError.toStdString();
        const std::string strOpen = OpenInput(fbd.doc);
        ASSERT_EQ(strOpen, "");
        ConvertedRun run(fbd);
        std::mt19937 vectors(nSeed);
        for (int v = 0; v < kVectors; ++v) {
            const unsigned nInputs = v < 2 ? (v ? 0xFFu : 0u) : unsigned(vectors()) & 0xFFu;
            const PowerFlow expected(random.Elements(), nInputs);
            run.Run(nInputs);
            ASSERT_EQ(Difference(fbd.doc, expected), "") << "inputs " << nInputs;
        }
    }
}

// Rungs that share their inputs, as most ladders do: sixteen contacts each
// read by the contacts of a dozen rungs. Converted, every input stands left
// of all the gates it feeds and every gap has room for the nets that run
// down it, so each line finds its own route: no pair is cut, and the nets
// read apart.
TEST(LadderRoundTrip, InputsSharedByManyRungsReadWithoutPairs) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, 48);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    int nConnectors = 0;
    for (const auto& p : fbd.doc.m_listObjects) nConnectors += p->m_nType == 900 || p->m_nType == 901;
    EXPECT_EQ(nConnectors, 0);
    for (const auto& pLine : fbd.doc.m_listLines) {
        const QPoint ptOutput = pLine->m_nSrcPin >= kFirstOutputSlot ? pLine->m_ptStart : pLine->m_ptEnd;
        const QPoint ptInput = pLine->m_nSrcPin >= kFirstOutputSlot ? pLine->m_ptEnd : pLine->m_ptStart;
        EXPECT_LT(ptOutput.x(), ptInput.x()) << netcheck::Named(*pLine);
    }
    const netcheck::Faults faults = netcheck::FindFaults(fbd.doc);
    EXPECT_TRUE(faults.None()) << faults.First();
}

// The converted diagrams saved, against the SHA-256 of what the conversion
// gave when these ladders were first recorded: blocks, places, lines and
// connector spots stay byte for byte as they were.
TEST(LadderRoundTrip, ConvertedBytesStayAsRecorded) {
    constexpr uint32_t kLadders = 80;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        RandomLadder random(nSeed);
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << "seed " << nSeed;
        digest.addData(fbd.doc.StoreFileBytes());
    }
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "f53809b36cd10fbbec8f1a4d279972140828a40b24098a2f1a8eada939625d72");
}

}  // namespace

namespace {

// An analog value carried into the analog input of a block whose input
// kinds depend on the pin, from an analog output element that an analog
// contact reads: output elements stand in the first column, one row each,
// so the converted line runs through the analog flag between and is cut
// into a connector pair, whose Male takes the line as the input beyond it
// requires.
TEST(LadderRoundTrip, AnalogInputBeyondACutLineIsWired) {
    struct Case {
        int nType, nPin;
    } const kCases[] = {{806, 1}, {818, 2}, {819, 1}, {821, 2}, {822, 2}, {827, 1}, {853, 1}, {879, 1}};
    for (const Case& c : kCases) {
        LadderBuilder ladder;
        ladder.doc.m_hardware.wHardwareType = 0x5288;
        ladder.Element(702, 18000, 4000, QPoint(80, 40));
        ladder.Element(705, 22000, 4230, QPoint(170, 40));
        ladder.Element(702, 18001, 4001, QPoint(80, 120));
        ladder.Element(705, 22001, 4288, QPoint(170, 120));
        ladder.Element(702, 18002, 22000, QPoint(80, 200));
        ladder.Element(c.nType, 9000, 1, QPoint(170, 200));
        ladder.Line(kRail, 18000), ladder.Line(18000, 22000);
        ladder.Line(kRail, 18001), ladder.Line(18001, 22001);
        ladder.Line(kRail, 18002), ladder.Line(18002, 9000, c.nPin);
        ConnectFixture fbd;
        QString strError;
        if (!ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) {
            ADD_FAILURE() << c.nType << ": " << strError.toStdString();
            continue;
        }
        EXPECT_EQ(OpenInput(fbd.doc), "") << c.nType;
        const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
        ASSERT_TRUE(pBlock);
        const CBlockObj* pSource = fbd.doc.FindObjectByNumber(pBlock->m_nSource[c.nPin]);
        ASSERT_TRUE(pSource);
        EXPECT_TRUE(pSource->IsKindOfClass("CBlockFemale")) << c.nType << ": the line is cut";
        const CBlockObj* pDriver = DrivingBlock(fbd.doc, *pBlock, c.nPin);
        ASSERT_TRUE(pDriver) << c.nType;
        EXPECT_EQ(pDriver->m_nNumber, 4230) << c.nType;
    }
}

// A damaged ladder (a contact into an analog input, which connecting
// refuses) whose converted line crosses the flag M2 below M1: no pair can
// carry that line, so the separation leaves it whole instead of leaving the
// input open behind a half-wired pair.
TEST(LadderRoundTrip, ALineNoPairCanCarryStaysWhole) {
    LadderBuilder ladder;
    ladder.Element(703, 21000, 1316, QPoint(80, 40));
    ladder.Element(703, 21001, 1317, QPoint(80, 120));
    ladder.Element(700, 12000, 21000, QPoint(80, 200));
    ladder.Element(805, 9000, 1, QPoint(170, 200));
    ladder.Line(kRail, 21000), ladder.Line(kRail, 21001);
    ladder.Line(kRail, 12000), ladder.Line(12000, 9000, 0);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
    ASSERT_TRUE(pBlock);
    EXPECT_EQ(pBlock->m_nSource[0], 1316) << "the line from the flag M1 is kept whole";
}

}  // namespace

namespace {

// Two branches from one contact meeting at two coils, the lines into one of
// them cut into connector pairs: the ladder's loop search takes rejoining a
// pair for a loop, and the pair is joined as the ladder wires it, not left
// half-wired.
TEST(LadderRoundTrip, BranchesMeetingThroughPairsAreJoined) {
    LadderBuilder ladder;
    ladder.Element(700, 12000, 100, QPoint(80, 40));
    ladder.Element(700, 12001, 101, QPoint(170, 40));
    ladder.Element(701, 15000, 102, QPoint(170, 120));
    ladder.Element(703, 21000, 600, QPoint(350, 40));
    ladder.Element(kTypeConnectorMale, 5000, 0, QPoint(260, 40));
    ladder.Element(kTypeConnectorFemale, 7000, 0, QPoint(260, 120));
    ladder.Element(kTypeConnectorMale, 5001, 0, QPoint(260, 200));
    ladder.Element(kTypeConnectorFemale, 7001, 0, QPoint(260, 280));
    ladder.Element(703, 21001, 601, QPoint(350, 120));
    ladder.Line(kRail, 12000), ladder.Line(12000, 12001), ladder.Line(12000, 15000);
    ladder.Line(12001, 21001), ladder.Line(15000, 21001);
    ladder.Line(12001, 5000), ladder.Wire(21000, 0, 7000, kFirstOutputSlot);
    ladder.Line(15000, 5001), ladder.Wire(21000, 0, 7001, kFirstOutputSlot);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    ConvertedRun run(fbd);
    for (unsigned nInputs = 0; nInputs < 8; ++nInputs) {
        run.Run(nInputs);
        const int nExpected = (nInputs & 1) && ((nInputs >> 1 & 1) || !(nInputs >> 2 & 1));
        EXPECT_EQ(fbd.doc.FindObjectByNumber(600)->OutputValue(), nExpected) << "inputs " << nInputs;
        EXPECT_EQ(fbd.doc.FindObjectByNumber(601)->OutputValue(), nExpected) << "inputs " << nInputs;
    }
}

}  // namespace

namespace {

// A contact wired to two inputs of a block, one of them fed by another
// contact too: both inputs lie on one node, and each reads either contact.
TEST(LadderRoundTrip, TwoInputsOnOneNodeReadEveryContactOnIt) {
    LadderBuilder ladder;
    ladder.Element(700, 12000, 100, QPoint(80, 40));
    ladder.Element(700, 12001, 101, QPoint(80, 120));
    ladder.Element(800, 9000, 1, QPoint(260, 40));
    ladder.Line(kRail, 12000), ladder.Line(kRail, 12001);
    ladder.Line(12000, 9000, 0), ladder.Line(12001, 9000, 0), ladder.Line(12000, 9000, 2);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    ConvertedRun run(fbd);
    for (unsigned nInputs = 0; nInputs < 4; ++nInputs) {
        run.Run(nInputs);
        const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
        ASSERT_TRUE(pBlock);
        for (int nPin : {0, 2}) {
            const CBlockObj* pSource = DrivingBlock(fbd.doc, *pBlock, nPin);
            ASSERT_TRUE(pSource) << nPin;
            EXPECT_EQ(pSource->OutputValue() ^ pBlock->m_bInvert[nPin], nInputs != 0 ? 1 : 0)
                << "input " << nPin << ", inputs " << nInputs;
        }
    }
}

}  // namespace
