/*
 * Reads what cvs has noted about a working folder and joins it with cached states and facts from
 * the disk into the lines for two file lists. The ignore patterns must be loaded before either
 * list is built, because both filter by them. ReadEntries also fills EntriesList, from which
 * GetDirFiles learns which files are controlled, so it has to run first for the same folder. Roots
 * read here get a trailing slash, the form in which profiles are matched.
 */
#include "engine/uCVS.h"

#include "engine/Ignore.h"
#include "engine/Roots.h"
#include "platform/NameOrder.h"

#include <unordered_set>

namespace {

constexpr std::size_t StickyTagLimit = 40;

/// A damaged line must not give a row that stands for a whole folder or for another file.
bool isFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string_view::npos;
}

struct NotedEntry : EntryRec {
    bool dropped = false;
};

/// `log` is CVS/Entries.Log, where cvs notes each entry that it adds or removes until it gets round to
/// writing CVS/Entries again. After a run that aborted, its work stands only there.
std::vector<NotedEntry> fileEntries(std::string_view text, std::string_view log)
{
    std::vector<NotedEntry> entries;
    const auto note = [&entries](std::string_view line, bool dropped) {
        const EntryRec entry = myCVS::ParseEntry(line);
        // Lines for folders begin with "D" and not with a slash, and so are left out here.
        if (line.starts_with('/') && isFileName(entry.EntryName))
            entries.push_back({entry, dropped});
    };

    const auto lines = platform::lineViews(text);
    entries.reserve(lines.size());
    for (const std::string_view line : lines)
        note(line, false);
    for (const std::string_view line : platform::lineViews(log)) {
        // A removal is kept as an entry of its own for now, as it has to override an earlier line
        // for the same file.
        if (line.starts_with("A ") || line.starts_with("R "))
            note(line.substr(2), line.front() == 'R');
    }
    // Equal names must keep their order here, because the next step takes the last of them for the
    // latest.
    platform::sortByName(entries, &EntryRec::EntryName, FileOrderSuffix);

    // Of two lines for one file, cvs believes the later.
    const auto kept = std::unique(entries.rbegin(), entries.rend(),
                                  [](const EntryRec& a, const EntryRec& b) { return a.EntryName == b.EntryName; });
    // Running backwards, unique keeps the last of each name and gathers the survivors at the end.
    // From a, b1, b2 it keeps a and b2 in the last two places, and the one place before them is
    // erased.
    entries.erase(entries.begin(), kept.base());
    // Not earlier: without the removal in place, the older line for that file would have survived.
    std::erase_if(entries, [](const NotedEntry& entry) { return entry.dropped; });
    return entries;
}

Lines unlistedFileNames(const platform::Folder& folder, const Lines& listedNames)
{
    // The set holds views, so listedNames must outlive it and stay unchanged.
    const std::unordered_set<std::string_view> listed(listedNames.begin(), listedNames.end());
    Lines names;
    for (platform::FolderEntry& entry : folder.entries()) {
        if (!listed.contains(entry.name) && !platform::equalIgnoringCase(entry.name, IgnoreFileName))
            names.push_back(std::move(entry.name));
    }
    platform::sortByName(names, std::identity(), FileOrderSuffix);
    return names;
}

} // namespace

void myCVS::LoadIgnoreList(const std::string& Folder)
{
    IgnoreList = withFolderPatterns(userIgnorePatterns(), Folder);
}

bool myCVS::IsIgnored(std::string_view Name) const
{
    return matchesAny(IgnoreList, Name);
}

// "/a.c/1.2/time/-kb/Tv1" gives the name "a.c", revision "1.2", option "-kb" and sticky tag "v1",
// whose leading letter is cut off. A field without a closing slash comes out empty, so a line cut
// short within its name yields no name, and fileEntries drops it.
EntryRec myCVS::ParseEntry(std::string_view Line)
{
    const auto withoutFirst = [](std::string_view text) { return text.substr(text.empty() ? 0 : 1); };
    std::string_view rest = withoutFirst(Line);
    const auto nextField = [&rest] {
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return std::string_view();
        // The exchange moves `rest` past the slash and returns its old value, from which the field
        // is cut.
        return std::exchange(rest, rest.substr(slash + 1)).substr(0, slash);
    };

    EntryRec entry;
    entry.EntryName = nextField();
    entry.Revision = nextField();
    entry.Timestamp = nextField();
    entry.Option = nextField();
    entry.StickyTag = platform::firstCharacters(withoutFirst(rest), StickyTagLimit);
    return entry;
}

std::vector<EntryLine> myCVS::ReadEntries(const std::string& Folder)
{
    const auto file = platform::readFile(platform::joinPath(Folder, "CVS/Entries"));
    const auto log = platform::readFile(platform::joinPath(Folder, "CVS/Entries.Log"));
    const auto entries = fileEntries(file.bytes, log.bytes);
    const FolderStates& cached = engine_.StatusList.folder(Folder);

    EntriesList.clear();
    EntriesList.reserve(entries.size());
    std::vector<EntryLine> lines;
    lines.reserve(entries.size());
    for (const EntryRec& entry : entries) {
        // Ignored names are entered too, as EntriesList stands for all controlled files; just the
        // displayed lines leave them out.
        const std::string& name = EntriesList.emplace_back(entry.EntryName);
        if (!IsIgnored(name)) {
            // A cached state wins over the one that the entry carries by itself.
            lines.push_back({name, std::string(entry.Revision), std::string(entry.StickyTag), std::string(entry.Option),
                             cached.of(name).value_or(entry.Status), EntryTime(entry.Timestamp)});
        }
    }
    return lines;
}

std::vector<DiskFileLine> myCVS::GetDirFiles(const std::string& Folder, bool NotControlled) const
{
    // The controlled files are asked for by name, which saves listing and sorting the folder.
    const platform::Folder folder(Folder);
    const Lines unlisted = NotControlled ? unlistedFileNames(folder, EntriesList) : Lines();
    const Lines& names = NotControlled ? unlisted : EntriesList;

    std::vector<DiskFileLine> files;
    files.reserve(names.size());
    for (const std::string& name : names) {
        // An ignored name is settled without asking the disk, and a name for which the folder has
        // no facts is left out in the same way.
        if (const auto facts = IsIgnored(name) ? std::nullopt : folder.fileFacts(name))
            files.push_back({name, *facts});
    }
    return files;
}

std::string myCVS::ReadRoot(const std::string& Folder)
{
    const std::string root = storedRoot(Folder);
    // An empty root stays empty and does not turn into "/", which would look like a path.
    return root.empty() ? root : platform::withTrailingSlash(root);
}

// `Root` must end with a slash, as ReadRoot returns it. The first matching profile in the list
// wins, and an empty Text says that there is none. The password is filled in only on request.
RepositoryRoot myCVS::FindProfileRoot(std::string_view Root, bool WithPassword) const
{
    for (const AccessProfile& profile : engine_.profiles.GetProfileList()) {
        if (!profile.matches(Root))
            continue;
        const RepositoryRoot root = profile.root();
        return {platform::withTrailingSlash(root.Text), WithPassword ? root.Password : std::string()};
    }
    return {};
}
