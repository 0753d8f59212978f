#include "platform/runtimeclass.h"

#include <unordered_map>

#include "platform/object.h"

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

namespace {
std::unordered_map<std::string, const CRuntimeClass*>& Classes() {
    static std::unordered_map<std::string, const CRuntimeClass*> classes;
    return classes;
}
}  // namespace

void CRuntimeClassRegistry::Register(const CRuntimeClass* cls) { Classes()[cls->m_strClassName] = cls; }

const CRuntimeClass* CRuntimeClassRegistry::Find(std::string_view className) {
    auto it = Classes().find(std::string(className));
    return it == Classes().end() ? nullptr : it->second;
}
