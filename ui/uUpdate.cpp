#include "ui/uUpdate.h"

#include "engine/CvsLog.h"
#include "platform/Dates.h"
#include "ui/Controls.h"
#include "ui/Program.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"

TupdateFrm::TupdateFrm(Engine& engine, QWidget* parent) : Dialog(parent), engine_(engine)
{
    setupUi(this);
    myEditDate->setDate(QDate::currentDate());
    // What is typed goes to cvs as it is: "REL_1" must not be completed to "REL_10".
    for (QComboBox* const box : {myRevCmb, myHourCmb, myMinCmb, myMergeRevCmb})
        box->setCompleter(nullptr);
    forbidResizing();
}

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
    const QDate date = myEditDate->date();
    return {
        .readOnly = profileFrm->settings().ReadOnly,
        .noRecurse = !recursive(),
        .prune = myPruneChb->isChecked(),
        .createFolders = myCreateDirChb->isChecked(),
        .cleanCopy = myCleanCopyChb->isChecked(),
        .head = myHeadChb->isChecked(),
        .revision = toBytes(myRevCmb->currentText()),
        .date =
            myUseDateTime->isChecked() ? platform::calendarDate(date.year(), date.month(), date.day()) : std::nullopt,
        .mergeWith = toBytes(myMergeRevCmb->currentText()),
        .hour = toBytes(myHourCmb->currentText()),
        .minute = toBytes(myMinCmb->currentText()),
    };
}

void TupdateFrm::myOkBtnOnClick()
{
    const Lines files = myQuilltrackfrm->GETFILELIST("CVS");
    runSucceeded_ =
        myQuilltrackfrm->runAndLog(updateRequest(myQuilltrackfrm->selectedFolder().value_or(""), files, choices()));
    accept();
    if (files.empty() && myPruneChb->isChecked())
        myQuilltrackfrm->refreshMenuItemOnClick();
}

void TupdateFrm::myCancelBtnOnClick()
{
    reject();
}
