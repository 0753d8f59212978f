#pragma once

#include <cstddef>

// The count of the items from first on, of n, for which pred holds, where
// it holds for a prefix of them: std::partition_point in effect, found by
// halving without branching on the items. An index asked thousands of
// times a pass finds its place in runs whose items order no branch
// predictor can learn; each halving here picks its half by a conditional
// move instead of a branch that fails one time in two.
template <class T, class Pred>
size_t PartitionPoint(const T* first, size_t n, Pred pred) {
    if (n == 0) return 0;
    const T* base = first;
    while (n > 1) {
        const size_t nHalf = n / 2;
        base = pred(base[nHalf]) ? base + nHalf : base;
        n -= nHalf;
    }
    return size_t(base - first) + (pred(*base) ? 1 : 0);
}
