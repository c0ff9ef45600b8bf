/*
 * Turns the settings file into a Settings value and back, and loads and saves two lists of lines.
 * Loading first works out defaults from the programs installed on this machine, then lets the
 * values in the file override them. Saving sets the given values on top of the text that the file
 * already has.
 */
#include "engine/uSettings.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int ShortestRefreshTime = 2000;
constexpr int RefreshTimeInsteadOfShorter = 10000;

/// `preferred` if there is such a program, else the first of the others that is installed.
std::string installedTool(const std::string& preferred, const Lines& others)
{
    if (platform::programExists(preferred))
        return preferred;
    // Just the word before the first blank is looked up, "kate" for "kate --block", but the whole
    // entry is returned, options included. Without a blank, substr takes all of it.
    const auto found = std::ranges::find_if(
        others, [](const std::string& tool) { return platform::programExists(tool.substr(0, tool.find(' '))); });
    // When nothing is found, the preferred name still comes back, so the setting is not left
    // empty.
    return found == others.end() ? preferred : *found;
}

Settings defaultSettings(const std::string& programFolder)
{
    Settings settings;
    settings.EXEPath = installedTool(programFolder + "cvs.exe", {"cvs"});
    // The options keep each editor from handing the file to a running copy and returning at once.
    settings.EditorPath = installedTool(platform::folderPart(platform::environment("USER_INI")) + "e.exe",
                                        {"mousepad --disable-server", "gedit --standalone", "kate --block"});
    // This copies the result of the search above, so viewer and editor start out as the same
    // program.
    settings.ViewerPath = settings.EditorPath;
    settings.DiffPath = installedTool("pmdiff.exe", {"meld", "kdiff3", "kompare", "xxdiff"});
    return settings;
}

/// An empty line would stand for the root folder, and one with code 0 for a part of itself.
void dropNonFolders(Lines& folders)
{
    std::erase_if(folders,
                  [](const std::string& line) { return line.empty() || line.find('\0') != std::string::npos; });
}

} // namespace

mySettings::mySettings(const platform::ProgramFiles& files)
    : programFolder_(files.programFolder()), SettingsFile(files.withExtension(".cfg")),
      ProjectListFile(StoredFile(files.withExtension(".prj")), dropNonFolders),
      CommentHistoryFile(StoredFile(files.withExtension(".ccm")))
{
}

Settings mySettings::LoadSettings()
{
    const platform::TAsciiIniFile ini(SettingsFile.load().value_or(""));
    const Settings defaults = defaultSettings(programFolder_);
    Settings settings{
        .EXEPath = ini.readString("CVS", "EXEPath", defaults.EXEPath),
        .ReadOnly = ini.readBool("CVS", "ReadOnly", defaults.ReadOnly),
        .ViewerPath = ini.readString("Global", "ViewerPath", defaults.ViewerPath),
        .EditorPath = ini.readString("Global", "EditorPath", defaults.EditorPath),
        .DiffPath = ini.readString("Global", "DiffPath", defaults.DiffPath),
        .RefreshActive = ini.readBool("Global", "RefreshActive", defaults.RefreshActive),
        .RefreshTime = ini.readInteger("Global", "RefreshTime", defaults.RefreshTime),
    };
    // A time that is too short becomes ten seconds, not the minimum: 1999 is loaded as 10000,
    // while 2000 stays.
    if (settings.RefreshTime < ShortestRefreshTime)
        settings.RefreshTime = RefreshTimeInsteadOfShorter;
    return settings;
}

void mySettings::SaveSettings(const Settings& settings, bool changed)
{
    // Unchanged settings are written only while untouched() holds; changed ones skip that test.
    if (!changed && !SettingsFile.untouched())
        return;

    platform::TAsciiIniFile ini(SettingsFile.read().value_or(""));
    ini.writeString("CVS", "EXEPath", settings.EXEPath);
    ini.writeBool("CVS", "ReadOnly", settings.ReadOnly);
    ini.writeString("Global", "ViewerPath", settings.ViewerPath);
    ini.writeString("Global", "EditorPath", settings.EditorPath);
    ini.writeString("Global", "DiffPath", settings.DiffPath);
    ini.writeBool("Global", "RefreshActive", settings.RefreshActive);
    ini.writeInteger("Global", "RefreshTime", settings.RefreshTime);
    SettingsFile.save(ini.text());
}

Lines mySettings::LoadProjects()
{
    return ProjectListFile.load();
}

Lines mySettings::LoadComments(Lines known)
{
    const Lines& stored = CommentHistoryFile.load();
    // The set holds views into the strings of `stored`, which must stay as they are until the
    // filtering is done. With a, b known and b, c stored, the result is a, b, c.
    const std::unordered_set<std::string_view> isStored(stored.begin(), stored.end());
    std::erase_if(known, [&](const std::string& comment) { return isStored.contains(comment); });
    known.insert(known.end(), stored.begin(), stored.end());
    return known;
}

void mySettings::SaveProjects(const Lines& folders, const Lines& comments)
{
    // Both saves are passed as functions, so neither has run, or thrown, before tryEverySave takes
    // over.
    tryEverySave({[&] { ProjectListFile.save(folders); }, [&] { CommentHistoryFile.save(comments); }});
}
