/*
 * Copies files into a store before a removal and afterwards compares the entries with the disk to
 * find those to bring back. keep must therefore run before the files are deleted.
 */
#include "engine/KeptFiles.h"

#include "platform/Paths.h"

using platform::joinPath;

std::error_code KeptFiles::keep(const Lines& names)
{
    for (const std::string& name : names) {
        const std::string file = joinPath(folder_, name);
        if (!platform::exists(file))
            continue;
        // Numbered names keep the store flat, whatever the original names look like.
        const std::string copy = joinPath(store_, "kept-" + std::to_string(copies_.size()));
        copies_.try_emplace(name, copy);
        if (const auto error = platform::cloneFile(file, copy))
            return error;
    }
    return {};
}

Lines KeptFiles::restoreUnremoved(const std::vector<EntryLine>& entries) const
{
    Lines report;
    for (const EntryLine& entry : entries) {
        const auto copy = copies_.find(entry.Name);
        const std::string file = joinPath(folder_, entry.Name);
        // Passed over are files without a copy, removals that went through, and files still on
        // disk, which must not be overwritten.
        if (copy == copies_.end() || entry.isRemoved() || platform::exists(file))
            continue;
        const auto error = platform::cloneFile(copy->second.path(), file);
        report.push_back(entry.Name + " was not removed, and "
                         + (error ? "could not be put back: " + error.message() : "has been put back."));
    }
    return report;
}
