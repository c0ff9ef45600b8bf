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
}

void TmyTagBranchFrm::myOKBtnOnClick()
{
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
