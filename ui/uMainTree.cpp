// The main window's project tree.
#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/Program.h"
#include "ui/uComment.h"
#include "ui/uMain.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/tEditFileName.h"

namespace {

// Climbs until the parent is the root, which has no parent itself. For root > project in row 2 >
// src > ui, the result is 2. The node must lie below the root: for the root itself, `Parent` would
// be null.
int projectRowOf(const FolderNode* node)
{
    while (node->Parent->Parent)
        node = node->Parent;
    return node->Row;
}

} // namespace

void TmyQuilltrackfrm::setUpTree()
{
    // The model has to be set before the connection is made, because setModel gives the view a new
    // selection model.
    myProjectOutln->setModel(&projects_);
    attachPopup(*myProjectOutln, *myPopupMenuPrj);
    // The lists must follow the selection however it changes, not only on a click.
    connect(myProjectOutln->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TmyQuilltrackfrm::myProjectOutlnOnClick);
}

// Null when nothing is selected. The pointer leads into the tree of `projects_`, so it must not be
// kept across a reload or a removal; code that outlives one keeps the path from selectedFolder()
// instead.
const FolderNode* TmyQuilltrackfrm::selectedNode() const
{
    const QModelIndexList selected = myProjectOutln->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? nullptr : &projects_.nodeAt(selected.first());
}

std::optional<std::string> TmyQuilltrackfrm::selectedFolder() const
{
    const FolderNode* const node = selectedNode();
    return node ? std::optional(node->FullPath()) : std::nullopt;
}

void TmyQuilltrackfrm::selectNode(const FolderNode& node)
{
    const QModelIndex place = projects_.indexOf(node);
    // Starts at the node and goes up through its ancestors, so the whole branch is open before the
    // view scrolls to it.
    for (QModelIndex ancestor = place; ancestor.isValid(); ancestor = ancestor.parent())
        myProjectOutln->expand(ancestor);
    myProjectOutln->selectionModel()->setCurrentIndex(place, QItemSelectionModel::ClearAndSelect);
    myProjectOutln->scrollTo(place);
}

void TmyQuilltrackfrm::myProjectOutlnOnClick()
{
    const auto folder = selectedFolder();
    // Stores the new folder and compares the old one with it in one step. From here on, isListed
    // answers for the new folder, which the refresh below needs in order to show its rows.
    const bool otherFolder = std::exchange(listedFolder_, folder) != folder;
    if (otherFolder) {
        // The hidden list too: its selection still feeds the commands that every page offers.
        controlledFiles_->clear();
        notControlledFiles_->clear();
    }
    // The same folder is read again if the status bar shows another path. With no folder selected,
    // the lists stay empty and just the enabled states are updated.
    if (folder && (otherFolder || toText(*folder) != myFolderStatusPanel->text()))
        REFRESHLISTS(RefreshMode::Full, *folder, std::nullopt, true, false);
    REFRESHENABLEDSTATE();
}

void TmyQuilltrackfrm::ADDFOLDERTOPROJECTS(const std::string& Folder, bool Save)
{
    const WaitPointer wait;
    projects_.add(Folder);
    // loadProjects passes false: saving after each folder would write a list that is only partly
    // loaded.
    if (Save)
        saveProjects();
}

void TmyQuilltrackfrm::loadProjects()
{
    // Read before the tree is cleared, so an exception while reading leaves the old tree in place.
    const Lines folders = storage_.LoadProjects();
    projects_.clear();
    for (const std::string& folder : folders)
        ADDFOLDERTOPROJECTS(folder, false);
    myCommentFrm->setHistory(storage_.LoadComments(myCommentFrm->history()));
}

void TmyQuilltrackfrm::saveProjects()
{
    storage_.SaveProjects(projects_.tree().projectFolders(), myCommentFrm->history());
}

void TmyQuilltrackfrm::myProjectAddMnuItemOnClick()
{
    const RefreshPause pause(*this);
    if (const auto folder = chooseFolder(this, {"myChangeDirDialog", "Verzeichnis wählen", "&Hinzufügen"}))
        reportingErrors([&] { ADDFOLDERTOPROJECTS(*folder, true); });
}

void TmyQuilltrackfrm::myProjectRemoveItemOnClick()
{
    const RefreshPause pause(*this);
    const FolderNode* const node = selectedNode();
    if (!node)
        return;

    // Clearing the selection also runs myProjectOutlnOnClick, which empties both lists as no
    // folder is selected any more. `node` stays valid, as the model itself has not changed yet.
    myProjectOutln->selectionModel()->clear(); // or Qt would select a neighbour
    projects_.remove(*node);
    reportingErrors([this] { saveProjects(); });
}

void TmyQuilltrackfrm::refreshMenuItemOnClick()
{
    const WaitPointer wait;
    // Path and project row are noted before loadProjects replaces the nodes. Afterwards they serve
    // to find the place again, or the nearest one left. If there is none, myProjectOutlnOnClick is
    // called by hand to bring the lists in line.
    const auto folder = selectedFolder();
    const int project = folder ? projectRowOf(selectedNode()) : 0;

    reportingErrors([this] { loadProjects(); });

    if (!folder)
        return;
    if (const FolderNode* const node = projects_.tree().nearest(*folder, project))
        selectNode(*node);
    else
        myProjectOutlnOnClick();
}

void TmyQuilltrackfrm::showCheckout(const std::string& folder, RefreshMode mode, bool recursive)
{
    // REFRESHLISTS does not walk the subfolders while files are selected, so the selection has to
    // go first.
    myCVSList->clearSelection();
    REFRESHLISTS(mode, folder, std::nullopt, true, recursive);
    refreshMenuItemOnClick();

    const FolderNode* const node = projects_.tree().nearest(folder);
    // `nearest` may answer with a different folder, so the node is selected only if its path is
    // the one asked for.
    if (node && platform::samePath(node->FullPath(), folder))
        selectNode(*node);
}

void TmyQuilltrackfrm::projectExpand()
{
    myProjectOutln->expandAll();
    myProjectOutln->showSelection();
}

void TmyQuilltrackfrm::projectCollapse()
{
    myProjectOutln->collapseAll();
    myProjectOutln->showSelection();
}
