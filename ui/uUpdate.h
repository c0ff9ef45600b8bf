// The update dialog.
#pragma once

#include "engine/Engine.h"
#include "engine/Requests.h"
#include "ui/Dialog.h"
#include "ui_uUpdate.h"

// Inherits the form's widgets privately, so outside code reads the outcome through recursive(),
// which is true while myNoRecurseChb is unchecked, and runSucceeded(), which starts out false. The
// engine is held by reference and must outlive the dialog.
class TupdateFrm : public Dialog, private Ui_updateFrm {
    Q_OBJECT

public:
    TupdateFrm(Engine& engine, QWidget* parent);

    bool recursive() const { return !myNoRecurseChb->isChecked(); }
    bool runSucceeded() const { return runSucceeded_; }

private slots:
    void updateFrmOnShow();
    void myGetTagsBtnOnClick();
    void myMergeGetTagsBtnOnClick();
    void myOkBtnOnClick();
    void myCancelBtnOnClick();

private:
    Lines MYGETTAGSBRANCHES();
    UpdateChoices choices() const;

    Engine& engine_;
    bool runSucceeded_ = false;
};
