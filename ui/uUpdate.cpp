/*
 * Builds an update request from the dialog's controls and runs it on the files and folder selected
 * in the main window. The tag buttons first ask cvs for the known tags and offer them in the
 * revision boxes. OK turns the controls into a request, runs it through the main window's log and
 * keeps the result for the caller, which reads it after the dialog has closed.
 */
#include "ui/uUpdate.h"

#include "engine/CvsLog.h"
#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/Program.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"

TupdateFrm::TupdateFrm(Engine& engine, QWidget* parent) : Dialog(parent), engine_(engine)
{
    setupUi(this);
    // What is typed goes to cvs as it is: "REL_1" must not be completed to "REL_10".
    for (QComboBox* const box : {myRevCmb, myHourCmb, myMinCmb, myMergeRevCmb})
        box->setCompleter(nullptr);
    forbidResizing();
}

// Head, revision and the use of a date are reset on show, so they do not slip into the next
// update. The other choices stay as they were.
void TupdateFrm::updateFrmOnShow()
{
    myHeadChb->setChecked(false);
    myRevCmb->setCurrentIndex(-1);
    myRevCmb->clearEditText();
    myUseDateTime->setChecked(false);
}

Lines TupdateFrm::MYGETTAGSBRANCHES()
{
    myCVS cvs(engine_);
    // After a failure the error lines go to the log, and whatever output there is still gets
    // searched for tags.
    if (!cvs.GetTagsLog(myQuilltrackfrm->selectedFolder().value_or(""), !recursive()))
        myQuilltrackfrm->appendToLog(cvs.errorLines());
    return tagNames(cvs.outputLines());
}

void TupdateFrm::myGetTagsBtnOnClick()
{
    offer(*myRevCmb, MYGETTAGSBRANCHES());
}

void TupdateFrm::myMergeGetTagsBtnOnClick()
{
    offer(*myMergeRevCmb, MYGETTAGSBRANCHES());
}

UpdateChoices TupdateFrm::choices() const
{
    return {
        .readOnly = profileFrm->settings().ReadOnly,
        .noRecurse = !recursive(),
        .prune = myPruneChb->isChecked(),
        .createFolders = myCreateDirChb->isChecked(),
        .cleanCopy = myCleanCopyChb->isChecked(),
        .head = myHeadChb->isChecked(),
        .revision = toBytes(myRevCmb->currentText()),
        .useDate = myUseDateTime->isChecked(),
        .mergeWith = toBytes(myMergeRevCmb->currentText()),
        .date = myEditDate->date(),
        .hour = toBytes(myHourCmb->currentText()),
        .minute = toBytes(myMinCmb->currentText()),
    };
}

void TupdateFrm::myOkBtnOnClick()
{
    const Lines files = myQuilltrackfrm->GETFILELIST("CVS");
    const auto request = updateRequest(myQuilltrackfrm->selectedFolder().value_or(""), files, choices());
    // No request means an invalid date: nothing has run, and the dialog stays open for a
    // correction.
    if (!request) {
        ShowInfoMessage(
            "The date is not valid. Enter the day, the month and a year of four digits, each in its own field.");
        myEditDate->setFocus();
        return;
    }

    runSucceeded_ = myQuilltrackfrm->runAndLog(*request);
    accept();
    // Pruning an update of the whole folder can remove folders from disk, so the tree is reloaded.
    // With files selected, this is left out.
    if (files.empty() && myPruneChb->isChecked())
        myQuilltrackfrm->refreshMenuItemOnClick();
}

void TupdateFrm::myCancelBtnOnClick()
{
    reject();
}
