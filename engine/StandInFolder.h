// A working folder for the same place in the repository as another, but without any files. cvs
// delivers every revision there, whereas in the real one it refuses that of a conflict.
#pragma once

#include "platform/Folder.h"
#include "platform/Paths.h"

class StandInFolder {
public:
    /// It lasts as long as this object.
    explicit StandInFolder(std::string path)
        : folder_(std::move(path)), admin_(platform::joinPath(folder_.path(), "CVS"))
    {
    }

    [[nodiscard]] std::error_code standInFor(const std::string& workingFolder) const;

    const std::string& path() const { return folder_.path(); }

private:
    platform::ScopedFolder folder_;
    platform::ScopedFolder admin_;
};
