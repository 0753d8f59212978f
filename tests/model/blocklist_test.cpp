// The object list's index by block number answers as a walk of the list
// from head to tail would, through every kind of change of the list and of
// the numbers in it.
#include "model/blocklist.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kNumbers = 24;  // numbers 0..23 in use, so that many are shared

CBlockObj* FirstByWalk(const CBlockList& list, int nNumber) {
    for (const auto& p : list)
        if (p->m_nNumber == nNumber) return p.get();
    return nullptr;
}

testing::AssertionResult AnswersAsTheWalk(const CBlockList& list) {
    for (int n = -1; n <= kNumbers; ++n)
        if (list.FindByNumber(n) != FirstByWalk(list, n))
            return testing::AssertionFailure() << "number " << n << " in a list of " << list.size();
    return testing::AssertionSuccess();
}

std::unique_ptr<CBlockObj> Block(int nNumber) {
    auto p = std::make_unique<CBlockObj>(811, 4);
    p->m_nNumber = nNumber;
    return p;
}

TEST(BlockList, LookupIsTheFirstObjectOfTheNumberInListOrder) {
    CBlockList list;
    EXPECT_EQ(list.FindByNumber(9000), nullptr);
    list.push_back(Block(9000));
    list.push_back(Block(9001));
    list.push_back(Block(9000));
    EXPECT_EQ(list.FindByNumber(9000), list[0].get());
    list.insert(list.begin(), Block(9000));
    EXPECT_EQ(list.FindByNumber(9000), list[0].get());
    list.erase(list.begin());
    list.erase(list.begin());
    EXPECT_EQ(list.FindByNumber(9000), list[1].get());
    EXPECT_EQ(list.FindByNumber(9001), list[0].get());
    EXPECT_EQ(list.FindByNumber(9002), nullptr);

    // Numbers written directly, with and without telling the list.
    list[0]->m_nNumber = 9002;
    EXPECT_EQ(list.FindByNumber(9002), list[0].get());
    EXPECT_EQ(list.FindByNumber(9001), nullptr);
    list[1]->m_nNumber = 9001;
    list.Reindex();
    EXPECT_EQ(list.FindByNumber(9001), list[1].get());
    EXPECT_EQ(list.FindByNumber(9000), nullptr);
}

// Random changes of every kind, each followed by a lookup of every number.
TEST(BlockList, EveryChangeKeepsTheAnswersOfAWalk) {
    std::mt19937 random(1234);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    CBlockList list;
    CBlockList other;
    for (int step = 0; step < 4000; ++step) {
        const int nSize = int(list.size());
        switch (pick(13)) {
            case 0:
            case 1:
            case 2:
                list.push_back(Block(pick(kNumbers)));
                break;
            case 3:
                list.insert(list.begin() + pick(nSize + 1), Block(pick(kNumbers)));
                break;
            case 4:
                if (nSize) list.erase(list.begin() + pick(nSize));
                break;
            case 5:
                if (nSize) list.pop_back();
                break;
            case 6: {
                const int n = pick(kNumbers);
                list.EraseIf([n](const auto& p) { return p->m_nNumber == n; });
                break;
            }
            case 7: {
                // A number that no object has, written without a word to the list.
                const int n = pick(kNumbers);
                if (nSize && !FirstByWalk(list, n)) list[size_t(pick(nSize))]->m_nNumber = n;
                break;
            }
            case 8:
                if (nSize) list[size_t(pick(nSize))]->m_nNumber = pick(kNumbers);
                list.Reindex();
                break;
            case 9:
                list.Truncate(size_t(pick(nSize + 1)));
                break;
            case 10: {
                auto objects = list.TakeAll();
                EXPECT_TRUE(list.empty());
                std::shuffle(objects.begin(), objects.end(), random);
                list.Assign(std::move(objects));
                break;
            }
            case 11:
                swap(list, other);
                break;
            default:
                if (pick(20) == 0) list.clear();
                break;
        }
        ASSERT_TRUE(AnswersAsTheWalk(list)) << "step " << step;
        ASSERT_TRUE(AnswersAsTheWalk(other)) << "step " << step;
    }
}

}  // namespace
