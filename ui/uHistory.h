// The history window: the revisions of one file, and the external tools on copies of them.
#pragma once

#include "engine/CvsLog.h"
#include "engine/Engine.h"
#include "ui/Dialog.h"
#include "ui_uHistory.h"

std::string historyCaption(std::string_view fileName);

// Call setHistory before showing the window, since the title is made on show. Each menu slot
// passes its own action to RunRevisionTool, so the shared steps stand in one place.
class TmyHistoryFrm : public Dialog, private Ui_myHistoryFrm {
    Q_OBJECT

public:
    TmyHistoryFrm(Engine& engine, QWidget* parent);

    void setHistory(std::string folder, std::string fileName, std::vector<HistoryListRow> rows);

private slots:
    void myHistoryFrmOnShow();
    void myHistoryListOnItemFocus();
    void myViewMenuItemOnClick() { RunRevisionTool(myViewMenuItem); }
    void myEditMenuItemOnClick() { RunRevisionTool(myEditMenuItem); }
    void myDiffWorkingMenuItemOnClick() { RunRevisionTool(myDiffWorkingMenuItem); }
    void myDiffSelectedMenuItemOnClick() { RunRevisionTool(myDiffSelectedMenuItem); }

private:
    std::string toolFor(const QAction* item) const;
    void RunRevisionTool(const QAction* Sender);

    Engine& engine_;
    // Row numbers from the list index straight into this model.
    RowModel<HistoryListRow> revisions_;
    // Together with the name below, says which file the rows belong to. setHistory replaces all
    // three at once, since revisions are fetched by this folder and name.
    std::string HistoryFolder;
    std::string HistoryFileName;
};
