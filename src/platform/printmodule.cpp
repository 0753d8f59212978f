#include "platform/printmodule.h"

#include "platform/modulelibrary.h"

IPrintModule* PrintModule() {
    using ModuleFunction = IPrintModule* (*)();
    static IPrintModule* const pModule = [] {
        auto pfn = reinterpret_cast<ModuleFunction>(ResolveModuleFunction("tamso_print", "TamsoPrintModule"));
        return pfn ? pfn() : nullptr;
    }();
    return pModule;
}
