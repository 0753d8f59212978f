// The map of the wiring pass's indexes answers as std::unordered_map does
// while entries come and go in random order and room is made ahead, with keys that crowd into runs
// of slots as heap addresses do.
#include "containers/pointermap.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "model/pinhash.h"

namespace {

// Every step on both maps, then every key of the pool asked of both.
template <class Key, class Value, class Plain, class MakeKey, class MakeValue>
void CompareRandomSteps(unsigned nSeed, size_t nPool, MakeKey makeKey, MakeValue makeValue) {
    std::mt19937 rng(nSeed);
    std::vector<Key> pool;
    for (size_t i = 0; i < nPool; ++i) pool.push_back(makeKey(i));
    CPointerMap<Key, Value> map;
    Plain plain;
    for (int nStep = 0; nStep < 20000; ++nStep) {
        const Key& key = pool[rng() % pool.size()];
        switch (rng() % 5) {
            case 0:
            case 1: {
                const Value value = makeValue(rng());
                const auto [pValue, bNew] = map.TryEmplace(key, value);
                const auto [it, bPlainNew] = plain.try_emplace(key, value);
                ASSERT_EQ(bNew, bPlainNew) << "step " << nStep;
                ASSERT_EQ(*pValue, it->second) << "step " << nStep;
                break;
            }
            case 2:
                ASSERT_EQ(map.Erase(key), plain.erase(key) == 1) << "step " << nStep;
                break;
            case 3:
                map[key] = plain[key] = makeValue(rng());
                break;
            default:
                if (rng() % 500 == 0) {
                    map.Clear();
                    plain.clear();
                } else if (rng() % 300 == 0) {
                    // Room made ahead keeps what is filed.
                    map.Reserve(map.size() + rng() % 400);
                }
                break;
        }
        ASSERT_EQ(map.size(), plain.size()) << "step " << nStep;
        if (nStep % 7 != 0) continue;
        for (const Key& k : pool) {
            const auto it = plain.find(k);
            const Value* pValue = map.Find(k);
            ASSERT_EQ(pValue != nullptr, it != plain.end()) << "step " << nStep;
            if (pValue) ASSERT_EQ(*pValue, it->second) << "step " << nStep;
        }
    }
}

struct Blocks {
    // Addresses 16 apart, as the heap gives them, and a null one.
    std::vector<char> storage = std::vector<char>(16 * 200);
    const CBlockObj* At(size_t i) const {
        return i == 0 ? nullptr : reinterpret_cast<const CBlockObj*>(storage.data() + 16 * i);
    }
};

TEST(PointerMap, AnswersAsAnUnorderedMapWhileEntriesComeAndGo) {
    const Blocks blocks;
    for (unsigned nSeed = 1; nSeed <= 6; ++nSeed) {
        SCOPED_TRACE(nSeed);
        // Few keys keep the map small and its runs of slots long; more keys make it grow.
        const size_t nPool = nSeed % 2 ? 12 : 180;
        CompareRandomSteps<const CBlockObj*, uint64_t, std::unordered_map<const CBlockObj*, uint64_t>>(
            nSeed, nPool, [&](size_t i) { return blocks.At(i); }, [](unsigned n) { return uint64_t(n); });
        CompareRandomSteps<std::pair<const CBlockObj*, int>, size_t,
                           std::unordered_map<std::pair<const CBlockObj*, int>, size_t, PinHash>>(
            nSeed, nPool,
            [&](size_t i) { return std::pair<const CBlockObj*, int>(blocks.At(i / 3), int(i % 3)); },
            [](unsigned n) { return size_t(n); });
        CompareRandomSteps<const CBlockObj*, std::vector<int>,
                           std::unordered_map<const CBlockObj*, std::vector<int>>>(
            nSeed, nPool, [&](size_t i) { return blocks.At(i); },
            [](unsigned n) { return std::vector<int>(n % 4, int(n)); });
    }
}

}  // namespace
