// Which of the main window's menu items and buttons are enabled.
#include "engine/Availability.h"
#include "ui/uMain.h"

namespace {

// An empty `enabled` means there is no verdict, and the actions keep the state they have.
// Otherwise its true or false goes to each action in the list, so one answer covers a menu item
// and its toolbar twin.
void enable(Availability::Enabled enabled, std::initializer_list<QAction*> actions)
{
    if (!enabled)
        return;
    for (QAction* const action : actions)
        action->setEnabled(*enabled);
}

} // namespace

void TmyQuilltrackfrm::REFRESHENABLEDSTATE()
{
    const bool controlled = controlledPageShown();
    // The count comes from the page shown. With two files selected on the hidden page and none on
    // this one, it is 0. With no folder selected, an empty optional is handed on.
    const Availability on =
        availability({controlled, (controlled ? myCVSList : myNonCVSList)->SelectedCount(), selectedFolder()});

    enable(on.folderOrFiles, {myCVSUpdate, myCVSCommit, myCVSEdit, myCVSUnEdit, myDeleteBoth, myUpdateTbt, myCommitTbt,
                              myEditTbt, myUneditTbt, myCVSUpdatePrj, myCVSCommitPrj, myCVSEditPrj, myCVSUneditPrj});
    enable(on.oneFile, {myCVSDiff, myCVSHistory, myDiffTbt, myHistoryTbt});
    enable(on.deleteLocal, {myDeleteLocal});
    enable(on.addFiles, {myAddAscii, myAddBinary, myAddAsciiTbt, myAddBinTbt});
    enable(on.addFolder, {myAddDirectory, myAddFolderTbt});
    enable(on.treePopupAddFolder, {myAddDirectoryPrj});
    enable(on.controlledPopup, {myCVSFileView, myCVSFileEdit, myCVSUpdateFile, myCVSCommitFile, myCVSEditFile,
                                myCVSUneditFile, myCVSCreateTagBranchFile, myCVSDeleteBothFile});
    enable(on.controlledPopupOneFile, {myCVSDiffFile, myCVSHistoryFile});
    enable(on.notControlledPopup,
           {myNonCVSFileView, myNonCVSFileEdit, myDeleteLocalFile, myAddAsciiFiles, myAddBinaryFiles});
}

void TmyQuilltrackfrm::myCVSListOnItemFocus()
{
    REFRESHENABLEDSTATE();
}

void TmyQuilltrackfrm::myNonCVSListOnItemFocus()
{
    REFRESHENABLEDSTATE();
}

// REFRESHLISTS fills just the list of the page shown, so the page turned to has to be read here.
// The enabled states come last because they count the selection of the refreshed list.
void TmyQuilltrackfrm::myFilesNotebookOnPageChanged()
{
    if (const auto folder = selectedFolder())
        REFRESHLISTS(RefreshMode::Full, *folder, std::nullopt, true, false);
    REFRESHENABLEDSTATE();
}
