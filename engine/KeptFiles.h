// `cvs remove -f` deletes the files first and asks the repository afterwards. This keeps copies, so
// that a removal which is refused does not cost the user's uncommitted work.
#pragma once

#include "engine/Entries.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <map>

class KeptFiles {
public:
    KeptFiles(std::string folder, std::string store) : folder_(std::move(folder)), store_(std::move(store)) {}

    /// A name that is not on the disk is passed over.
    [[nodiscard]] std::error_code keep(const Lines& names);

    /// Puts back each file that is gone although `entries` still holds it as not removed. Returns a
    /// line for the log about each.
    Lines restoreUnremoved(const std::vector<EntryLine>& entries) const;

private:
    std::string folder_;
    std::string store_;
    std::map<std::string, platform::ScopedFile> copies_;
};
