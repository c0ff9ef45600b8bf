/*
 * Gives libFuzzer its entry point, with one static scratch folder shared by all runs.
 */
#include "platform/Folder.h"
#include "tests/fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::PrivateFolder scratch("quillex-fuzz");
    feedEveryReader(scratch.path().value(), {reinterpret_cast<const char*>(data), size});
    return 0;
}
