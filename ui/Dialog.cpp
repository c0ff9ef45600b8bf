#include "ui/Dialog.h"

bool Dialog::ShowModal()
{
    // Start at the first control again, not on the button that closed the dialog last time.
    if (QWidget* const focused = focusWidget())
        focused->clearFocus();
    emit aboutToShow();
    return exec() == Accepted;
}

void Dialog::forbidResizing()
{
    setFixedSize(size().expandedTo(minimumSizeHint()));
}
