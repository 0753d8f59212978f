#include "blocks/blockregistry.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "blocks/blocktypetable.h"

namespace {

// Type code -> factory, filled by the families' registration calls.
std::unordered_map<int, BlockCreateFn>& Creators() {
    static std::unordered_map<int, BlockCreateFn> creators;
    return creators;
}

}  // namespace

void RegisterBlockClass(const CRuntimeClass& cls, std::initializer_list<int> types, BlockCreateFn fn) {
    for (int nType : types) {
        const BlockTypeInfo* pRow = FindBlockType(nType);
        if (!pRow || cls.m_strClassName != pRow->pszClassName || !fn)
            throw std::logic_error("type code " + std::to_string(nType) + " does not belong to " +
                                   cls.m_strClassName);
    }
    CRuntimeClassRegistry::Register(&cls);
    for (int nType : types) Creators()[nType] = fn;
}

std::unique_ptr<CBlockObj> CreateBlockOfType(int nType, const ViewContext* pView) {
    const auto it = Creators().find(nType);
    return it != Creators().end() ? it->second(nType, pView) : nullptr;
}

bool HasBlockClass(int nType) { return Creators().contains(nType); }
