/*
 * Builds the engine and all windows, and passes the engine's requests on to them. The engine is
 * constructed first and destroyed last, since the windows hold references to it. It must not ask
 * for the path or show a hold-up while it is being constructed, because the window pointers are
 * still null then.
 */
#include "ui/Program.h"

#include "ui/Feedback.h"
#include "ui/uAbout.h"
#include "ui/uCheckout.h"
#include "ui/uComment.h"
#include "ui/uHistory.h"
#include "ui/uImport.h"
#include "ui/uMain.h"
#include "ui/uProfile.h"
#include "ui/uTag.h"
#include "ui/uUpdate.h"
#include "ui/widgets/ListStyle.h"

Program::Program(const std::string& executable) : engine_(*this, executable)
{
    QApplication::setApplicationName("Quillex");
    QApplication::setDesktopFileName("quillex");
    QApplication::setWindowIcon(QIcon(":/quillex.svg"));
    QApplication::setStyle(new ListStyle);

    // The main window must come first: it is the parent that deletes the dialogs.
    myQuilltrackfrm = new TmyQuilltrackfrm(engine_);
    mainWindow_.reset(myQuilltrackfrm);
    profileFrm = new tProfileFrm(engine_, myQuilltrackfrm);
    myCommentFrm = new TmyCommentFrm(myQuilltrackfrm);
    myHistoryFrm = new TmyHistoryFrm(engine_, myQuilltrackfrm);
    myCheckOutFrm = new TmyCheckOutFrm(engine_, myQuilltrackfrm);
    updateFrm = new TupdateFrm(engine_, myQuilltrackfrm);
    myImportFrm = new TmyImportFrm(engine_, myQuilltrackfrm);
    myAboutFrm = new TmyAboutFrm(myQuilltrackfrm);
    myTagBranchFrm = new TmyTagBranchFrm(myQuilltrackfrm);
}

Program::~Program() = default;

std::string Program::cvsPath() const
{
    return profileFrm->settings().EXEPath;
}

void Program::showWaitPointer(bool shown)
{
    WaitPointer::show(shown);
}

void Program::whileWaiting()
{
    repaintAndDropInput();
}

void Program::showHoldUp(std::string_view text)
{
    myQuilltrackfrm->statusBar()->showMessage(toText(text));
}

// Without the leading "::" the call would find this member again and recurse endlessly.
void Program::ShowInfoMessage(std::string_view text)
{
    ::ShowInfoMessage(text);
}
