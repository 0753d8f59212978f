#pragma once

#include "platform/runtimeclass.h"

class CArchive;

// Base of every object that the object archive can store by class name.
class CObject {
public:
    virtual ~CObject() = default;

    // The class under which the archive stores and recreates this object.
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;

    // Writes or reads the object's own data (ar.IsStoring() tells which).
    virtual void Serialize(CArchive& ar) {}

    // True when this object's class is `cls` or derives from it.
    bool IsKindOf(const CRuntimeClass* cls) const {
        const CRuntimeClass* own = GetRuntimeClass();
        return own && own->IsDerivedFrom(cls);
    }
};

// The object as a T when its class is T's or derives from it, else null: a
// walk up the run-time class records, much cheaper than dynamic_cast.
template <class T>
T* RuntimeCast(CObject* pObj) {
    return pObj && pObj->IsKindOf(&T::classInfo()) ? static_cast<T*>(pObj) : nullptr;
}

template <class T>
const T* RuntimeCast(const CObject* pObj) {
    return pObj && pObj->IsKindOf(&T::classInfo()) ? static_cast<const T*>(pObj) : nullptr;
}
