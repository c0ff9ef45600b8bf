/*
 * Creates a tag or a branch on the selected folder and files. Showing the dialog empties the name
 * and goes back to the tag choice, while the box against recursion keeps its state. OK hands the
 * request to the main window, which runs and logs it, and closes the dialog whether or not cvs
 * succeeded.
 */
#include "ui/uTag.h"

#include "ui/Program.h"
#include "ui/uMain.h"

TmyTagBranchFrm::TmyTagBranchFrm(QWidget* parent) : Dialog(parent)
{
    setupUi(this);
    forbidResizing();
}

void TmyTagBranchFrm::myTagBranchFrmOnShow()
{
    myName->clear();
    myTagRadio->setChecked(true);
    // Of a radio group, Tab would still stop at the button that had the focus last.
    myTagRadio->setFocusPolicy(Qt::StrongFocus);
    myBranchRadio->setFocusPolicy(Qt::ClickFocus);
}

void TmyTagBranchFrm::myOKBtnOnClick()
{
    // With no file selected, `Files` is empty and the request names just the folder.
    myQuilltrackfrm->runAndLog({.Operation = myTagRadio->isChecked() ? "CreateTag" : "CreateBranch",
                                .Folder = myQuilltrackfrm->selectedFolder().value_or(""),
                                .Files = myQuilltrackfrm->GETFILELIST("CVS"),
                                .Options = commonOptions(false, myNoRecurseChb->isChecked()),
                                .Comment = toBytes(myName->text())},
                               TmyQuilltrackfrm::LogGap::EmptyLine);
    accept();
}

void TmyTagBranchFrm::myCancelBtnOnClick()
{
    reject();
}
