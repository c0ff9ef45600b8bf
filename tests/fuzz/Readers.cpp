/*
 * Runs one input through the readers for working folders, profiles, settings and logs, and checks
 * what must hold for any bytes. The input is written out as CVS control files first, then parsed
 * again as profile lines, as an ini text and as log output. A broken promise leaves as an
 * exception, which stops the fuzzer and fails the test.
 */
#include "tests/fuzz/Readers.h"

#include "engine/CvsLog.h"
#include "engine/FileLists.h"
#include "engine/Roots.h"
#include "engine/uCVS.h"
#include "platform/IniFile.h"
#include "tests/support/RecordingHost.h"

#include <filesystem>
#include <set>

namespace {

void require(bool condition, const char* promise)
{
    if (!condition)
        throw std::logic_error(promise);
}

void workingFolder(Engine& engine, const std::string& folder, std::string_view bytes)
{
    std::filesystem::create_directories(folder + "/CVS");
    // writeScratchFile returns an error that is false on success, hence the negation.
    for (const char* const name : {"/CVS/Entries", "/CVS/Entries.Log", "/CVS/Root", "/.cvsignore"})
        require(!platform::writeScratchFile(folder + name, bytes), "the scratch folder is writable");

    std::set<std::string> names;
    for (const CVSListRow& row : readControlledFiles(engine, folder, RefreshMode::Update, {})) {
        require(names.insert(row.Name).second, "a file has one row");
        // A name such as ../x or a/b changes the parent after normalizing. An empty name does not,
        // so it needs its own check.
        require(std::filesystem::path(folder + '/' + row.Name).lexically_normal().parent_path() == folder
                    && !row.Name.empty(),
                "a row names something in its folder");
        for (int column = 0; column < 8; ++column)
            cellText(row, column);
    }
}

void profiles(const Lines& lines, const std::string& root)
{
    for (const std::string& line : lines) {
        const AccessProfile profile = AccessProfile::fromLine(line);
        // A line break left inside a field would split the saved line in two, so exactly one line
        // must come back.
        const Lines written = platform::splitLines(profile.line() + "\r\n");
        require(written.size() == 1 && AccessProfile::fromLine(written[0]) == profile, "a profile survives its file");
        require(profile.matches(platform::withTrailingSlash(profile.root().Text)), "a profile matches its own root");
        // Either answer is fine for these two calls; they only have to cope with any root.
        profile.matches(root);
        sameRepository(withoutPassword(line), root);
    }
}

void settings(std::string_view bytes)
{
    platform::TAsciiIniFile ini(bytes);
    ini.readInteger("Global", "RefreshTime", 0);
    ini.writeString("CVS", "EXEPath", "mine");
    // The value must be found again in the written text, however damaged the sections around it
    // are.
    require(platform::TAsciiIniFile(ini.text()).readString("CVS", "EXEPath", "") == "mine",
            "a setting survives its file");
}

void logs(const Lines& lines)
{
    tagNames(lines);
    // Digits and dots leave no room for a slash that would lead into another folder.
    for (const HistoryListRow& row : historyRows(lines))
        require(row.Revision.find_first_not_of("0123456789.") == std::string::npos,
                "a revision is safe in a file name");
}

} // namespace

void feedEveryReader(const std::string& folder, std::string_view bytes)
{
    RecordingHost host;
    Engine engine(host, folder + "/quillex");
    // This comes first because it writes the CVS/Root that ReadRoot reads for the profiles.
    workingFolder(engine, folder, bytes);
    profiles(platform::splitLines(bytes), myCVS::ReadRoot(folder));
    settings(bytes);
    logs(platform::splitLines(bytes, platform::LineEnds::AlsoCr));
}
