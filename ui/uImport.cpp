/*
 * Gathers what an import needs, namely a folder, a profile, tags, a comment and two lists of file
 * masks, and runs it through the main window. The mask lists load from their own files on every
 * show and save themselves separately. Choosing a folder proposes a module name, and each change
 * of a required field decides anew whether OK is enabled.
 */
#include "ui/uImport.h"

#include "engine/Requests.h"
#include "ui/Controls.h"
#include "ui/Program.h"
#include "ui/uMain.h"

TmyImportFrm::TmyImportFrm(Engine& engine, QWidget* parent) : Dialog(parent), engine_(engine)
{
    setupUi(this);
    const std::string IgnoreMaskFile = engine.files.withExtension(".pri");
    const std::string BinaryMaskFile = engine.files.withExtension(".prb");
    // Needs setupUi to have run, because each MaskList works on a list box of the form.
    ignoreMasks_ = std::make_unique<MaskList>(*myIgnoreListbox, IgnoreMaskFile);
    binaryMasks_ = std::make_unique<MaskList>(*myBinaryListbox, BinaryMaskFile);
    attachPopup(*myIgnoreListbox, *myIgnoreDelPopupMenu);
    attachPopup(*myBinaryListbox, *myBinDelPopupMenu);
    forbidResizing();
}

void TmyImportFrm::saveOwedMasks()
{
    // Two separate steps, so that a failure with one list does not keep the other from being
    // saved.
    tryEverySave({[this] { ignoreMasks_->saveIfOwed(); }, [this] { binaryMasks_->saveIfOwed(); }});
}

void TmyImportFrm::myImportFrmOnShow()
{
    offerProfiles(*myProfileCombo, engine_.profiles.GetProfileList());
    binaryMasks_->load();
    ignoreMasks_->load();
    myImportEditFileName->setFileName(myQuilltrackfrm->selectedFolder().value_or(""));
}

void TmyImportFrm::myImportEditFileNameOnChange()
{
    // Replaces a name typed earlier whenever the folder changes.
    myImportNameEdit->setText(toText(proposedModuleName(myImportEditFileName->fileName())));
    UpdateImportControls();
}

void TmyImportFrm::UpdateImportControls()
{
    const QStringList needed{myImportEditFileName->text(), myProfileCombo->currentText(), myVendorEdit->text(),
                             myReleaseEdit->text(), myImportNameEdit->text()};
    // In Qt a null string equals an empty one, so a single empty field disables the button. A
    // field holding just a space counts as filled.
    myOkBtn->setEnabled(!needed.contains(QString()));
}

void TmyImportFrm::myOkBtnOnClick()
{
    // The box goes on naming the entry chosen last when another text is typed over it.
    const auto profile = chosenProfile(*myProfileCombo, engine_.profiles.GetProfileList());
    // The typed text must match the label of the chosen entry exactly; otherwise the import would
    // go to a repository the user no longer sees named.
    if (profile && profile->label() == toBytes(myProfileCombo->currentText()))
        importInto(profile->root());
    else
        myQuilltrackfrm->appendToLog(Lines{"Nothing was imported: no profile was chosen from the list."});
    accept();
}

void TmyImportFrm::importInto(const RepositoryRoot& root)
{
    const std::string folder = myImportEditFileName->fileName();
    myCVS cvs(engine_);
    // Must precede the request below, which combines this list with the masks of the dialog.
    cvs.LoadIgnoreList(folder);
    myQuilltrackfrm->runAndLog({
        .Operation = "Import",
        .Folder = root.Text,
        .Target = folder,
        .Files = importMaskOptions(cvs.IgnoreList, ignoreMasks_->masks(), binaryMasks_->masks()),
        .Options = {"-r"},
        .Extra = {toBytes(myImportNameEdit->text()), toBytes(myVendorEdit->text()), toBytes(myReleaseEdit->text())},
        .Comment = normalComment(memoText(*myImportCommentMemo)),
        .Password = root.Password,
    });
}

void TmyImportFrm::myCancelBtnOnClick()
{
    reject();
}
