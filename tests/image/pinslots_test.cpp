#include "image/pinslots.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// The slots answer as a map does, on random pins of blocks that lie side by
// side, with pins written again and again and pins never written asked.
TEST(PinSlots, AnswersAsAMapOnRandomPins) {
    std::mt19937 rng(124);
    for (const int nBlocks : {1, 7, 300, 2000}) {
        // Stand-ins for blocks: the slots compare and hash their addresses only.
        std::vector<char> blocks(size_t(nBlocks) * 200);
        const auto blockAt = [&](int n) {
            return reinterpret_cast<const CBlockObj*>(&blocks[size_t(n) * 200]);
        };
        const int nWrites = 3 * nBlocks;
        CPinSlots<int> table(size_t(nBlocks) / 4);  // told of fewer pins than come: it grows
        std::map<std::pair<const CBlockObj*, int>, int> plain;
        std::uniform_int_distribution<int> block(0, nBlocks - 1), pin(0, 20), value(-5, 1000);
        for (int i = 0; i < nWrites; ++i) {
            const std::pair<const CBlockObj*, int> key(blockAt(block(rng)), pin(rng));
            const int v = value(rng);
            table[key] = v;
            plain[key] = v;
        }
        for (int n = 0; n < nBlocks; ++n)
            for (int nPin = -1; nPin <= 21; ++nPin) {
                const std::pair<const CBlockObj*, int> key(blockAt(n), nPin);
                const auto it = plain.find(key);
                const int* pFound = table.Find(key);
                ASSERT_EQ(pFound != nullptr, it != plain.end()) << n << " " << nPin;
                if (pFound) EXPECT_EQ(*pFound, it->second);
            }
    }
}

TEST(PinSlots, NewPinStartsValueInitialized) {
    char block = 0;
    CPinSlots<const CBlockObj*> table(1);
    const std::pair<const CBlockObj*, int> key(reinterpret_cast<const CBlockObj*>(&block), 3);
    EXPECT_EQ(table.Find(key), nullptr);
    EXPECT_EQ(table[key], nullptr);
    ASSERT_NE(table.Find(key), nullptr);
}

}  // namespace
