// The state of a controlled file, and the memory of which files cvs has confirmed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

enum class FileState : unsigned char {
    SeemsActual, ///< Unchanged here; nobody has asked the repository.
    Actual,      ///< Unchanged, and an update, commit or checkout of this run has covered it.
    Modified,
    Absent,
    Conflict,
};

std::string_view stateText(FileState state);

/// The last known states of the unchanged files of one folder.
class FolderStates {
public:
    std::optional<FileState> of(const std::string& name) const;
    void set(const std::string& name, FileState state);
    void forget(const std::string& name) { states_.erase(name); }

private:
    std::unordered_map<std::string, FileState> states_;
};

/// The last known states of every folder seen in this run.
class StatusCache {
public:
    FolderStates& folder(std::string_view path);

private:
    std::unordered_map<std::string, FolderStates> folders_;
};
