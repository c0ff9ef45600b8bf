// The main window's commands on files and folders. One that lacks its folder or its files does nothing.
#include "engine/LocalDelete.h"
#include "engine/Requests.h"
#include "ui/Program.h"
#include "ui/uCheckout.h"
#include "ui/uComment.h"
#include "ui/uImport.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"
#include "ui/uTag.h"
#include "ui/uUpdate.h"
#include "ui/widgets/tEditFileName.h"

void TmyQuilltrackfrm::myCVSUpdateOnClick()
{
    const auto folder = selectedFolder();
    if (!folder)
        return;

    // Declared before the dialog opens, the pause lasts through the dialog and the refresh after
    // it, until the method returns.
    const RefreshPause pause(*this);
    // Not the folder selected afterwards: if pruning has taken this one, that is its parent.
    if (updateFrm->ShowModal())
        refreshAndUnselect(modeAfterRun(updateFrm->runSucceeded()), *folder, updateFrm->recursive());
}

void TmyQuilltrackfrm::myCVSCommitOnClick()
{
    const auto folder = selectedFolder();
    if (!folder)
        return;

    const RefreshPause pause(*this);
    if (myCommentFrm->ShowModal())
        refreshAndUnselect(modeAfterRun(myCommentFrm->runSucceeded()), *folder, true);
}

/// A command on the whole folder has nothing to unselect, and what the user selects while its refresh
/// walks the subfolders is meant for the next one.
void TmyQuilltrackfrm::refreshAndUnselect(RefreshMode mode, const std::string& folder, bool recursive)
{
    const bool hadSelection = myCVSList->SelectedCount() > 0;
    REFRESHLISTS(mode, folder, std::nullopt, true, recursive);
    // The selection is cleared after the refresh because REFRESHLISTS walks the subfolders when
    // nothing is selected. With three files selected there is no walk; clearing them first would
    // start one.
    if (hadSelection)
        myCVSList->clearSelection();
}

void TmyQuilltrackfrm::myCVSEditOnClick()
{
    runOnSelectedFiles("Edit", {});
}

void TmyQuilltrackfrm::myCVSUnEditOnClick()
{
    runOnSelectedFiles("UnEdit", commonOptions(profileFrm->settings().ReadOnly, false));
}

// An empty selection does not stop the command: the request then carries no file names, just the
// folder. The refresh gets the same list, and since a list is present, even an empty one,
// REFRESHLISTS walks no subfolders.
void TmyQuilltrackfrm::runOnSelectedFiles(const std::string& operation, const Lines& options)
{
    const auto folder = selectedFolder();
    if (!folder)
        return;

    const RefreshPause pause(*this);
    const Lines files = GETFILELIST("CVS");
    runAndLog({.Operation = operation, .Folder = *folder, .Files = files, .Options = options});
    REFRESHLISTS(RefreshMode::State, *folder, files, true, true);
    myCVSList->clearSelection();
}

void TmyQuilltrackfrm::myAddFilesOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = GETFILELIST("nonCVS");
    if (!folder || files.empty())
        return;

    const RefreshPause pause(*this);
    // One slot serves text and binary adds, so the sender decides. For the three binary actions
    // "-kb" goes along, which makes cvs leave keywords and line ends alone; any other sender adds
    // without an extra option.
    const bool binary = sender() == myAddBinary || sender() == myAddBinTbt || sender() == myAddBinaryFiles;
    runAndLog({.Operation = "AddFiles", .Folder = *folder, .Files = files, .Extra = binary ? Lines{"-kb"} : Lines()});
    myNonCVSList->clearSelection();
    REFRESHLISTS(RefreshMode::Full, *folder, std::nullopt, true, false);
}

void TmyQuilltrackfrm::myAddDirectoryOnClick()
{
    const auto folder = selectedFolder();
    if (!folder)
        return;

    const RefreshPause pause(*this);
    runAndLog({.Operation = "AddDir", .Folder = *folder});
    REFRESHLISTS(RefreshMode::Full, *folder, std::nullopt, true, true);
    // The same folder stays selected in the tree, so no change of tree selection would bring the
    // menu items in line with its new state.
    REFRESHENABLEDSTATE();
}

// Works in two steps: Remove marks the selected files, then the comment dialog commits those that
// are now listed as removed. With a.txt committed earlier and b.txt merely added, the refresh
// after Remove lists a.txt as removed and b.txt no more, so a.txt alone stays selected for the
// commit.
void TmyQuilltrackfrm::myDeleteBothOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = GETFILELIST("CVS");
    if (!folder || files.empty())
        return;

    const RefreshPause pause(*this);
    // The remembered states are dropped before the command runs, so that the refresh after it does
    // not build on what was known of these files before their removal.
    FolderStates& cached = engine_.StatusList.folder(*folder);
    for (const std::string& name : files)
        cached.forget(name);
    runAndLog({.Operation = "Remove", .Folder = *folder, .Files = files, .Extra = {"-f"}});
    REFRESHLISTS(RefreshMode::State, *folder, files, true, true);

    // A file that had only been added is gone without a commit, and a commit of no file at all would
    // take the whole tree.
    if (narrowSelectionToRemovedFiles())
        myCommentFrm->ShowModal();

    myCVSList->clearSelection();
    // Runs whether or not the dialog was shown or confirmed, as the rows may have changed in
    // either case.
    REFRESHLISTS(RefreshMode::Full, *folder, std::nullopt, true, false);
}

// What is deleted depends on the page. With files selected, those files go. With none selected,
// the controlled page does nothing, but the other page deletes the whole folder.
void TmyQuilltrackfrm::myDeleteLocalOnClick()
{
    const auto folder = selectedFolder();
    const Lines files = selectedFilesOfPageShown();
    if (!folder || (files.empty() && controlledPageShown()))
        return;

    const RefreshPause pause(*this);
    const DeleteReport report = files.empty() ? deleteLocalFolder(*folder) : deleteLocalFiles(*folder, files);
    // The reload looks up the folder that is selected when it starts, so the selection first moves
    // from the deleted folder to the node before it, if there is one.
    if (report.folderRemoved) {
        if (const FolderNode* const previous = selectedNode()->predecessor())
            selectNode(*previous);
        refreshMenuItemOnClick();
    }
    appendToLog(report.lines);
    // The folder is asked for again because the selection may just have moved: the refresh must go
    // to the folder now selected, not to the deleted one.
    if (const auto shown = selectedFolder())
        REFRESHLISTS(RefreshMode::State, *shown, files, true, true);
}

void TmyQuilltrackfrm::myCVSCreateTagBranchOnClick()
{
    const auto folder = selectedFolder();
    if (!folder)
        return;

    const RefreshPause pause(*this);
    myTagBranchFrm->ShowModal();
    // The dialog's result is not looked at, so a cancel is followed by the same refresh. `false`
    // keeps it to this folder.
    refreshAndUnselect(RefreshMode::Full, *folder, false);
}

void TmyQuilltrackfrm::myProjectCVSCheckoutOnClick()
{
    const RefreshPause pause(*this);
    myCheckOutFrm->ShowModal();
}

void TmyQuilltrackfrm::myProjectCVSImportOnClick()
{
    const RefreshPause pause(*this);
    myImportFrm->ShowModal();
}

void TmyQuilltrackfrm::myProjectCVSRepoOnClick()
{
    const RefreshPause pause(*this);
    const auto folder = chooseFolder(this, {"myRepositoryDirDialog", "Create local repository"});
    if (!folder)
        return;

    myCVS cvs(engine_);
    // Run directly rather than through runAndLog, since the report is made from both the result
    // and the output lines.
    const bool succeeded = cvs.RunCVS({.Operation = "Init", .Folder = *folder});
    appendToLog(initReport(*folder, succeeded, cvs.OutputList));
}
