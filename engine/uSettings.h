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

/// Every operation throws FileError.
class mySettings {
public:
    explicit mySettings(const platform::ProgramFiles& files);

    Settings LoadSettings();

    /// `changed`: the user has changed a setting in this run.
    void SaveSettings(const Settings& settings, bool changed);

    /// The project folders.
    Lines LoadProjects();

    /// The comment history, newest first: those of `known` that the file lacks, then the file's.
    Lines LoadComments(Lines known);

    void SaveProjects(const Lines& folders, const Lines& comments);

private:
    std::string programFolder_;
    StoredFile SettingsFile;
    StoredLines ProjectListFile;
    StoredLines CommentHistoryFile;
};
