#include "platform/object.h"

#include "platform/runtimeclass.h"

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    const CRuntimeClass* own = GetRuntimeClass();
    return own && own->IsDerivedFrom(cls);
}
