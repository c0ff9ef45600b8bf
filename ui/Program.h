// The running program: the engine and the nine windows.
#pragma once

#include "engine/Engine.h"

#include <memory>

class QWidget;
class TmyQuilltrackfrm;
class tProfileFrm;
class TmyCommentFrm;
class TmyHistoryFrm;
class TmyCheckOutFrm;
class TupdateFrm;
class TmyImportFrm;
class TmyAboutFrm;
class TmyTagBranchFrm;

// The one instance of each window, for as long as a Program lives.
inline TmyQuilltrackfrm* myQuilltrackfrm = nullptr;
inline tProfileFrm* profileFrm = nullptr;
inline TmyCommentFrm* myCommentFrm = nullptr;
inline TmyHistoryFrm* myHistoryFrm = nullptr;
inline TmyCheckOutFrm* myCheckOutFrm = nullptr;
inline TupdateFrm* updateFrm = nullptr;
inline TmyImportFrm* myImportFrm = nullptr;
inline TmyAboutFrm* myAboutFrm = nullptr;
inline TmyTagBranchFrm* myTagBranchFrm = nullptr;

class Program : private EngineHost {
public:
    /// Creates the windows, hidden. The path of `executable` says where the program's files are.
    explicit Program(const std::string& executable);
    ~Program() override;

    QWidget& mainWindow() const { return *mainWindow_; }

private:
    std::string cvsPath() const override;
    void showWaitPointer(bool shown) override;
    void whileWaiting() override;
    void showHoldUp(std::string_view text) override;
    void ShowInfoMessage(std::string_view text) override;

    Engine engine_;
    std::unique_ptr<QWidget> mainWindow_; ///< Owns the dialogs.
};
