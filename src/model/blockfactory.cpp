#include "model/blockfactory.h"

namespace {

// The block library's factory, installed by its registration call.
BlockFactoryFn& Factory() {
    static BlockFactoryFn fn = nullptr;
    return fn;
}

void SizeAsPlaced(CBlockObj& block) {
    block.m_nWidth = 25;
    block.m_nHeight = block.m_nInputCount == 4 ? 40 : 36;
}

}  // namespace

void RegisterBlockFactory(BlockFactoryFn fn) { Factory() = fn; }

std::unique_ptr<CBlockObj> CreateRegisteredBlock(int nType, const ViewContext* pView) {
    std::unique_ptr<CBlockObj> pBlock = Factory() ? Factory()(nType, pView) : nullptr;
    if (pBlock) SizeAsPlaced(*pBlock);
    return pBlock;
}

std::unique_ptr<CBlockObj> CreateBlockByType(int nType, const ViewContext* pView) {
    std::unique_ptr<CBlockObj> pBlock = CreateRegisteredBlock(nType, pView);
    if (!pBlock) {
        pBlock = std::make_unique<CBlockObj>(nType, 4, pView);
        SizeAsPlaced(*pBlock);
    }
    return pBlock;
}
