/*
 * Builds the rows of a folder's two file lists and merges freshly read rows into those already
 * shown. A read joins the entries of cvs with the files on disk and derives each controlled file's
 * state; refreshedRows then pairs old and new rows by name and picks, by mode, which of the two
 * survives. The pairs are pointers into the fresh vector, which must not grow or move while they
 * are in use. States confirmed by an update go to the engine's StatusList, which outlives the
 * rows.
 */
#include "engine/FileLists.h"

#include "engine/uCVS.h"
#include "platform/Dates.h"

#include <algorithm>
#include <unordered_set>

namespace {

using NameSet = std::unordered_set<std::string_view>;

/// Nothing when the file is as cvs left it.
std::optional<FileState> changedState(const CVSListRow& row)
{
    // This test comes first because the time comparison below reads Disk. A file that is gone
    // counts as Absent even when it is marked as added or removed.
    if (!row.Disk)
        return FileState::Absent;
    if (row.isAdded() || row.isRemoved()) // whatever its time, a commit is still to come
        return FileState::Modified;
    // An entry that holds a remark has no instant, so it equals no disk time and goes on to the
    // conflict test.
    if (row.LastUpdate.is(row.Disk->modified))
        return std::nullopt;
    return row.LastUpdate.marksConflict() ? FileState::Conflict : FileState::Modified;
}

/// For each shown row, the fresh row of the same name, or null.
template <typename Row>
std::vector<Row*> pairByName(const std::vector<Row>& shown, std::vector<Row>& fresh)
{
    std::vector<Row*> partners(shown.size());
    std::unordered_map<std::string_view, Row*> displaced;
    // Rows at the same index are paired without a lookup, which covers an unchanged list. With a,
    // b, c shown and a, c fresh, a pairs here and c is set aside for the second pass, where b
    // finds no partner and stays null.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (i < shown.size() && shown[i].Name == fresh[i].Name)
            partners[i] = &fresh[i];
        else
            displaced.emplace(fresh[i].Name, &fresh[i]);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A row that is already paired gets the end iterator, which skips the assignment and keeps
        // its partner.
        const auto found = partners[i] ? displaced.end() : displaced.find(shown[i].Name);
        if (found != displaced.end())
            partners[i] = found->second;
    }
    return partners;
}

/// One row for each fresh file: those that are shown first, in their order, then the new ones.
template <typename Row, typename Predicate>
std::vector<Row> inShownOrder(const std::vector<Row>& shown, std::vector<Row>& fresh, Predicate rewrites)
{
    const std::vector<Row*> partners = pairByName(shown, fresh);
    std::vector<bool> placed(fresh.size());
    std::vector<Row> rows;
    rows.reserve(fresh.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (partners[i]) {
            // A shown row that may not be rewritten still needs a partner to stay, so a file that
            // has gone drops out either way.
            rows.push_back(rewrites(shown[i]) ? *partners[i] : shown[i]);
            // The distance from the start of the fresh rows is the partner's index; marking it
            // keeps the last loop from adding the file again.
            placed[static_cast<std::size_t>(partners[i] - fresh.data())] = true;
        }
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!placed[i])
            rows.push_back(fresh[i]);
    }
    return rows;
}

} // namespace

std::string cellText(const CVSListRow& row, int column)
{
    // The disk time is of interest only where it may differ from the entry's time, so other states
    // leave column 6 blank.
    const bool differs = row.State == FileState::Modified || row.State == FileState::Conflict;
    switch (column) {
    case 0:
        return row.Name;
    case 1:
        return row.Revision;
    case 2:
        return row.Tag;
    case 3:
        return row.Option;
    case 4:
        return std::string(stateText(row.State));
    case 5:
        return row.LastUpdate.text();
    case 6:
        return row.Disk && differs ? platform::dateTimeText(row.Disk->modified) : "";
    default:
        return row.Disk ? std::to_string(row.Disk->size) : "";
    }
}

std::string cellText(const NonCVSListRow& row, int column)
{
    switch (column) {
    case 0:
        return row.Name;
    case 1:
        return platform::dateTimeText(row.Facts.modified);
    default:
        return std::to_string(row.Facts.size);
    }
}

std::vector<CVSListRow> readControlledFiles(Engine& engine, const std::string& folder, RefreshMode mode,
                                            const Lines& selected)
{
    myCVS cvs(engine);
    cvs.LoadIgnoreList(folder);
    // The entries must be read before the disk files are listed, as the walk below relies on both
    // having the same order.
    std::vector<EntryLine> entries = cvs.ReadEntries(folder);
    const std::vector<DiskFileLine> disk = cvs.GetDirFiles(folder, false);

    const NameSet covered(selected.begin(), selected.end());
    FolderStates& cached = engine.StatusList.folder(folder);

    // The disk files are the entries less the absent ones, in the same order.
    auto nextOnDisk = disk.begin();
    std::vector<CVSListRow> rows;
    rows.reserve(entries.size());
    for (EntryLine& entry : entries) {
        CVSListRow& row = rows.emplace_back(CVSListRow{std::move(entry), std::nullopt});
        // Both lists are walked in step. With entries a, b, c and files a, c, the name b does not
        // match, so its Disk stays empty and the iterator waits at c. A file without an entry
        // would hold the iterator there and leave all later rows without a Disk.
        if (nextOnDisk != disk.end() && nextOnDisk->Name == row.Name)
            row.Disk = (nextOnDisk++)->Facts;

        // Changes seen on disk outrank what cvs has confirmed. An unchanged file outside the
        // update keeps the state that came with its entry.
        if (const auto state = changedState(row)) {
            row.State = *state;
        } else if (mode == RefreshMode::Update && (covered.empty() || covered.contains(row.Name))) {
            row.State = FileState::Actual;
            cached.set(row.Name, row.State);
        }
    }
    return rows;
}

std::vector<NonCVSListRow> readNotControlledFiles(Engine& engine, const std::string& folder)
{
    myCVS cvs(engine);
    cvs.LoadIgnoreList(folder);
    // The result is dropped: the call is made for its effect on cvs before the listing.
    cvs.ReadEntries(folder);
    return cvs.GetDirFiles(folder, true);
}

std::vector<CVSListRow> refreshedRows(RefreshMode mode, const std::vector<CVSListRow>& shown,
                                      std::vector<CVSListRow> fresh, const Lines& onlyFiles)
{
    if (mode == RefreshMode::Full)
        return fresh;

    if (mode == RefreshMode::Check) {
        const auto partners = pairByName(shown, fresh);
        // Only State and Disk are brought up to date. Rows without a partner stay as they were,
        // and new files do not appear until a refresh in another mode.
        std::vector<CVSListRow> rows = shown;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (partners[i]) {
                rows[i].State = partners[i]->State;
                rows[i].Disk = partners[i]->Disk;
            }
        }
        return rows;
    }

    const NameSet listed(onlyFiles.begin(), onlyFiles.end());
    // No names means that every paired row takes its fresh contents.
    return inShownOrder(shown, fresh,
                        [&](const CVSListRow& row) { return listed.empty() || listed.contains(row.Name); });
}

std::vector<NonCVSListRow> refreshedRows(RefreshMode mode, const std::vector<NonCVSListRow>& shown,
                                         std::vector<NonCVSListRow> fresh)
{
    const auto sameFiles = [&] {
        // Equal sizes alone would miss a rename: a, b against a, c leaves b without a partner, so
        // the lists differ.
        return shown.size() == fresh.size() && std::ranges::count(pairByName(shown, fresh), nullptr) == 0;
    };
    if (mode == RefreshMode::Full || (mode == RefreshMode::Check && !sameFiles()))
        return fresh;
    return inShownOrder(shown, fresh, [](const NonCVSListRow&) { return true; });
}

void forEachSubfolder(const std::string& folder, const std::function<void(const std::string&)>& visit)
{
    // The listing is complete before the first visit, and a subfolder is listed only after its own
    // visit, so what a visit changes inside it is seen.
    const auto entries = platform::Folder(folder).entries();
    for (const auto& [name, kind] : entries) {
        if (kind != platform::FolderEntry::Kind::Folder || name == "CVS" || name.starts_with('.'))
            continue;
        const std::string subfolder = platform::joinPath(folder, name);
        visit(subfolder);
        forEachSubfolder(subfolder, visit);
    }
}
