// Large ladders converted where the screen is small: the page grid of a
// converted diagram follows the screen's size, and a ladder the device holds
// converts and compiles on every screen from 800 x 600 up.
#include <gtest/gtest.h>

#include <string>

#include "ladderscreens.h"
#include "laddertestsupport.h"
#include "model/pagerefusals.h"
#include "randomladder.h"
#include "viewtestsupport.h"

namespace {

// Random ladders of 60 to 200 networks, their inputs feeding many rungs,
// with function blocks, analog contacts and connector pairs, each within
// what the device holds: on both screens none is refused for its pages, and
// each converts into a diagram that compiles into the download's image.
TEST(LadderPages, LargeLaddersConvertOnSmallScreensAndCompile) {
    TestApplication();
    LadderMix mix;
    mix.nFewestNetworks = 60;
    mix.nMostNetworks = 200;
    int nRefusedForPages = 0, nRefusedOtherwise = 0, nNotCompiled = 0;
    for (const uint32_t nSeed : {2u, 4u}) {
        RandomLadder random(nSeed, mix);
        LadderBuilder ladder;
        random.Build(ladder);
        for (const Screen& screen : kScreens) {
            const Outcome outcome = ConvertAndCompile(ladder.doc, screen.page);
            const std::string strWhat = "seed " + std::to_string(nSeed) + ", " +
                                        std::to_string(ladder.doc.m_listObjects.size()) + " elements, " +
                                        screen.pszName + ": " + outcome.strError.toStdString();
            if (!outcome.bConverted) {
                ++(outcome.strError == ConversionTooManyPagesText() ? nRefusedForPages : nRefusedOtherwise);
                ADD_FAILURE() << "refused: " << strWhat;
            } else if (!outcome.bCompiled) {
                ++nNotCompiled;
                ADD_FAILURE() << "converted, not compiled: " << strWhat;
            }
        }
    }
    EXPECT_EQ(nRefusedForPages, 0);
    EXPECT_EQ(nRefusedOtherwise, 0);
    EXPECT_EQ(nNotCompiled, 0);
}

// Large ladders as the download sends them: every contact leads on to a
// coil and a make contact fed by the rail reads each function block that
// has an output into a coil. Each converts with every input wired, its
// pairs whole, and compiles.
TEST(LadderPages, LargeLaddersReadingEveryBlockConvertAndCompile) {
    TestApplication();
    LadderMix mix;
    mix.bEveryContactLeadsOn = true;
    mix.nMostContacts = 12;
    int nFailed = 0;
    for (const auto& [nSeed, nNetworks] : {std::pair{1u, 150}, {4u, 60}}) {
        mix.nFewestNetworks = mix.nMostNetworks = nNetworks;
        RandomLadder random(nSeed, mix);
        LadderBuilder ladder;
        random.Build(ladder);
        const Outcome outcome = ConvertAndCompile(ladder.doc, kScreens[1].page);
        if (outcome.bConverted && outcome.bCompiled) continue;
        ++nFailed;
        ADD_FAILURE() << "seed " << nSeed << ", " << nNetworks << " networks, "
                      << ladder.doc.m_listObjects.size()
                      << " elements: " << (outcome.bConverted ? "not compiled: " : "refused: ")
                      << outcome.strError.toStdString();
    }
    EXPECT_EQ(nFailed, 0);
}

// A ladder whose conversion takes more function blocks than the device
// holds: 512 rungs that each become an OR and an AND take all 1,024, and
// one rung more takes two beyond them. The conversion refuses it with the
// device's block limit, as a paste beyond it is refused; a diagram of that
// many blocks is refused by the download for the device's resources,
// before an operand names a block it cannot reach.
TEST(LadderPages, ALadderBeyondTheDevicesBlocksIsRefusedWithTheirLimit) {
    TestApplication();
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, 512);
    {
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
        EXPECT_EQ(fbd.doc.CountFunctionBlocks(), 1024);
        EXPECT_TRUE(BuildDownloadImage(fbd.doc).IsBuilt());
    }
    // One rung more, on output Q1.
    ladder.Element(700, 14000, 100, QPoint(80, 30000)), ladder.Element(700, 14001, 101, QPoint(80, 30025));
    ladder.Element(700, 14002, 102, QPoint(160, 30000)), ladder.Element(703, 21600, 600, QPoint(240, 30000));
    ladder.Line(kRail, 14000), ladder.Line(kRail, 14001);
    ladder.Line(14000, 14002), ladder.Line(14001, 14002), ladder.Line(14002, 21600);
    ladder.doc.m_listPowerRail.front()->m_nHeight = 30100;
    const QByteArray ladderBefore = ladder.doc.StoreFileBytes();
    ConnectFixture fbd;
    QString strError;
    EXPECT_FALSE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError));
    EXPECT_EQ(strError.toStdString(), "your program has taken 1024 blocks,can't  add new block");
    EXPECT_EQ(ladder.doc.StoreFileBytes(), ladderBefore);

    // The same many blocks in a diagram of their own: 1,026 NOT gates in a chain.
    ConnectFixture many;
    CBlockObj* pLast = nullptr;
    for (int i = 0; i < 1026; ++i) {
        CBlockObj* pNot = many.Place(307, QPoint(20 + 40 * (i % 20), 20 + 50 * (i / 20)));
        if (pLast)
            pNot->m_nSource[0] = pLast->m_nNumber, pLast->m_nSource[kFirstOutputSlot] = pNot->m_nNumber;
        pLast = pNot;
    }
    CBlockObj* pOut = many.Place(605, QPoint(900, 20));
    pOut->m_nSource[0] = pLast->m_nNumber, pLast->m_nSource[kFirstOutputSlot] = pOut->m_nNumber;
    ASSERT_EQ(many.doc.CountFunctionBlocks(), 1026);
    EXPECT_EQ(BuildDownloadImage(many.doc).strError.toStdString(),
              InsufficientResourcesMessage().toStdString());
}

}  // namespace
