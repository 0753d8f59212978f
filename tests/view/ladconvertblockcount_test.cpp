// The function block count a conversion keeps answers as the walk of the
// document's list does, while blocks come, go and take other numbers.
#include "view/ladconvertblockcount.h"

#include <random>

#include "connecttestsupport.h"

namespace {

TEST(LadConvertBlockCount, CountsAsTheWalkOfTheList) {
    ConnectFixture f;
    std::mt19937 rng(3);
    // Numbers around both ends of the function block range, and elsewhere.
    const auto number = [&] {
        constexpr int kNumbers[] = {8998, 8999, 9000, 9001, 10998, 10999, 11000, 600, 12000};
        return kNumbers[rng() % std::size(kNumbers)];
    };
    const auto add = [&](CLadConvertBlockCount& count) {
        CBlockObj* p = f.Place(300, {100, 100});
        p->m_nNumber = number();
        count.Added(p->m_nNumber);
    };
    CLadConvertBlockCount count(f.doc);
    // Told before it first counts, or not: the same.
    for (int i = 0; i < 20; ++i) add(count);
    for (int nStep = 0; nStep < 400; ++nStep) {
        auto& list = f.doc.m_listObjects;
        const int nChange = int(rng() % 3);
        if (nChange == 0 || list.empty()) {
            add(count);
        } else if (nChange == 1) {
            const auto it = list.begin() + long(rng() % list.size());
            count.Erased((*it)->m_nNumber);
            list.erase(it);
        } else {
            CBlockObj& block = *list[rng() % list.size()];
            const int nNew = number();
            count.Renumbered(block.m_nNumber, nNew);
            block.m_nNumber = nNew;
        }
        ASSERT_EQ(count.Count(), f.doc.CountFunctionBlocks()) << nStep;
    }
    // Forgotten changes are counted again.
    f.Place(300, {100, 100})->m_nNumber = 9500;
    count.Forget();
    EXPECT_EQ(count.Count(), f.doc.CountFunctionBlocks());
}

}  // namespace
