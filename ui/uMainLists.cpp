// The main window's two file lists and what is selected in them.
#include "platform/Dates.h"
#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/uMain.h"
#include "ui/widgets/ElidedLabel.h"

#include <QDeadlineTimer>
#include <QTabBar>

// Creates both row holders, which the other methods use without a null check. It must therefore
// have run before a refresh, a page change or a tree selection can reach them.
void TmyQuilltrackfrm::setUpLists()
{
    const QString date = toText(platform::dateTimeText(std::time(nullptr)));
    const QString state = toText(stateText(FileState::SeemsActual));
    controlledFiles_ = std::make_unique<FileRows<CVSListRow>>(*myCVSList, QList<Column>{
                                                                              {"Name", 100, "CONTRIBUTING.txt"},
                                                                              {"Revision", 60, "1.1.1.1.2.10"},
                                                                              {"Tag", 80, "RELEASE_1_0"},
                                                                              {"Option", 40},
                                                                              {"State", 80, state},
                                                                              {"Last update", 120, date},
                                                                              {"Local modified", 120, date},
                                                                              {"Filesize", 80, {}, Qt::AlignRight},
                                                                          });
    notControlledFiles_ =
        std::make_unique<FileRows<NonCVSListRow>>(*myNonCVSList, QList<Column>{
                                                                     {"Filename", 160},
                                                                     {"Local modified", 138, date},
                                                                     {"Filesize", 100, {}, Qt::AlignRight},
                                                                 });
    attachPopup(*myCVSList, *myPopupMenuCVS);
    attachPopup(*myNonCVSList, *myPopupMenuNonCVS);

    QFont bold;
    bold.setBold(true);
    myFilesNotebook->tabBar()->setFont(bold);
}

// The choice between the two lists rests on the order of the pages: index 0 is the controlled
// files, and any other index counts as the other list.
bool TmyQuilltrackfrm::controlledPageShown() const
{
    return myFilesNotebook->currentIndex() == 0;
}

// False while no folder is selected, as `listedFolder_` is then empty. Paths are compared with
// samePath, not as plain text.
bool TmyQuilltrackfrm::isListed(std::string_view folder) const
{
    return listedFolder_ && platform::samePath(*listedFolder_, folder);
}

// Refreshes the page shown and leaves the hidden one alone. On the controlled page, subfolders are
// walked if `Recursive` is set, no `FileList` was given and no file is selected. An empty list is
// not the same as none: `Lines()` prevents the walk, `std::nullopt` allows it.
void TmyQuilltrackfrm::REFRESHLISTS(RefreshMode Mode, const std::string& Path, const std::optional<Lines>& FileList,
                                    bool UpdateList, bool Recursive)
{
    if (!controlledPageShown()) {
        REFRESHNOTCONTRDIR(Mode, Path);
        return;
    }
    // The list comes first: the user can work on during the walk, and its end must change nothing.
    const bool walks = !FileList && Recursive && myCVSList->SelectedCount() == 0;
    REFRESHCONTRDIR(Mode, Path, FileList.value_or(Lines()), UpdateList);
    if (walks)
        refreshSubfolders(Mode, Path);
    // REFRESHCONTRDIR leaves the path it read last in the status bar, such as "proj/src/ui" after
    // a walk from "proj". This puts the listed folder back. The text matters beyond display:
    // myProjectOutlnOnClick compares it with the selected folder to decide on a new read.
    if (walks || !isListed(Path))
        showInStatusBar(listedFolder_.value_or(""));
}

void TmyQuilltrackfrm::refreshSubfolders(RefreshMode mode, const std::string& folder)
{
    constexpr int MillisecondsBetweenBreaks = 30;
    // A deadline of 0 has expired at once, so the first break comes right after the first
    // subfolder and its path gets painted. Later breaks are at least 30 ms apart: at 10 ms a
    // folder, they follow folders 1, 4 and 7.
    QDeadlineTimer nextBreak(0);
    forEachSubfolder(folder, [&](const std::string& subfolder) {
        // `false` keeps the visible rows untouched. The subfolder's states are read through the
        // engine, and its path goes to the status bar.
        REFRESHCONTRDIR(mode, subfolder, {}, false);
        if (!nextBreak.hasExpired())
            return;
        // Under a dialog, the only input would be to the button whose handler is still running.
        if (QApplication::activeModalWidget())
            repaintAndDropInput();
        else
            QCoreApplication::processEvents();
        nextBreak.setRemainingTime(MillisecondsBetweenBreaks);
    });
}

void TmyQuilltrackfrm::REFRESHCONTRDIR(RefreshMode Mode, const std::string& Path, const Lines& FileList,
                                       bool UpdateList)
{
    // The rows belong to the listed folder, so a folder that is not listed must not replace them,
    // even if the caller asks for an update.
    const bool shown = UpdateList && isListed(Path);
    // The selected names are collected just for an Update of the visible list; in other modes, and
    // for folders not shown, the reader gets an empty list.
    const Lines selected = shown && Mode == RefreshMode::Update ? GETFILELIST("CVS") : Lines();
    auto fresh = readControlledFiles(engine_, Path, Mode, selected);
    // The fresh rows are combined with those on screen according to `Mode` and `FileList`, so the
    // old rows have to be read before `show` replaces them.
    if (shown)
        controlledFiles_->show(refreshedRows(Mode, controlledFiles_->rows(), std::move(fresh), FileList));
    showInStatusBar(Path);
}

// For a folder that is not listed this does nothing at all: unlike REFRESHCONTRDIR, it neither
// reads the files nor touches the status bar.
void TmyQuilltrackfrm::REFRESHNOTCONTRDIR(RefreshMode Mode, const std::string& Path)
{
    if (isListed(Path))
        notControlledFiles_->show(
            refreshedRows(Mode, notControlledFiles_->rows(), readNotControlledFiles(engine_, Path)));
}

void TmyQuilltrackfrm::showInStatusBar(const std::string& folder)
{
    myFolderStatusPanel->setText(toText(folder));
    myRootStatusPanel->setText(toText(myCVS(engine_).FindProfileRoot(myCVS::ReadRoot(folder), false).Text));
}

// The exact text "CVS" picks the controlled list; any other text, such as "nonCVS", picks the
// other one.
Lines TmyQuilltrackfrm::GETFILELIST(std::string_view List) const
{
    return List == "CVS" ? controlledFiles_->selectedNames() : notControlledFiles_->selectedNames();
}

std::string TmyQuilltrackfrm::GETFILELISTSTRING(std::string_view List) const
{
    return fileListText(GETFILELIST(List));
}

// Empty unless exactly one controlled file is selected. The revision of a removed file carries a
// one-character mark in front, which is cut off: "-1.4" gives "1.4", while "1.4" of any other file
// stays whole.
std::string TmyQuilltrackfrm::GETFILEREVISION() const
{
    const std::vector<int> rows = myCVSList->selectedRows();
    if (rows.size() != 1)
        return {};
    const CVSListRow& file = controlledFiles_->row(rows.front());
    return file.Revision.substr(file.isRemoved() ? 1 : 0);
}

Lines TmyQuilltrackfrm::selectedFilesOfPageShown() const
{
    return GETFILELIST(controlledPageShown() ? "CVS" : "nonCVS");
}

/// False when that leaves nothing selected.
bool TmyQuilltrackfrm::narrowSelectionToRemovedFiles()
{
    // With rows 0, 2 and 5 selected and just row 2 removed, {2} is selected and the result is
    // true. If none is removed, the empty list is still passed to selectRows, so the old selection
    // does not stay behind.
    std::vector<int> rows = myCVSList->selectedRows();
    std::erase_if(rows, [this](int row) { return !controlledFiles_->row(row).isRemoved(); });
    myCVSList->selectRows(rows);
    return !rows.empty();
}
