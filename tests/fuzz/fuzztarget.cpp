// One libFuzzer program: TAMSO_FUZZ_TARGET names its entry.
#include "fuzzentries.h"
#include "fuzzprocess.h"

// What the process sets up once happens before the first input, whose time counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::TheProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry entry = fuzz::EntryByName(TAMSO_FUZZ_TARGET);
    entry(fuzz::Bytes(data, size));
    return 0;
}
