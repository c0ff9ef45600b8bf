// The settings, the project list and the comment history, to and from their files.
#pragma once

#include "engine/StoredFile.h"
#include "platform/Paths.h"

struct Settings {
    std::string EXEPath;
    bool ReadOnly = false;
    std::string ViewerPath;
    std::string EditorPath;
    std::string DiffPath;
    bool RefreshActive = true;
    int RefreshTime = 15000; ///< Milliseconds.

    bool operator==(const Settings&) const = default;
};

/// Every operation throws FileError. A save passes over a file that has not been loaded.
class mySettings {
public:
    explicit mySettings(const platform::ProgramFiles& files);

    Settings LoadSettings();
    void SaveSettings(const Settings& settings);

    /// The project folders.
    Lines LoadProjects();

    /// The comment history, newest first: those of `known` that the file lacks, then the file's.
    Lines LoadComments(Lines known);

    /// `listChanged`: the user has just changed the list, so it is an error if that cannot be saved.
    void SaveProjects(const Lines& folders, const Lines& comments, bool listChanged) const;

private:
    std::string programFolder_;
    StoredFile SettingsFile;
    StoredFile ProjectListFile;
    StoredFile CommentHistoryFile;
};
