// The libFuzzer entry points of one fuzz target; ZEL_FUZZ_INPUT names its
// reader (fuzz_inputs.h). The readers open their files by name in a scratch
// folder of their own.
#include "fuzz_inputs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zel::fuzz::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::fuzz::ZEL_FUZZ_INPUT(data, size);
    return 0;
}
