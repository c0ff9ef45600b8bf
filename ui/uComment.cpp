/*
 * Takes a commit comment, keeps it in the list of earlier ones and commits the files selected in
 * the main window. The combo box itself stores the history, so history() and setHistory() read and
 * write its entries rather than a separate list.
 */
#include "ui/uComment.h"

#include "engine/Requests.h"
#include "ui/Controls.h"
#include "ui/Program.h"
#include "ui/uMain.h"

TmyCommentFrm::TmyCommentFrm(QWidget* parent) : Dialog(parent)
{
    setupUi(this);
}

Lines TmyCommentFrm::history() const
{
    Lines comments;
    for (int i = 0; i < myCommentComboBox->count(); ++i)
        comments.push_back(toBytes(myCommentComboBox->itemText(i)));
    return comments;
}

void TmyCommentFrm::setHistory(const Lines& comments)
{
    // Left alone, Qt would show the first entry as if it had been chosen.
    const auto shown =
        myCommentComboBox->currentIndex() < 0 ? std::nullopt : std::optional(myCommentComboBox->currentText());
    // Clearing also loses the choice, which is why its text was saved above.
    myCommentComboBox->clear();
    myCommentComboBox->addItems(toTexts(comments));
    // Found again by text, since a new entry at the front moves the others down: the choice at 0
    // becomes 1. A text no longer listed gives -1, no choice.
    myCommentComboBox->setCurrentIndex(shown ? myCommentComboBox->findText(*shown) : -1);
}

void TmyCommentFrm::myCommentFrmOnShow()
{
    myCommentMemo->clear();
}

void TmyCommentFrm::myCommentComboBoxOnItemSelect()
{
    // As an edit, so that it can be undone: a turn of the wheel is enough to get here.
    myCommentMemo->selectAll();
    myCommentMemo->insertPlainText(myCommentComboBox->currentText());
}

void TmyCommentFrm::myOkBtnOnClick()
{
    const std::string CommentText = normalComment(memoText(*myCommentMemo));
    // A comment already listed keeps its place and is not added twice. This happens before the
    // run, so a failed commit does not lose the text.
    if (Lines comments = history(); std::ranges::find(comments, CommentText) == comments.end()) {
        comments.insert(comments.begin(), CommentText);
        setHistory(comments);
    }

    runSucceeded_ = myQuilltrackfrm->runAndLog({.Operation = "Commit",
                                                .Folder = myQuilltrackfrm->selectedFolder().value_or(""),
                                                .Files = myQuilltrackfrm->GETFILELIST("CVS"),
                                                .Comment = CommentText},
                                               TmyQuilltrackfrm::LogGap::EmptyLine);
    accept();
}

void TmyCommentFrm::myCancelBtnOnClick()
{
    reject();
}
