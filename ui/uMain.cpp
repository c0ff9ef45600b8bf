// The main window's layout, its start and close, the refresh timer and the log.
#include "ui/uMain.h"

#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/Program.h"
#include "ui/uAbout.h"
#include "ui/uImport.h"
#include "ui/uProfile.h"
#include "ui/widgets/ElidedLabel.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

namespace {

constexpr const char* LoadingSettingsStatus = "Loading program settings...";
constexpr const char* LoadingProjectTreeStatus = "Loading project tree...";
constexpr const char* SavingProjectTreeStatus = "Saving project tree...";
constexpr const char* SavingSettingsStatus = "Saving program settings...";

// Returns a repeating timer that is not yet running; the parent deletes it.
QTimer* newTimer(QObject* parent, const char* name, int milliseconds)
{
    auto* const timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(milliseconds);
    return timer;
}

// A stretch of 0 keeps the panel at its own width, while a positive one lets it take the spare
// room of the bar.
ElidedLabel* newStatusPanel(QStatusBar* bar, const char* name, int width, int stretch)
{
    auto* const panel = new ElidedLabel(bar);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setMargin(2);
    panel->setMinimumWidth(width);
    bar->addWidget(panel, stretch);
    return panel;
}

} // namespace

// The timers are made before the body runs, so the set-up steps may rely on them. The refresh
// interval of 10000 ms holds only until the settings are loaded.
TmyQuilltrackfrm::TmyQuilltrackfrm(Engine& engine)
    : engine_(engine), storage_(engine.files), myStartTimer(newTimer(this, "myStartTimer", 400)),
      myRefreshTimer(newTimer(this, "myRefreshTimer", 10000))
{
    setupUi(this);
    setUpBars();
    setUpTree();
    setUpLists();
    attachPopup(*myLogListBox, *myPopupMenuLog);
    setStartingSize();
    connect(myStartTimer, &QTimer::timeout, this, &TmyQuilltrackfrm::myStartTimerOnTimer);
    connect(myRefreshTimer, &QTimer::timeout, this, &TmyQuilltrackfrm::myRefreshTimerOnTimer);
}

void TmyQuilltrackfrm::setUpBars()
{
    myFolderStatusPanel = newStatusPanel(myStatusBar, "myFolderStatusPanel", 350, 0);
    myRootStatusPanel = newStatusPanel(myStatusBar, "myRootStatusPanel", 100, 1);

    // Builds the tab order as a chain: the log leads to the first button, that one to the second,
    // and so on. The exchange returns the old link and stores the new one.
    QWidget* previous = myLogListBox;
    for (QAction* const action : {myUpdateTbt, myCommitTbt, myHistoryTbt, myDiffTbt, myEditTbt, myUneditTbt,
                                  myAddAsciiTbt, myAddBinTbt, myAddFolderTbt}) {
        QWidget* const button = myMainToolbar->widgetForAction(action);
        button->setFocusPolicy(Qt::TabFocus);
        ignoreSecondClick(*button); // the first unselects the files, so the second would take the whole folder
        setTabOrder(std::exchange(previous, button), button);
    }
    myProjectOutln->setFocus();
}

void TmyQuilltrackfrm::setStartingSize()
{
    constexpr int TreeWidth = 177;
    constexpr int Borders = 20;
    // At least 662 for the files, so the window asks for 177 + 662 + 20 = 859 pixels or more in
    // width.
    const int filesWidth = std::max(662, myCVSList->widthForAllColumns());
    // The frame is not known until the window is on the screen. This is room for any usual one.
    constexpr QSize Frame(16, 48);
    const QRect desktop = screen()->availableGeometry();

    // On a desktop of 1024 by 768 the size is limited to 1008 by 720, which leaves room for the
    // frame.
    resize(QSize(TreeWidth + filesWidth + Borders, height()).boundedTo(desktop.size() - Frame));
    const QSize spare = desktop.size() - Frame - size();
    // Prefers 116 pixels from the left and 44 above the bottom, less where there is no room. A
    // window 859 wide on a desktop of 1024 has 149 to spare, so it gets the full 116.
    move(desktop.topLeft() + QPoint(std::min(116, spare.width()), std::max(0, spare.height() - 44)));
    myPrjSizeBorder->setSizes({TreeWidth, filesWidth});
    myLogSizeBorder->setSizes({334, 128});
}

void TmyQuilltrackfrm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) // not when it comes back from being minimised
        myQuilltrackfrmOnShow();
}

void TmyQuilltrackfrm::closeEvent(QCloseEvent* event)
{
    // An event that is not accepted keeps the window open.
    event->setAccepted(myQuilltrackfrmOnClose());
}

/// The slow work waits for the timer, so that the window is on the screen first.
void TmyQuilltrackfrm::myQuilltrackfrmOnShow()
{
    myStarted = false;
    myStartTimer->start();
}

void TmyQuilltrackfrm::myStartTimerOnTimer()
{
    // The flag is set before the work begins, so another tick cannot start the loading twice.
    if (!std::exchange(myStarted, true)) {
        // One sequence: an exception in a step skips those after it. Closing, in contrast, tries
        // each save on its own.
        reportingErrors([this] {
            const WaitPointer wait;
            showProgress(LoadingSettingsStatus);
            loadSettings();
            showProgress(LoadingProjectTreeStatus);
            loadProjects();
            profileFrm->LoadProfiles();
        });
        myRootStatusPanel->clear();
    }
    myStartTimer->stop();
    // From now on the end of a RefreshPause may start the refresh timer.
    startupFinished_ = true;
}

/// False when something could not be saved: the window then stays, so that nothing is lost unasked.
bool TmyQuilltrackfrm::myQuilltrackfrmOnClose()
{
    const bool saved = reportingErrors([this] {
        const WaitPointer wait;
        // Each save is an entry of its own, so a failure in one does not stop the rest. Anything
        // else that must be kept on exit belongs in this list.
        tryEverySave({
            [this] {
                showProgress(SavingProjectTreeStatus);
                saveProjects();
            },
            [this] {
                showProgress(SavingSettingsStatus);
                storage_.SaveSettings(currentSettings(), settingsChanged_);
            },
            [this] { engine_.profiles.saveIfOwed(); },
            [] { myImportFrm->saveOwedMasks(); },
        });
    });
    myRootStatusPanel->clear();
    return saved;
}

void TmyQuilltrackfrm::showProgress(const QString& text)
{
    myRootStatusPanel->setText(text);
    // Lets the text be painted before the slow step blocks the window. Other waiting events are
    // handled here too, so callers must be ready for slots to run.
    QCoreApplication::processEvents();
}

void TmyQuilltrackfrm::loadSettings()
{
    const Settings settings = storage_.LoadSettings();
    // Must come before the timer is started, because startRefreshTimerIfWanted reads the settings
    // back from this form.
    profileFrm->showSettings(settings);
    // Stopped first, so it stays off when automatic refresh is off.
    myRefreshTimer->stop();
    myRefreshTimer->setInterval(settings.RefreshTime);
    startRefreshTimerIfWanted();
}

Settings TmyQuilltrackfrm::currentSettings() const
{
    Settings settings = profileFrm->settings();
    // The timer, not the form, holds the interval in use.
    settings.RefreshTime = myRefreshTimer->interval();
    return settings;
}

void TmyQuilltrackfrm::startRefreshTimerIfWanted()
{
    // Starting a timer that already runs begins its interval again.
    if (refreshPauses_ == 0 && profileFrm->settings().RefreshActive)
        myRefreshTimer->start();
}

TmyQuilltrackfrm::RefreshPause::RefreshPause(TmyQuilltrackfrm& owner) : owner_(owner)
{
    // A count rather than a flag, because pauses can nest. With two of them it goes 1, 2, 1, 0,
    // and only the last step to 0 lets the timer start.
    ++owner_.refreshPauses_;
    owner_.myRefreshTimer->stop();
}

TmyQuilltrackfrm::RefreshPause::~RefreshPause()
{
    // Lowered first, since the start below is refused while the count is above 0.
    --owner_.refreshPauses_;
    if (owner_.startupFinished_)
        owner_.startRefreshTimerIfWanted();
}

void TmyQuilltrackfrm::myRefreshTimerOnTimer()
{
    // An open menu was opened for the selection as it is now.
    if (const auto folder = selectedFolder(); folder && !QApplication::activePopupWidget())
        REFRESHLISTS(RefreshMode::Check, *folder, std::nullopt, true, false);
}

void TmyQuilltrackfrm::myOptSettingsOnClick()
{
    // Lives until the end of the method, so the timer starts again with the new interval, and only
    // if the new settings want it.
    const RefreshPause pause(*this);
    const Settings before = currentSettings();
    // The form works in whole seconds, the timer in milliseconds: 10000 is offered as 10 and
    // multiplied back afterwards.
    profileFrm->offerRefreshSeconds(myRefreshTimer->interval() / 1000);
    profileFrm->ShowModal();
    myRefreshTimer->setInterval(profileFrm->refreshSeconds() * 1000);
    // Once true it stays true, so a later visit without changes does not hide an earlier change
    // from the save on exit.
    settingsChanged_ = settingsChanged_ || currentSettings() != before;
}

void TmyQuilltrackfrm::myHelpAboutOnClick()
{
    myAboutFrm->ShowModal();
}

void TmyQuilltrackfrm::myProjectQuitOnClick()
{
    // Goes through closeEvent, so quitting from the menu saves just as closing the window does.
    close();
}

void TmyQuilltrackfrm::myClearMenuItemOnClick()
{
    myLogListBox->clear();
}

bool TmyQuilltrackfrm::runAndLog(const CvsRequest& request, LogGap gap)
{
    myCVS cvs(engine_);
    const bool succeeded = cvs.RunCVS(request);
    // The output is logged whether or not the run succeeded; callers learn the outcome from the
    // result.
    appendToLog(cvs.OutputList, gap);
    return succeeded;
}

void TmyQuilltrackfrm::appendToLog(std::span<const std::string> lines, LogGap gap)
{
    // A run that said nothing adds no empty line either.
    if (gap == LogGap::EmptyLine && !lines.empty())
        myLogListBox->append(Lines{""});
    myLogListBox->append(lines);
}
