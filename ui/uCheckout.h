// The dialog that checks a module out of a profile's repository.
#pragma once

#include "engine/Engine.h"
#include "ui/Dialog.h"
#include "ui_uCheckout.h"

// Every field that affects the result has a change slot leading to UpdateCheckoutControls, so the
// label and the OK button follow each edit. A new field that matters needs such a slot too.
class TmyCheckOutFrm : public Dialog, private Ui_myCheckOutFrm {
    Q_OBJECT

public:
    TmyCheckOutFrm(Engine& engine, QWidget* parent);

private slots:
    void myCheckoutFrmOnShow();
    void myProfileComboOnChange() { UpdateCheckoutControls(); }
    void myModuleEditOnChange() { UpdateCheckoutControls(); }
    void myCheckoutAsEditOnChange() { UpdateCheckoutControls(); }
    void myTargetFolderEditFilenameOnChange() { UpdateCheckoutControls(); }
    void myOkBtnOnClick();
    void myCancelBtnOnClick();

private:
    void UpdateCheckoutControls();
    std::string newFolder() const;

    // Not owned: the engine must outlive the dialog.
    ProfileStore& profiles_;
};
