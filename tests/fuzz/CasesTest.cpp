/*
 * Replays the stored fuzz inputs at each length from empty to whole, so that readers also meet
 * files cut off at any byte.
 */
#include "tests/fuzz/Readers.h"
#include "tests/support/Sandbox.h"

#include <filesystem>

TEST(FuzzCases, HoldWholeAndCutOffAnywhere)
{
    const Sandbox box;
    for (const auto& file : std::filesystem::directory_iterator(FUZZ_CASES)) {
        const std::string bytes = contentOf(file.path());
        for (std::size_t size = 0; size <= bytes.size(); ++size)
            ASSERT_NO_THROW(feedEveryReader(box.work, bytes.substr(0, size))) << file << " cut at " << size;
    }
}
