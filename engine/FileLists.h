// The rows of the two file lists: how a folder gives them, and how a refresh brings the rows that
// are shown in line with them.
#pragma once

#include "engine/Engine.h"
#include "engine/Entries.h"

#include <functional>

enum class RefreshMode {
    Full,   ///< Rebuild the list.
    Check,  ///< The periodic refresh, in place.
    Update, ///< After cvs has brought files up to date: those that are unchanged become "Actual".
    State,  ///< After anything else that may have changed files.
};

/// The mode for the refresh after an update, commit or checkout: a run that failed confirms nothing.
constexpr RefreshMode modeAfterRun(bool succeeded)
{
    return succeeded ? RefreshMode::Update : RefreshMode::State;
}

struct CVSListRow : EntryLine {
    std::optional<platform::FileFacts> Disk;
};
using NonCVSListRow = DiskFileLine;

/// The text of a cell. Dates are formatted only here, and so only for the rows in sight.
std::string cellText(const CVSListRow& row, int column);
std::string cellText(const NonCVSListRow& row, int column);

/// Decides the state of each controlled file. In mode Update the unchanged files among `selected`
/// (all of them, when none is selected) are remembered as "Actual".
std::vector<CVSListRow> readControlledFiles(Engine& engine, const std::string& folder, RefreshMode mode,
                                            const Lines& selected);
std::vector<NonCVSListRow> readNotControlledFiles(Engine& engine, const std::string& folder);

/// The rows to show next. Rows keep their places and new ones go last, unless the list is rebuilt.
/// With names in `onlyFiles`, Update and State rewrite no other existing row.
std::vector<CVSListRow> refreshedRows(RefreshMode mode, const std::vector<CVSListRow>& shown,
                                      std::vector<CVSListRow> fresh, const Lines& onlyFiles);
std::vector<NonCVSListRow> refreshedRows(RefreshMode mode, const std::vector<NonCVSListRow>& shown,
                                         std::vector<NonCVSListRow> fresh);

/// Visits every folder below `folder` once, but for CVS folders, hidden ones and links.
void forEachSubfolder(const std::string& folder, const std::function<void(const std::string&)>& visit);
