// What the eight dialogs have in common. Each is created once and shown any number of times.
#pragma once

#include <QDialog>

class Dialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    /// True when the dialog was left through its OK button.
    bool ShowModal();

signals:
    /// Once for each ShowModal. A show event would also come when the window is merely restored,
    /// and the handlers that reset controls would then wipe what the user has typed.
    void aboutToShow();

protected:
    /// Keeps the form's size, grown where the desktop's font needs more.
    void forbidResizing();
};
