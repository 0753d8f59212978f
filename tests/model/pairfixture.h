#pragma once

// A document of gates and connector pairs, numbered as the pairs are: the
// Male of pair n is 5000 + n and its Female 7000 + n.
#include <gtest/gtest.h>

#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "projectfixtures.h"

class PairFixture : public ::testing::Test {
protected:
    CBlockObj& Add(std::unique_ptr<CBlockObj> p, int nNumber) {
        return *fixtures::AddBlock(doc, std::move(p), nNumber, {});
    }
    CBlockObj& Gate(int nNumber) { return Add(std::make_unique<CBlockObj>(300, 2), nNumber); }
    CBlockObj& Male(int n) { return Add(std::make_unique<CBlockMale>(kTypeConnectorMale), 5000 + n); }
    CBlockObj& Female(int n) { return Add(std::make_unique<CBlockFemale>(kTypeConnectorFemale), 7000 + n); }

    CDorvaDoc doc;
};
