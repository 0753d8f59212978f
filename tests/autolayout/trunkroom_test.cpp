// The room a laid-out diagram's column gaps take for the trunks of the nets
// that may run down them: one track for each net whose span there meets
// another's at a row, in whole pitches.
#include "autolayout/trunkroom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three nets, told apart by their sources.
const int kSources[3] = {};
enum { kNetA, kNetB, kNetC };

GridLink Link(int nNet, int nSourceColumn, int nSourceRow, int nConsumerColumn, int nConsumerRow) {
    return {&kSources[nNet], nSourceColumn, nSourceRow, nConsumerColumn, nConsumerRow};
}

TEST(TrunkRoom, EachGapTakesATrackForEveryNetThatMeetsAnotherThere) {
    // Tracks 40 apart in columns 75 wide: one track takes a pitch, two take two.
    struct Case {
        const char* pszWhat;
        std::vector<GridLink> links;
        std::vector<int> pitches;  // gaps 1 to 3 of four columns
    };
    const std::vector<Case> cases{
        {"a line straight across needs no trunk", {Link(kNetA, 3, 1, 1, 1)}, {0, 0, 0}},
        {"a line from column 4 down to column 1 may turn in any gap it passes",
         {Link(kNetA, 4, 1, 1, 3)},
         {1, 1, 1}},
        {"two nets whose rows overlap stand side by side",
         {Link(kNetA, 2, 1, 1, 4), Link(kNetB, 2, 2, 1, 3)},
         {2, 0, 0}},
        {"two nets one below the other share a track",
         {Link(kNetA, 2, 1, 1, 2), Link(kNetB, 2, 3, 1, 4)},
         {1, 0, 0}},
        {"the lines of one net share its trunk, however many",
         {Link(kNetA, 2, 1, 1, 2), Link(kNetA, 2, 1, 1, 5), Link(kNetA, 2, 1, 1, 9)},
         {1, 0, 0}},
        {"a net that reaches below another's end row meets it there",
         {Link(kNetA, 2, 1, 1, 3), Link(kNetB, 2, 3, 1, 5), Link(kNetC, 2, 6, 1, 7)},
         {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const std::vector<int> pitches = TrunkRoomPitches(c.links, 4, 40, 75);
        ASSERT_EQ(pitches.size(), 5u);
        EXPECT_EQ(std::vector<int>(pitches.begin() + 1, pitches.begin() + 4), c.pitches);
    }
}

}  // namespace
