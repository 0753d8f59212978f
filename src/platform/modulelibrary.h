#pragma once

#include <QFunctionPointer>

// The program's own shared modules: parts kept out of the executable so that
// start-up does not load the Qt libraries only they need (serial ports,
// printing). A module is looked for beside the executable, then in the
// folder the build put it in (tests and programs run from the build tree).
// The function `pszSymbol` of module `pszModule` (the name without "lib" and
// ".so"), loading the module on first use; null when it cannot be loaded.
QFunctionPointer ResolveModuleFunction(const char* pszModule, const char* pszSymbol);
