// A list whose first item lives in its own room holds what a vector holds,
// while it grows onto the heap, is cut short, and is moved where a vector
// of such lists moves them as it grows.
#include "containers/firstinplacelist.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Item {
    int n;
    const void* p;
};

void ExpectSame(const CFirstInPlaceList<Item>& list, const std::vector<int>& expected, size_t nCase) {
    ASSERT_EQ(list.size(), expected.size()) << nCase;
    ASSERT_EQ(list.empty(), expected.empty()) << nCase;
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list[i].n, expected[i]) << nCase << " at " << i;
    if (!expected.empty()) {
        ASSERT_EQ(list.front().n, expected.front()) << nCase;
        ASSERT_EQ(list.back().n, expected.back()) << nCase;
        ASSERT_EQ(list.end() - list.begin(), ptrdiff_t(expected.size())) << nCase;
    }
}

TEST(FirstInPlaceList, HoldsWhatAVectorHoldsWhileListsGrowShrinkAndMove) {
    std::mt19937 rng(5);
    std::vector<CFirstInPlaceList<Item>> lists;
    std::vector<std::vector<int>> expected;
    for (size_t nStep = 0; nStep < 20000; ++nStep) {
        const unsigned nWhat = rng() % 16;
        if (lists.empty() || nWhat == 0) {
            // A new list: the lists before it may move to a larger room.
            lists.emplace_back();
            expected.emplace_back();
            continue;
        }
        const size_t n = rng() % lists.size();
        if (nWhat < 12) {
            const int nItem = int(rng() % 1000);
            lists[n].push_back({nItem, &lists});
            expected[n].push_back(nItem);
        } else if (nWhat < 14) {
            const size_t nKept = expected[n].empty() ? 0 : rng() % (expected[n].size() + 1);
            lists[n].Truncate(nKept);
            expected[n].resize(nKept);
        } else {
            // Moved into another list, which takes its items; the one left is empty and usable.
            const size_t nTo = rng() % lists.size();
            if (nTo == n) continue;
            lists[nTo] = std::move(lists[n]);
            expected[nTo] = std::move(expected[n]);
            expected[n].clear();
        }
        ExpectSame(lists[n], expected[n], nStep);
    }
    for (size_t n = 0; n < lists.size(); ++n) ExpectSame(lists[n], expected[n], n);
}

}  // namespace
