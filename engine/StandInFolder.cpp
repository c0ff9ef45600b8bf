/*
 * Makes the folder pass for a checked-out one by copying CVS/Root and CVS/Repository from the real
 * folder and adding an empty CVS/Entries; the first error ends it.
 */
#include "engine/StandInFolder.h"

#include "platform/Files.h"

using platform::joinPath;

std::error_code StandInFolder::standInFor(const std::string& workingFolder) const
{
    for (const char* const name : {"CVS/Root", "CVS/Repository"}) {
        const auto original = platform::readFile(joinPath(workingFolder, name));
        if (original.error)
            return original.error;
        if (const auto error = platform::writeScratchFile(joinPath(path(), name), original.bytes))
            return error;
    }
    return platform::writeScratchFile(joinPath(admin_.path(), "Entries"), "");
}
