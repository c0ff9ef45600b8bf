/*
 * Fixes the dialog's size and closes it through reject().
 */
#include "ui/uAbout.h"

TmyAboutFrm::TmyAboutFrm(QWidget* parent) : Dialog(parent)
{
    setupUi(this);
    forbidResizing();
}

void TmyAboutFrm::myCloseBtnOnClick()
{
    reject();
}
