#pragma once

#include <initializer_list>
#include <memory>

#include "model/blockobj.h"
#include "platform/runtimeclass.h"

// The block library's class registry: each block family registers its
// classes here, once for the object archive (by class name) and once for the
// type-code factory. A family provides one function, Register<Family>Blocks(),
// built from the calls below, and blockregistration.cpp calls it.

// Makes a block of one class with its type-code constructor.
using BlockCreateFn = std::unique_ptr<CBlockObj> (*)(int nType, const ViewContext* pView);

// Registers cls with the archive and makes fn the factory of the type codes.
// Every code must have a row of the type table that names this class;
// anything else is a programming error and throws std::logic_error.
void RegisterBlockClass(const CRuntimeClass& cls, std::initializer_list<int> types, BlockCreateFn fn);

// A concrete block class T with the constructor T(int nType, const ViewContext*).
template <class T>
void RegisterBlockClass(std::initializer_list<int> types) {
    RegisterBlockClass(T::classInfo(), types,
                       [](int nType, const ViewContext* pView) -> std::unique_ptr<CBlockObj> {
                           return std::make_unique<T>(nType, pView);
                       });
}

// An intermediate base (CBlockTime, CBlockAnalog): known to the archive, never made by the factory.
template <class T>
void RegisterBlockBaseClass() {
    RegisterBlockClass(T::classInfo(), {}, nullptr);
}

// The factory that the model calls: the object of the class registered for
// nType, or null for 601, 811, a code without a class and a code whose family
// has not been registered. Not numbered, not placed, not sized.
std::unique_ptr<CBlockObj> CreateBlockOfType(int nType, const ViewContext* pView);

// A class is registered for the type code.
bool HasBlockClass(int nType);
