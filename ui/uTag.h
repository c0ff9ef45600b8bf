// The dialog that creates a tag or a branch.
#pragma once

#include "ui/Dialog.h"
#include "ui_uTag.h"

class TmyTagBranchFrm : public Dialog, private Ui_myTagBranchFrm {
    Q_OBJECT

public:
    explicit TmyTagBranchFrm(QWidget* parent);

private slots:
    void myTagBranchFrmOnShow();
    void myOKBtnOnClick();
    void myCancelBtnOnClick();
};
