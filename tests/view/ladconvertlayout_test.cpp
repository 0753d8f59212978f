// Converted ladders leave each block room for what it draws beside itself:
// no label, comment or parameter legend of a block lies over another block or
// its texts, and none passes an edge of the drawing area. The converted
// diagram still computes what the ladder computes, in simulation and as the
// device runs the image a download sends.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "convertedladder.h"
#include "drawnink.h"
#include "image/drawndiagram.h"
#include "image/drawnsimulation.h"
#include "image/integrationdiagrams.h"
#include "laddertestsupport.h"
#include "model/drawingparts.h"
#include "randomladder.h"
#include "textplaces.h"
#include "view/ladconverter.h"

namespace {

// A ladder of the elements, each on a place of its own, wired as they say.
void BuildLadder(const std::vector<LadderElement>& elements, LadderBuilder& ladder) {
    ladder.doc.m_hardware.wHardwareType = 0x5288;
    int k = 0;
    for (const LadderElement& e : elements) {
        ladder.Element(e.nType, e.nNumber, e.nOperand, QPoint(80 + 90 * (k % 8), 40 + 80 * (k / 8)));
        ++k;
    }
    for (const LadderElement& e : elements)
        for (const auto& [nPin, sources] : e.sources)
            for (const int nSource : sources) ladder.Line(nSource, e.nNumber, nPin);
}

// An up/down counter whose reset, count and direction inputs are wired from
// contacts on I1..I3, an encoder on I4, an amplifier on the analog input AI1
// and a comparator of AI2 and AI3, each analog value through an analog
// contact; coils on Q1 and Q2 from I1 and I2 in series and I4.
std::vector<LadderElement> CounterEncoderAnalogLadder() {
    std::vector<LadderElement> e;
    const auto contact = [&e](int nType, int nNumber, int nOperand, int nSource) {
        LadderElement c{nType, nNumber, nOperand, {{0, {nSource}}}, {}};
        e.push_back(c);
    };
    contact(700, 12000, 100, kRail);
    contact(700, 12001, 101, kRail);
    contact(700, 12002, 102, kRail);
    contact(700, 12003, 103, kRail);
    e.push_back({800, 9000, 0, {{0, {12000}}, {1, {12001}}, {2, {12002}}}, {}});
    e.push_back({848, 9001, 0, {{0, {12003}}}, {}});
    contact(702, 18000, 4000, kRail);
    contact(702, 18001, 4001, kRail);
    contact(702, 18002, 4002, kRail);
    e.push_back({805, 9002, 0, {{0, {18000}}}, {0}});
    e.push_back({803, 9003, 0, {{0, {18001}}, {1, {18002}}}, {0, 1}});
    contact(700, 12004, 101, 12000);
    e.push_back({703, 21000, 600, {{0, {12004}}}, {}});
    e.push_back({703, 21001, 601, {{0, {12003}}}, {}});
    return e;
}

TEST(LadConvertLayout, CounterEncoderAndAnalogBlocksKeepTheirTextsToThemselves) {
    const std::vector<LadderElement> elements = CounterEncoderAnalogLadder();
    LadderBuilder ladder;
    BuildLadder(elements, ladder);
    drawn::Drawing fbd(0x5288);
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    ASSERT_EQ(OpenInput(fbd.doc), "");
    const ViewContext view = fbd.editor.MakeContext();
    EXPECT_EQ(textplaces::TextOutOfPlace(fbd.doc, view), "");
    const InkOutside ink = PaintedInkOutside(fbd.doc, view);
    EXPECT_EQ(ink.nPixels, 0) << ink.where;
    EXPECT_TRUE(drawn::PairsWhole(fbd.doc));

    // The image a download sends, rebuilt as an upload rebuilds it, runs as
    // the converted diagram does, step by step.
    const DownloadImage sent = integration::Compile(fbd.doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
    drawn::Upload up(sent);
    ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
    const auto simulate = [](rebuild::UploadTarget& d) {
        drawnsim::Simulation sim(d);
        std::vector<drawnsim::DiagramState> states;
        for (unsigned nInputs = 0; nInputs < 32; ++nInputs) {
            for (int i = 0; i < 4; ++i)
                if (CBlockObj* p = d.doc.FindObjectByNumber(100 + i)) sim.Drive(*p, int(nInputs >> i) & 1);
            for (int i = 0; i < 3; ++i)
                if (CBlockObj* p = d.doc.FindObjectByNumber(4000 + i))
                    sim.Drive(*p, int((nInputs * 37 + 200 * unsigned(i)) % 1001));
            sim.Tick(1 + int(nInputs % 3));
            states.push_back(sim.State());
        }
        return states;
    };
    // Entering simulation puts the objects in scan order: the ladder's power
    // flow is compared first.
    {
        ConvertedRun run(fbd);
        for (unsigned nInputs = 0; nInputs < 16; ++nInputs) {
            run.Run(nInputs);
            EXPECT_EQ(Difference(fbd.doc, PowerFlow(elements, nInputs)), "") << "inputs " << nInputs;
        }
    }
    const std::vector<drawnsim::DiagramState> converted = simulate(fbd);
    EXPECT_TRUE(drawnsim::SameStates(converted, simulate(up.target)));
}

TEST(LadConvertLayout, RandomLaddersKeepEveryTextInsideAndToItsBlock) {
    constexpr uint32_t kLadders = 40;
    int nOutOfPlace = 0;
    std::string strFirst;
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        RandomLadder random(0x114C000u + nSeed, {kDrawingBlocks, kDrawingBlockChance});
        LadderBuilder ladder;
        random.Build(ladder);
        drawn::Drawing fbd(0x5288);
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError))
            << "seed " << nSeed << ": " << strError.toStdString();
        const ViewContext view = fbd.editor.MakeContext();
        std::string strWrong = textplaces::TextOutOfPlace(fbd.doc, view);
        if (strWrong.empty()) {
            const InkOutside ink = PaintedInkOutside(fbd.doc, view);
            if (ink.nPixels > 0)
                strWrong = std::to_string(ink.nPixels) + " pixels outside the area, " + ink.where;
        }
        if (strWrong.empty()) continue;
        if (nOutOfPlace++ == 0) strFirst = "seed " + std::to_string(nSeed) + ": " + strWrong;
    }
    EXPECT_EQ(nOutOfPlace, 0) << "of " << kLadders << " ladders; first, " << strFirst;
}

// Rungs of up/down counters, more than a hundred small pages hold in one
// column of pages: the converted diagram is folded into bands side by side,
// and every block keeps its texts to itself at the edges of its band too.
TEST(LadConvertLayout, AFoldedDiagramKeepsEveryTextToItsBlock) {
    std::vector<LadderElement> elements;
    constexpr int kRungs = 80;
    for (int r = 0; r < kRungs; ++r) {
        for (int i = 0; i < 3; ++i)
            elements.push_back({700, 12000 + 3 * r + i, 100 + 3 * r + i, {{0, {kRail}}}, {}});
        elements.push_back(
            {800, 9000 + r, 0, {{0, {12000 + 3 * r}}, {1, {12001 + 3 * r}}, {2, {12002 + 3 * r}}}, {}});
    }
    LadderBuilder ladder;
    BuildLadder(elements, ladder);
    drawn::Drawing fbd(0x5288, {1100, 120});
    fbd.doc.m_sizePage = QSize(1100, 120);
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    std::set<int> bands;  // the places across of the counters
    for (const auto& p : fbd.doc.m_listObjects)
        if (p->m_nType == 800) bands.insert(p->m_ptPos.x());
    ASSERT_GT(bands.size(), 1u) << "the diagram is folded";
    const ViewContext view = fbd.editor.MakeContext();
    EXPECT_EQ(textplaces::TextOutOfPlace(fbd.doc, view), "");
}

}  // namespace
