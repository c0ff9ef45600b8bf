// The dialog that imports a folder into a profile's repository as a new module.
#pragma once

#include "engine/Engine.h"
#include "ui/Dialog.h"
#include "ui/MaskList.h"
#include "ui_uImport.h"

class TmyImportFrm : public Dialog, private Ui_myImportFrm {
    Q_OBJECT

public:
    TmyImportFrm(Engine& engine, QWidget* parent);

    /// Tries again the saves of masks that have failed. Throws FileError.
    void saveOwedMasks();

private slots:
    void myImportFrmOnShow();
    void myImportEditFileNameOnChange();
    void myImportNameEditOnChange() { UpdateImportControls(); }
    void myProfileComboOnChange() { UpdateImportControls(); }
    void myVendorEditOnChange() { UpdateImportControls(); }
    void myReleaseEditOnChange() { UpdateImportControls(); }
    void myAddIgnoreBtnOnClick() { ignoreMasks_->add(myFilemaskEdit->text()); }
    void myAddBinBtnOnClick() { binaryMasks_->add(myFilemaskEdit->text()); }
    void myIgnoreDelMenuItemOnClick() { ignoreMasks_->removeSelected(); }
    void myBinDelMenuItemOnClick() { binaryMasks_->removeSelected(); }
    void myOkBtnOnClick();
    void myCancelBtnOnClick();

private:
    void UpdateImportControls();
    void importInto(const RepositoryRoot& root);

    Engine& engine_;
    std::unique_ptr<MaskList> ignoreMasks_;
    std::unique_ptr<MaskList> binaryMasks_;
};
