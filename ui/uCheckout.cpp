/*
 * Collects a profile, a target folder and a module name, and runs a checkout with them through the
 * main window. The same folder computation feeds the label during typing and the refresh after the
 * run, so the user sees beforehand which folder will be shown.
 */
#include "ui/uCheckout.h"

#include "engine/Checkout.h"
#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/Program.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"

TmyCheckOutFrm::TmyCheckOutFrm(Engine& engine, QWidget* parent) : Dialog(parent), profiles_(engine.profiles)
{
    setupUi(this);
    forbidResizing();
}

void TmyCheckOutFrm::myCheckoutFrmOnShow()
{
    offerProfiles(*myProfileCombo, profiles_.GetProfileList());
    myTargetFolderEditFilename->setFileName(myQuilltrackfrm->selectedFolder().value_or(""));
    // Called outright, so the controls are right even if filling the fields raised no change.
    UpdateCheckoutControls();
}

std::string TmyCheckOutFrm::newFolder() const
{
    return checkoutFolder(myTargetFolderEditFilename->fileName(), toBytes(myModuleEdit->text()),
                          toBytes(myCheckoutAsEdit->text()));
}

void TmyCheckOutFrm::UpdateCheckoutControls()
{
    // An index of -1 means that no profile is chosen. The module name is not required here.
    const bool ready = myProfileCombo->currentIndex() >= 0 && !myTargetFolderEditFilename->fileName().empty();
    myCheckoutAsEdit->setEnabled(ready);
    myOKBtn->setEnabled(ready);
    myCheckoutFolderLbl->setText(toText(newFolder()));
}

void TmyCheckOutFrm::myOkBtnOnClick()
{
    // Without a profile nothing runs, but the dialog still closes as accepted.
    if (const auto profile = chosenProfile(*myProfileCombo, profiles_.GetProfileList())) {
        const WaitPointer wait;
        const bool succeeded = myQuilltrackfrm->runAndLog(
            {.Operation = "CheckoutModule",
             .Folder = profile->root().Text,
             .Target = myTargetFolderEditFilename->fileName(),
             .Files = {toBytes(myModuleEdit->text())},
             .Options = commonOptions(profileFrm->settings().ReadOnly, myNoRecurseChb->isChecked()),
             .Extra = {toBytes(myTagEdit->text())},
             .Comment = toBytes(myCheckoutAsEdit->text())});
        // Also done after a failed run; the mode carries the difference.
        myQuilltrackfrm->showCheckout(newFolder(), modeAfterRun(succeeded), !myNoRecurseChb->isChecked());
    }
    accept();
}

void TmyCheckOutFrm::myCancelBtnOnClick()
{
    reject();
}
