/*
 * Names the states and remembers them by folder path, then by file name.
 */
#include "engine/FileState.h"

#include "platform/Paths.h"

std::string_view stateText(FileState state)
{
    switch (state) {
    case FileState::SeemsActual:
        return "Seems actual";
    case FileState::Actual:
        return "Actual";
    case FileState::Modified:
        return "Modified";
    case FileState::Absent:
        return "Absent";
    case FileState::Conflict:
        return "Conflict";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::optional<FileState> FolderStates::of(const std::string& name) const
{
    const auto found = states_.find(name);
    // Nothing means that no state is remembered, which is not itself a state.
    return found == states_.end() ? std::nullopt : std::optional(found->second);
}

void FolderStates::set(const std::string& name, FileState state)
{
    states_.insert_or_assign(name, state);
}

FolderStates& StatusCache::folder(std::string_view path)
{
    // An unknown folder is created empty. "src/" and "src" share one record, and the reference
    // stays valid as more folders are added.
    return folders_[platform::withoutTrailingSlash(path)];
}
