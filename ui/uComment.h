// The commit dialog. Its list of earlier comments is the comment history.
#pragma once

#include "platform/Text.h"
#include "ui/Dialog.h"
#include "ui_uComment.h"

class TmyCommentFrm : public Dialog, private Ui_myCommentFrm {
    Q_OBJECT

public:
    explicit TmyCommentFrm(QWidget* parent);

    /// Newest first.
    Lines history() const;
    void setHistory(const Lines& comments);

    bool runSucceeded() const { return runSucceeded_; }

private slots:
    void myCommentFrmOnShow();
    void myCommentComboBoxOnItemSelect();
    void myOkBtnOnClick();
    void myCancelBtnOnClick();

private:
    bool runSucceeded_ = false;
};
