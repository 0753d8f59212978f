// A dense ladder converted on the smallest screen: the layout gives up its
// room for trunks and then the rows of its shared sources before it would
// refuse the diagram for its pages.
#include <gtest/gtest.h>

#include "ladderscreens.h"
#include "laddertestsupport.h"
#include "randomladder.h"
#include "viewtestsupport.h"

namespace {

// A dense ladder on the smallest screen: 200 networks of up to 16 contacts
// (2,491 elements) need more than 100 pages of 800 x 600 even with no room
// for trunks between the columns; with the sources that feed several
// inputs in their first consumer's row the diagram fits, and compiles.
TEST(LadderPages, ADenseLadderFitsTheSmallestScreen) {
    TestApplication();
    LadderMix mix;
    mix.nFewestNetworks = mix.nMostNetworks = 200;
    mix.nMostContacts = 16;
    RandomLadder random(1, mix);
    LadderBuilder ladder;
    random.Build(ladder);
    ASSERT_EQ(ladder.doc.m_listObjects.size(), 2491u);
    const Outcome outcome = ConvertAndCompile(ladder.doc, kScreens[0].page);
    EXPECT_TRUE(outcome.bConverted) << outcome.strError.toStdString();
    EXPECT_TRUE(outcome.bCompiled) << outcome.strError.toStdString();
}

}  // namespace
