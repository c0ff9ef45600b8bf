// The main window. Its source is split by job; the headings below name the files.
#pragma once

#include "engine/FileLists.h"
#include "engine/uCVS.h"
#include "engine/uSettings.h"
#include "ui/ProjectModel.h"
#include "ui/widgets/FileRows.h"
#include "ui_uMain.h"

class ElidedLabel;
class QTimer;

class TmyQuilltrackfrm : public QMainWindow, private Ui_myQuilltrackfrm {
    Q_OBJECT

public:
    explicit TmyQuilltrackfrm(Engine& engine);

    // uMain.cpp: layout, start, close, timers, log
    enum class LogGap { None, EmptyLine };
    /// Runs cvs and appends what it said to the log.
    bool runAndLog(const CvsRequest& request, LogGap gap = LogGap::None);
    void appendToLog(std::span<const std::string> lines, LogGap gap = LogGap::None);

    // uMainTree.cpp
    std::optional<std::string> selectedFolder() const;
    void ADDFOLDERTOPROJECTS(const std::string& Folder, bool Save);
    /// Caches the states of a folder that was just checked out, and selects it if the tree has it.
    void showCheckout(const std::string& folder, RefreshMode mode, bool recursive);

    // uMainLists.cpp
    /// The one entry for refreshing the page shown. Subfolders are walked only when the whole folder
    /// is meant: no `FileList`, and no row selected. Whatever `UpdateList` says, the rows of a folder
    /// other than the selected one never reach a list.
    void REFRESHLISTS(RefreshMode Mode, const std::string& Path, const std::optional<Lines>& FileList, bool UpdateList,
                      bool Recursive);
    /// The selected names of the controlled list for "CVS", else those of the other list.
    Lines GETFILELIST(std::string_view List) const;
    /// For display only.
    std::string GETFILELISTSTRING(std::string_view List) const;
    /// Empty unless exactly one controlled file is selected. Without the mark of a removed file.
    std::string GETFILEREVISION() const;

public slots:
    void refreshMenuItemOnClick();

private slots:
    // uMain.cpp
    void myStartTimerOnTimer();
    void myRefreshTimerOnTimer();
    void myOptSettingsOnClick();
    void myClearMenuItemOnClick();
    void myHelpAboutOnClick();
    void myProjectQuitOnClick();

    // uMainTree.cpp
    void myProjectAddMnuItemOnClick();
    void myProjectRemoveItemOnClick();
    void myProjectOutlnOnClick();
    void projectExpand();
    void projectCollapse();

    // uMainAvailability.cpp
    void myCVSListOnItemFocus();
    void myNonCVSListOnItemFocus();
    void myFilesNotebookOnPageChanged();

    // uMainCommands.cpp
    void myCVSUpdateOnClick();
    void myCVSCommitOnClick();
    void myCVSEditOnClick();
    void myCVSUnEditOnClick();
    void myAddFilesOnClick();
    void myAddDirectoryOnClick();
    void myDeleteBothOnClick();
    void myDeleteLocalOnClick();
    void myCVSCreateTagBranchOnClick();
    void myProjectCVSCheckoutOnClick();
    void myProjectCVSImportOnClick();
    void myProjectCVSRepoOnClick();

    // uMainTools.cpp
    void myCVSDiffOnClick();
    void myCVSHistoryOnClick();
    void myFileViewOnClick();
    void myFileEditOnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Keeps the periodic refresh out of a command. At the end the timer runs if start-up has
    /// finished and automatic refresh is on, whether or not it ran before.
    class RefreshPause {
    public:
        explicit RefreshPause(TmyQuilltrackfrm& owner);
        RefreshPause(const RefreshPause&) = delete;
        RefreshPause& operator=(const RefreshPause&) = delete;
        ~RefreshPause();

    private:
        TmyQuilltrackfrm& owner_;
    };

    // uMain.cpp
    void setUpBars();
    void setStartingSize();
    void myQuilltrackfrmOnShow();
    bool myQuilltrackfrmOnClose();
    void showProgress(const QString& text);
    void loadSettings();
    Settings currentSettings() const;
    void startRefreshTimerIfWanted();

    // uMainTree.cpp
    void setUpTree();
    const FolderNode* selectedNode() const;
    void selectNode(const FolderNode& node);
    void loadProjects();
    void saveProjects();

    // uMainLists.cpp
    void setUpLists();
    bool controlledPageShown() const;
    Lines selectedFilesOfPageShown() const;
    bool isListed(std::string_view folder) const;
    void refreshSubfolders(RefreshMode mode, const std::string& folder);
    void REFRESHCONTRDIR(RefreshMode Mode, const std::string& Path, const Lines& FileList, bool UpdateList);
    void REFRESHNOTCONTRDIR(RefreshMode Mode, const std::string& Path);
    void showInStatusBar(const std::string& folder);
    bool narrowSelectionToRemovedFiles();

    // uMainAvailability.cpp
    void REFRESHENABLEDSTATE();

    // uMainCommands.cpp
    void refreshAndUnselect(RefreshMode mode, const std::string& folder, bool recursive);
    void runOnSelectedFiles(const std::string& operation, const Lines& options);

    Engine& engine_;
    mySettings storage_;
    ProjectModel projects_;
    std::unique_ptr<FileRows<CVSListRow>> controlledFiles_;
    std::unique_ptr<FileRows<NonCVSListRow>> notControlledFiles_;
    std::optional<std::string> listedFolder_; ///< Whose files the two lists hold.

    ElidedLabel* myFolderStatusPanel = nullptr;
    ElidedLabel* myRootStatusPanel = nullptr;
    QTimer* myStartTimer;
    QTimer* myRefreshTimer;
    bool myStarted = false;
    bool startupFinished_ = false;
    bool settingsChanged_ = false;
    int refreshPauses_ = 0; ///< A command can be given while another's refresh walks the subfolders.
};
