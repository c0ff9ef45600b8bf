// The product information window.
#pragma once

#include "ui/Dialog.h"
#include "ui_uAbout.h"

// A dialog with one action, closing; the generated form supplies its controls.
class TmyAboutFrm : public Dialog, private Ui_myAboutFrm {
    Q_OBJECT

public:
    explicit TmyAboutFrm(QWidget* parent);

private slots:
    void myCloseBtnOnClick();
};
