// The main window's commands that show files outside the log: diff, history, view and edit.
#include "engine/Tools.h"
#include "ui/Program.h"
#include "ui/uHistory.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"

namespace {

// `names` is a copy, so the caller's list keeps its bare names, which the refresh after an edit
// needs. The order is kept.
Lines pathsOf(const std::string& folder, Lines names)
{
    for (std::string& name : names)
        name = platform::joinPath(folder, name);
    return names;
}

} // namespace

void TmyQuilltrackfrm::myCVSDiffOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = GETFILELIST("CVS");
    const std::string tool = profileFrm->settings().DiffPath;
    // The tool is checked last, so refusesTool is not asked unless there is a folder and exactly
    // one file.
    if (!folder || files.size() != 1 || refusesTool(engine_.host, tool))
        return;

    const RefreshPause pause(*this);
    // The periodic refresh leaves the revision alone, and cvs in a terminal may have changed it.
    REFRESHLISTS(RefreshMode::State, *folder, files, true, false);
    // A file that the refresh dropped from the list is no longer selected, so the selection
    // differs from the one noted before. Equality also guarantees the single selected row that
    // GETFILEREVISION needs below.
    if (GETFILELIST("CVS") != files) {
        appendToLog(Lines{files.front() + " is no longer among the controlled files."}, LogGap::EmptyLine);
        return;
    }

    // The revision is read from the row as just refreshed. `copy` stays alive until the method
    // ends, and the tool is waited for, so its path remains in use for as long as the tool runs.
    const RevisionCopy copy(engine_, *folder, files.front(), GETFILEREVISION());
    appendToLog(copy.run().OutputList, LogGap::EmptyLine);
    if (copy.fetched())
        StartExternalTool(engine_.host, tool, {copy.path(), platform::joinPath(*folder, files.front())},
                          ToolWait::UntilEnded);
}

void TmyQuilltrackfrm::myCVSHistoryOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = GETFILELIST("CVS");
    if (!folder || files.size() != 1)
        return;

    const RefreshPause pause(*this);
    myCVS cvs(engine_);
    const bool succeeded = cvs.RunCVS({.Operation = "LogHistory", .Folder = *folder, .Files = files});
    // No rows can mean a failed run or a log without history. Both cases put cvs's error lines in
    // the log, and the dialog opens with an empty list.
    auto rows = succeeded ? historyRows(cvs.outputLines()) : std::vector<HistoryListRow>();

    appendToLog(Lines{historyCaption(GETFILELISTSTRING("CVS"))}, LogGap::EmptyLine);
    if (rows.empty())
        appendToLog(cvs.errorLines());
    myHistoryFrm->setHistory(*folder, files.front(), std::move(rows));
    myHistoryFrm->ShowModal();
}

// The viewer is not waited for, so there is no pause and no refresh. All selected files go to one
// start of the tool.
void TmyQuilltrackfrm::myFileViewOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = selectedFilesOfPageShown();
    const std::string tool = profileFrm->settings().ViewerPath;
    if (folder && !files.empty() && !refusesTool(engine_.host, tool))
        StartExternalTool(engine_.host, tool, pathsOf(*folder, files), ToolWait::No);
}

void TmyQuilltrackfrm::myFileEditOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = selectedFilesOfPageShown();
    const std::string tool = profileFrm->settings().EditorPath;
    if (!folder || files.empty() || refusesTool(engine_.host, tool))
        return;

    const RefreshPause pause(*this);
    // Waiting for the editor to end is what makes the refresh below see the saved files.
    StartExternalTool(engine_.host, tool, pathsOf(*folder, files), ToolWait::UntilEnded);
    REFRESHLISTS(RefreshMode::State, *folder, files, true, false);
}
