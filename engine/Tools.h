// The user's viewer, editor and diff program, and the copies of revisions that they are shown.
#pragma once

#include "engine/uCVS.h"

/// Tells the user and returns true when the setting names a batch file. A command asks this before
/// it does anything else.
bool refusesTool(EngineHost& host, std::string_view setting);

enum class ToolWait { No, UntilEnded };

/// Starts the setting's first word with its other words and then `paths` as arguments; no shell is
/// involved. The user is told when that fails.
void StartExternalTool(EngineHost& host, std::string_view setting, const Lines& paths, ToolWait wait);

/// One revision of a file in the private folder, for as long as this object lives.
class RevisionCopy {
public:
    RevisionCopy(Engine& engine, const std::string& folder, const std::string& file, const std::string& revision);

    bool fetched() const { return fetched_; }
    const std::string& path() const { return file_.path(); }

    /// The run that fetched it, or failed to.
    const myCVS& run() const { return cvs_; }

private:
    std::string target_;
    platform::ScopedFile file_;
    myCVS cvs_;
    bool fetched_;
};
