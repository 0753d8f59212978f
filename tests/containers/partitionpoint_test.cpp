// The halving without branches finds the place the standard search finds,
// in sorted runs of every length from none up, with repeated values, for
// places before, among and after them.
#include "containers/partitionpoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(PartitionPoint, FindsThePlaceTheStandardSearchFinds) {
    std::mt19937 rng(7);
    for (size_t n = 0; n <= 70; ++n) {
        for (int nRun = 0; nRun < 20; ++nRun) {
            std::vector<int> values(n);
            // Few values: long stretches of equal ones.
            for (int& v : values) v = int(rng() % (n / 3 + 2));
            std::sort(values.begin(), values.end());
            for (int nAt = -1; nAt <= int(n / 3) + 2; ++nAt) {
                const auto below = [nAt](int v) { return v < nAt; };
                const auto atOrBelow = [nAt](int v) { return v <= nAt; };
                ASSERT_EQ(PartitionPoint(values.data(), n, below),
                          size_t(std::partition_point(values.begin(), values.end(), below) - values.begin()))
                    << n << " values, below " << nAt;
                ASSERT_EQ(
                    PartitionPoint(values.data(), n, atOrBelow),
                    size_t(std::partition_point(values.begin(), values.end(), atOrBelow) - values.begin()))
                    << n << " values, at or below " << nAt;
            }
        }
    }
}
