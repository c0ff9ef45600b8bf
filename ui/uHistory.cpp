/*
 * Shows the revisions of one file and opens external tools on fetched copies of them. The caller
 * passes folder, name and rows together, and showing the window then builds the title from them.
 * The selection decides which menu items are enabled, and the chosen item decides both the tool
 * and the files it gets.
 */
#include "ui/uHistory.h"

#include "engine/Tools.h"
#include "platform/Dates.h"
#include "ui/Controls.h"
#include "ui/Feedback.h"
#include "ui/Program.h"
#include "ui/uProfile.h"

#include <list>

std::string historyCaption(std::string_view fileName)
{
    // For main.c the result is "History: main.c".
    constexpr const char* HistoryTitle = "History";
    return std::string(HistoryTitle).append(": ").append(fileName);
}

TmyHistoryFrm::TmyHistoryFrm(Engine& engine, QWidget* parent)
    : Dialog(parent), engine_(engine), revisions_({
                                           {"Revision", 100, {}, Qt::AlignRight},
                                           {"Date", 140, toText(platform::dateTimeText(std::time(nullptr)))},
                                           {"Branch", 130},
                                           {"Comment", 400},
                                       })
{
    setupUi(this);
    myHistoryList->setRowModel(revisions_, revisions_.columns());
    const QMargins margins = layout()->contentsMargins();
    // Only ever widens the window, so that all columns and the layout's margins fit.
    resize(std::max(width(), myHistoryList->widthForAllColumns() + margins.left() + margins.right()), height());
    // Comes after the measuring, so that the stretched width of the last column does not count in
    // it.
    myHistoryList->header()->setStretchLastSection(true);
    attachPopup(*myHistoryList, *myListPopupMenu);
}

void TmyHistoryFrm::setHistory(std::string folder, std::string fileName, std::vector<HistoryListRow> rows)
{
    HistoryFolder = std::move(folder);
    HistoryFileName = std::move(fileName);
    revisions_.replaceRows(std::move(rows));
    myHistoryList->scrollToTop();
}

void TmyHistoryFrm::myHistoryFrmOnShow()
{
    setWindowTitle(toText(historyCaption(HistoryFileName)));
    myCommentMemo->clear();
}

void TmyHistoryFrm::myHistoryListOnItemFocus()
{
    // The number of selected rows rules the menu, but the comment shown belongs to the focused
    // row, which need not be selected.
    const int selected = myHistoryList->SelectedCount();
    myViewMenuItem->setEnabled(selected > 0);
    myEditMenuItem->setEnabled(selected > 0);
    myDiffWorkingMenuItem->setEnabled(selected == 1);
    myDiffSelectedMenuItem->setEnabled(selected == 2);

    const QModelIndex focused = myHistoryList->currentIndex();
    myCommentMemo->setPlainText(focused.isValid() ? toText(revisions_.row(focused.row()).Comment) : QString());
}

std::string TmyHistoryFrm::toolFor(const QAction* item) const
{
    const Settings settings = profileFrm->settings();
    if (item == myViewMenuItem)
        return settings.ViewerPath;
    // Both diff items end here, as does any action that is neither view nor edit.
    return item == myEditMenuItem ? settings.EditorPath : settings.DiffPath;
}

void TmyHistoryFrm::RunRevisionTool(const QAction* Sender)
{
    std::vector<int> rows = myHistoryList->selectedRows();
    const std::string tool = toolFor(Sender);
    if (rows.empty() || refusesTool(engine_.host, tool))
        return;
    // A tool gets two revisions at most: of rows 1, 3 and 5, rows 1 and 5 remain.
    if (rows.size() > 2)
        rows = {rows.front(), rows.back()};

    // The copies must last until the tool has ended, hence the wait below. A list never moves its
    // elements, so each copy stays where it was built.
    std::list<RevisionCopy> copies;
    Lines paths;
    for (const int row : rows) {
        const RevisionCopy& copy =
            copies.emplace_back(engine_, HistoryFolder, HistoryFileName, revisions_.row(row).Revision);
        if (!copy.fetched()) {
            ShowInfoMessage(platform::join(copy.run().errorLines(), "\n"));
            // One failed fetch ends the whole command, before any tool starts.
            return;
        }
        paths.push_back(copy.path());
    }
    // The working file goes after the revision, so the diff tool gets the revision as its first
    // path.
    if (Sender == myDiffWorkingMenuItem)
        paths.push_back(platform::joinPath(HistoryFolder, HistoryFileName));
    StartExternalTool(engine_.host, tool, paths, ToolWait::UntilEnded);
}
