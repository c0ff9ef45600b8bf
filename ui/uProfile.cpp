/*
 * Keeps three things in step: the fields of the dialog, the entries of the name box and the
 * profile list of the engine. Choosing an entry fills the fields from the profile with the same
 * index, and every edit writes all fields back to that profile at once. Filling the fields raises
 * the same change events as typing, so `LoadingProfiles` is set meanwhile to keep half-filled
 * fields from being stored. LoadProfiles must have succeeded before entries and profiles match;
 * the list is saved when the dialog closes.
 */
#include "ui/uProfile.h"

#include "engine/uUtils.h"
#include "ui/Feedback.h"
#include "ui/Text.h"

#include <QScopedValueRollback>

namespace {

// These are positions in the access box, so they must match the order in which LoadProfiles adds
// "local" and "pserver".
constexpr int LocalAccess = 0;
constexpr int PserverAccess = 1;
constexpr const char* NewProfileName = "<untitled>";

} // namespace

tProfileFrm::tProfileFrm(Engine& engine, QWidget* parent) : Dialog(parent), profiles_(engine.profiles)
{
    setupUi(this);
    NameCmb->setCompleter(nullptr); // typing renames the profile; it does not look for another
}

Settings tProfileFrm::settings() const
{
    return {
        .EXEPath = myCVSEditFileName->fileName(),
        .ReadOnly = myCheckoutROChb->isChecked(),
        .ViewerPath = myViewerEditFileName->fileName(),
        .EditorPath = myEditorEditFileName->fileName(),
        .DiffPath = myDiffEditFileName->fileName(),
        .RefreshActive = myRefreshChb->isChecked(),
    };
}

void tProfileFrm::showSettings(const Settings& settings)
{
    myCVSEditFileName->setFileName(settings.EXEPath);
    myCheckoutROChb->setChecked(settings.ReadOnly);
    myViewerEditFileName->setFileName(settings.ViewerPath);
    myEditorEditFileName->setFileName(settings.EditorPath);
    myDiffEditFileName->setFileName(settings.DiffPath);
    myRefreshChb->setChecked(settings.RefreshActive);
}

void tProfileFrm::offerRefreshSeconds(int seconds)
{
    if (seconds >= myRefreshSpin->minimum() && seconds <= myRefreshSpin->maximum())
        myRefreshSpin->setValue(seconds);
}

int tProfileFrm::refreshSeconds() const
{
    return myRefreshSpin->value();
}

void tProfileFrm::LoadProfiles()
{
    // The flag is set after everything has been read and listed. If loading throws, it stays false
    // and the next call starts afresh, which is why the boxes are cleared first.
    if (profilesListed_)
        return;
    {
        const QScopedValueRollback loading(LoadingProfiles, true);
        AccessCmb->clear();
        AccessCmb->addItems({"local", "pserver"});
        AccessCmb->setCurrentIndex(-1);
        EnableProfileControls(false);

        profiles_.load();
        NameCmb->clear();
        for (const AccessProfile& profile : profiles_.GetProfileList())
            NameCmb->addItem(toText(profile.Name));
    }
    profilesListed_ = true;
    // Called outside the block above, since NameCmbOnItemSelect does nothing while
    // `LoadingProfiles` is set. With no profiles the box has no entry 0, so no fields are filled
    // and the controls stay disabled.
    selectProfile(0);
}

void tProfileFrm::profileFrmOnShow()
{
    // Start-up may not have got this far, and edits to a list that is not shown would land on the
    // wrong profiles.
    reportingErrors([this] { LoadProfiles(); });
}

void tProfileFrm::profileFrmOnClose()
{
    // Until the dialog closes, edits live in the list in memory; this writes them out.
    reportingErrors([this] { profiles_.save(); });
}

void tProfileFrm::CloseClick()
{
    reject();
}

// The password is scrambled here and unscrambled in NameCmbOnItemSelect, so the list holds the
// scrambled form and the field the plain one. Any access entry other than "local", even none,
// counts as not local.
AccessProfile tProfileFrm::profileShown() const
{
    return {toBytes(NameCmb->currentText()), toBytes(UserEdit->text()), ScramblePassword(toBytes(PassEdit->text())),
            toBytes(RepoEdit->text()), AccessCmb->currentIndex() == LocalAccess};
}

/// Qt reports no selection when the index stays the same, although the entry there may be another.
void tProfileFrm::selectProfile(int index)
{
    {
        // The flag silences the box's own signal, and the direct call below then fills the fields
        // exactly once, whether or not the index changed. After the first of two profiles is
        // deleted, index 0 stays but stands for the former second one.
        const QScopedValueRollback loading(LoadingProfiles, true);
        NameCmb->setCurrentIndex(index);
    }
    NameCmbOnItemSelect();
    // Comes after the fields are filled, because the login fields depend on the access entry of
    // the new profile.
    EnableProfileControls(NameCmb->count() > 0);
}

void tProfileFrm::NameCmbOnItemSelect()
{
    if (LoadingProfiles || NameCmb->currentIndex() < 0)
        return;
    {
        // Without the flag, setting the user would at once store the new user together with the
        // previous profile's password and repository, overwriting the profile that is being read.
        const QScopedValueRollback loading(LoadingProfiles, true);
        const AccessProfile& profile = profiles_.GetProfileList().at(static_cast<std::size_t>(NameCmb->currentIndex()));
        UserEdit->setText(toText(profile.User));
        PassEdit->setText(toText(UnscramblePassword(profile.Password)));
        RepoEdit->setText(toText(profile.Repository));
        AccessCmb->setCurrentIndex(profile.Local ? LocalAccess : PserverAccess);
    }
    // The values written back are those just shown; the call is needed for the preview label.
    StoreCurrentProfile();
}

void tProfileFrm::myNameChanged()
{
    // A selection also changes the text, to the name that the entry already has.
    const int index = NameCmb->currentIndex();
    if (LoadingProfiles || index < 0 || NameCmb->currentText() == NameCmb->itemText(index))
        return;

    const int cursor = NameCmb->lineEdit()->cursorPosition();
    // Setting the entry's text also rewrites the edit field and moves its cursor to the end, so
    // the position is put back for typing in the middle of a name. The signal this raises ends at
    // the check above, as text and entry are then equal.
    NameCmb->setItemText(index, NameCmb->currentText());
    NameCmb->lineEdit()->setCursorPosition(cursor);
    StoreCurrentProfile();
}

void tProfileFrm::UserEditOnChange()
{
    StoreCurrentProfile();
}

void tProfileFrm::PassEditOnChange()
{
    StoreCurrentProfile();
}

void tProfileFrm::RepoEditOnChange()
{
    StoreCurrentProfile();
}

void tProfileFrm::AccessCmbOnItemSelect()
{
    EnableProfileControls(NameCmb->count() > 0);
    StoreCurrentProfile();
}

void tProfileFrm::NewBtnOnClick()
{
    AppendProfileLine();
    selectProfile(NameCmb->count() - 1);
}

void tProfileFrm::DelBtnOnClick()
{
    DeleteCurrentProfile();
    selectProfile(NameCmb->count() - 1);
}

// With a pserver profile all five controls are enabled; with a local one, user and password are
// not. `Enable` false turns off all five.
void tProfileFrm::EnableProfileControls(bool Enable)
{
    const bool needsLogin = Enable && AccessCmb->currentIndex() != LocalAccess;
    NameCmb->setEnabled(Enable);
    UserEdit->setEnabled(needsLogin);
    PassEdit->setEnabled(needsLogin);
    RepoEdit->setEnabled(Enable);
    AccessCmb->setEnabled(Enable);
}

void tProfileFrm::AppendProfileLine()
{
    const QScopedValueRollback loading(LoadingProfiles, true);
    // The new profile starts as a copy of the fields shown, with just the name replaced. Profile
    // and entry are both added at the end, which keeps their indexes equal. The flag is needed as
    // an empty box selects its first new entry by itself.
    profiles_.GetProfileList().emplace_back(profileShown()).Name = NewProfileName;
    NameCmb->addItem(NewProfileName);
}

// Replaces the whole profile, not just the field that changed, so it relies on all fields
// belonging to the current entry.
void tProfileFrm::StoreCurrentProfile()
{
    if (LoadingProfiles || NameCmb->currentIndex() < 0)
        return;
    AccessProfile& profile = profiles_.GetProfileList().at(static_cast<std::size_t>(NameCmb->currentIndex()));
    profile = profileShown();
    CVSRootContentLbl->setText(toText(profile.preview()));
}

void tProfileFrm::DeleteCurrentProfile()
{
    const int index = NameCmb->currentIndex();
    if (index < 0)
        return;
    // Removing the entry moves the box to another one. The flag holds back the events of that move
    // until list and box have the same length again; the caller then selects an entry.
    const QScopedValueRollback loading(LoadingProfiles, true);
    auto& list = profiles_.GetProfileList();
    list.erase(list.begin() + index);
    NameCmb->removeItem(index);
}
