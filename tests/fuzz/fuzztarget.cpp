// One libFuzzer program: TAMSO_FUZZ_TARGET names its entry.
#include "fuzzentries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry entry = fuzz::EntryByName(TAMSO_FUZZ_TARGET);
    entry(fuzz::Bytes(data, size));
    return 0;
}
