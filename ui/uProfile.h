// The settings dialog. Its controls hold the settings for the whole run, and its second page edits
// the access profiles: entry i of the name box is profile i. Every change takes effect at once.
#pragma once

#include "engine/Engine.h"
#include "engine/uSettings.h"
#include "ui/Dialog.h"
#include "ui_uProfile.h"

class tProfileFrm : public Dialog, private Ui_profileFrm {
    Q_OBJECT

public:
    tProfileFrm(Engine& engine, QWidget* parent);

    /// All but `RefreshTime`, which the main window's timer holds.
    Settings settings() const;
    void showSettings(const Settings& settings);

    /// A value outside the spin box's range is not taken.
    void offerRefreshSeconds(int seconds);
    int refreshSeconds() const;

    /// Throws FileError.
    void LoadProfiles();

private slots:
    void profileFrmOnShow();
    void profileFrmOnClose();
    void CloseClick();
    void myNameChanged();
    void NameCmbOnItemSelect();
    void NewBtnOnClick();
    void DelBtnOnClick();
    void UserEditOnChange();
    void PassEditOnChange();
    void RepoEditOnChange();
    void AccessCmbOnItemSelect();

private:
    AccessProfile profileShown() const;
    void selectProfile(int index);
    void EnableProfileControls(bool Enable);
    void AppendProfileLine();
    void StoreCurrentProfile();
    void DeleteCurrentProfile();

    ProfileStore& profiles_;
    bool profilesListed_ = false;
    bool LoadingProfiles = false; ///< The controls are being filled: their change events store nothing.
};
