#pragma once

class CArchive;
struct CRuntimeClass;

// Base of every object that the object archive can store by class name.
class CObject {
public:
    virtual ~CObject() = default;

    // The class under which the archive stores and recreates this object.
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;

    // Writes or reads the object's own data (ar.IsStoring() tells which).
    virtual void Serialize(CArchive& ar) {}

    // True when this object's class is `cls` or derives from it.
    bool IsKindOf(const CRuntimeClass* cls) const;
};
