#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CObject;

// Describes a storable class: its exact 8-bit class name (part of the file
// format), its schema, whether older or newer stored schemas may be handed to
// its loader (versionable), its base class, its factory and the size of its
// objects.
struct CRuntimeClass {
    std::string m_strClassName;
    uint16_t m_wSchema = 0;
    bool m_bVersionable = false;
    const CRuntimeClass* m_pBaseClass = nullptr;
    std::function<std::unique_ptr<CObject>()> m_pfnCreateObject;
    size_t m_nObjectSize = 0;

    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
};

// Registry of the classes that an archive can recreate by name. It is filled
// by explicit registration calls (for example the block library's), never by
// static initialisers.
class CRuntimeClassRegistry {
public:
    static void Register(const CRuntimeClass* cls);
    // The class registered under exactly this name, or null.
    static const CRuntimeClass* Find(std::string_view className);
};

// Declares the run-time class of a storable class inside its body.
#define DECLARE_SERIAL(ClassName)            \
public:                                      \
    static const CRuntimeClass& classInfo(); \
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo(); }

// Defines it in one source file. Schema is the plain number (0 or 1);
// `versionable` marks a class whose loader accepts other stored schemas.
#define IMPLEMENT_SERIAL(ClassName, BaseClassInfo, schema, versionable) \
    const CRuntimeClass& ClassName::classInfo() {                       \
        static const CRuntimeClass info{#ClassName,                     \
                                        schema,                         \
                                        versionable,                    \
                                        BaseClassInfo,                  \
                                        [] { return std::make_unique<ClassName>(); },                         \
                                        sizeof(ClassName)};             \
        return info;                                                    \
    }
