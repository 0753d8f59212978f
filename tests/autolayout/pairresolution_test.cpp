// A connector pair is whole when both halves are wired: its Male fed by a
// driver, or by the Female of a pair that carries one, and its Female
// feeding an input.
#include "autolayout/pairresolution.h"

#include "model/pairfixture.h"

namespace {

class PairResolutionTest : public PairFixture {
protected:
    // A line from the output of a into a connector, the connector its second end.
    void Into(CBlockObj& a, CBlockObj& connector) {
        fixtures::AddLine(doc, &a, kFirstOutputSlot, &connector, 0, {QPoint(), QPoint()});
    }
    // The line from a Female to input 0 of a block, stored with the input as its first end.
    void Feeds(CBlockObj& female, CBlockObj& reader) {
        fixtures::AddLine(doc, &reader, 0, &female, kFirstOutputSlot, {QPoint(), QPoint()});
        reader.m_nSource[0] = female.m_nNumber;
    }
};

TEST_F(PairResolutionTest, AMaleFedByAFemaleThatCarriesADriverIsWhole) {
    CBlockObj& driver = Gate(9000);
    CBlockObj& m1 = Male(1);
    CBlockObj& f1 = Female(1);
    CBlockObj& m2 = Male(2);
    CBlockObj& f2 = Female(2);
    Into(driver, m1);
    Feeds(f1, Gate(9001));
    Into(f1, m2);
    Feeds(f2, Gate(9002));
    EXPECT_TRUE(IsPairWhole(doc, m1));
    EXPECT_TRUE(IsPairWhole(doc, m2));
    EXPECT_TRUE(IsPairWhole(doc, f2));
}

TEST_F(PairResolutionTest, AMaleFedByAFemaleThatCarriesNothingIsNotWhole) {
    // The first pair's Male has no line: the chain carries nothing.
    Male(1);
    CBlockObj& f1 = Female(1);
    CBlockObj& m2 = Male(2);
    CBlockObj& f2 = Female(2);
    Into(f1, m2);
    Feeds(f2, Gate(9002));
    EXPECT_FALSE(IsPairWhole(doc, m2));
}

}  // namespace
