// The order and titles of the simulated display's pages and the page it
// brings forward as message texts turn on and off.
#include "messagetext/displaypages.h"

#include <gtest/gtest.h>

#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"

namespace {

class DisplayPagesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBlockLibrary(); }

    // A message text with the priority, En input and output as given.
    CBlockMSGTEXT& AddText(int nPriority, int nEn = 0, int nOut = 0) {
        auto* p = static_cast<CBlockMSGTEXT*>(doc.AddObject(CreateBlockByType(810, nullptr)));
        p->m_nPar16 = nPriority;
        p->m_nValue[0] = nEn;
        p->m_nValue[kFirstOutputSlot] = nOut;
        return *p;
    }

    std::vector<int> Pages() const {
        std::vector<int> pages;
        for (CBlockMSGTEXT* p : DisplayPages::SortedTexts(doc)) pages.push_back(p->m_nNumber);
        return pages;
    }

    std::vector<int> Priorities() const {
        std::vector<int> out;
        for (CBlockMSGTEXT* p : DisplayPages::SortedTexts(doc)) out.push_back(p->m_nPar16);
        return out;
    }

    CDorvaDoc doc;
};

TEST_F(DisplayPagesTest, PagesFollowThePrioritiesWhateverTheDocumentOrder) {
    AddText(2);
    AddText(0);
    AddText(1);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 2}));
}

TEST_F(DisplayPagesTest, EqualPrioritiesKeepTheirDocumentOrder) {
    const int a = AddText(3).m_nNumber;
    AddText(1);
    const int b = AddText(3).m_nNumber;
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1], a);
    EXPECT_EQ(pages[2], b);
}

TEST_F(DisplayPagesTest, UnassignedPriorityComesFirst) {
    AddText(4);
    AddText(-1);
    EXPECT_EQ(Priorities(), (std::vector<int>{-1, 4}));
}

TEST_F(DisplayPagesTest, TitlesAreThePriorities) {
    struct Case {
        int nPriority;
        const char* pszTitle;
    };
    for (const Case& c : {Case{0, "0"}, Case{15, "15"}, Case{30, "30"}, Case{-1, "-1"}, Case{31, "31"}})
        EXPECT_EQ(DisplayPages::Title(c.nPriority), QString::fromLatin1(c.pszTitle)) << c.nPriority;
}

TEST_F(DisplayPagesTest, FirstShownPageIsTheLastWithEnOn) {
    AddText(0, 1);
    AddText(1, 0);
    AddText(2, 1);
    AddText(3, 0);
    EXPECT_EQ(DisplayPages::FirstShownPage(doc, Pages()), 2);
}

TEST_F(DisplayPagesTest, FirstShownPageIsPageZeroWhenNoneIsOn) {
    AddText(0);
    AddText(1);
    EXPECT_EQ(DisplayPages::FirstShownPage(doc, Pages()), 0);
}

// Pages 0..3 hold priorities 3, 5, 7, 9 in that order.
struct ChangeCase {
    const char* pszName;
    std::array<int, 4> nOutputs;  // output of the page's text
    std::array<int, 4> nAcks;     // acknowledgement pending
    int nActive;                  // page shown before
    int nMode;
    int nChangedPage;
    int nExpected;
};

class PageAfterChangeTest : public DisplayPagesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PageAfterChangeTest, ShowsTheExpectedPage) {
    const ChangeCase& c = GetParam();
    std::vector<CBlockMSGTEXT*> texts;
    for (int i = 0; i < 4; ++i) {
        CBlockMSGTEXT& t = AddText(3 + 2 * i, c.nOutputs[size_t(i)], c.nOutputs[size_t(i)]);
        t.m_bAckPending = c.nAcks[size_t(i)];
        texts.push_back(&t);
    }
    const auto pages = Pages();
    EXPECT_EQ(DisplayPages::PageAfterChange(doc, pages, c.nActive, c.nMode, pages[size_t(c.nChangedPage)]),
              c.nExpected);
}

INSTANTIATE_TEST_SUITE_P(Table, PageAfterChangeTest,
                         ::testing::Values(
                             // Priority 5 shown; 3 turning on does not take the display, 9 does.
                             ChangeCase{"LowerTurnsOn", {1, 1, 0, 0}, {0, 0, 0, 0}, 1, 1, 0, 1},
                             ChangeCase{"HigherTurnsOn", {0, 1, 0, 1}, {0, 0, 0, 0}, 1, 1, 3, 3},
                             // The shown text turns off with another still on: the highest active one.
                             ChangeCase{"ShownTurnsOffOthersOn", {1, 0, 1, 0}, {0, 0, 0, 0}, 3, 2, 3, 2},
                             // It turns off while waiting for acknowledgement: it stays.
                             ChangeCase{"ShownTurnsOffAckPending", {1, 0, 0, 0}, {0, 0, 0, 1}, 3, 2, 3, 3},
                             // Another page's text turns off: the shown page stays.
                             ChangeCase{"OtherTurnsOff", {0, 1, 0, 1}, {0, 0, 0, 0}, 3, 2, 0, 3},
                             // None active any more: page 0.
                             ChangeCase{"NoneActive", {0, 0, 0, 0}, {0, 0, 0, 0}, 2, 2, 2, 0}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(DisplayPagesTest, EqualPrioritiesShowTheLaterPage) {
    AddText(4, 1, 1);
    const int nLater = AddText(4, 1, 1).m_nNumber;
    EXPECT_EQ(DisplayPages::PageAfterChange(doc, Pages(), 0, 1, nLater), 1);
}

TEST_F(DisplayPagesTest, NegativePriorityNeverBecomesTheTopPage) {
    AddText(-1, 1, 1);
    const int n = AddText(-1, 1, 1).m_nNumber;
    // The priority -1 never equals the greatest found (0 from the start): the page stays.
    EXPECT_EQ(DisplayPages::PageAfterChange(doc, Pages(), 0, 1, n), 0);
}

}  // namespace
