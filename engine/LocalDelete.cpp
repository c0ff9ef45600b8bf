/*
 * Deletes files or one folder directly on the disk and reports each result as log lines. A failure
 * becomes a "failed" line, so one file that cannot be deleted does not stop the others.
 */
#include "engine/LocalDelete.h"

#include "platform/Files.h"
#include "platform/Folder.h"
#include "platform/Paths.h"

#include <algorithm>

namespace {

constexpr const char* LocalDeleteHeading = "Local delete of files and/or directories:";
constexpr const char* DeleteFilesHeading = "Delete files:";
constexpr const char* DeleteDirectoryHeading = "Delete directory:";
constexpr const char* ResultOkText = "-> ok";
constexpr const char* ResultFailedText = "-> failed";

std::string resultLine(const std::string& path, bool succeeded)
{
    return path + ' ' + (succeeded ? ResultOkText : ResultFailedText);
}

bool removeFolderWithFiles(const std::string& path)
{
    // This must precede the listing, which would otherwise show the files of the link's target and
    // have them deleted.
    if (platform::isLink(path))
        return platform::deleteFile(path);

    const auto entries = platform::Folder(path).entries();
    // Both checks come before the first deletion, so a refusal leaves the folder whole. Removing a
    // folder needs write access to its parent, hence the "..".
    if (std::ranges::count(entries, platform::FolderEntry::Kind::Folder, &platform::FolderEntry::kind) > 0
        || !platform::isWritableFolder(platform::joinPath(path, "..")))
        return false;
    // Single failures are not collected here: a file that remains makes the removal of the folder
    // fail, and that is reported.
    for (const platform::FolderEntry& entry : entries)
        platform::deleteFile(platform::joinPath(path, entry.name));
    return platform::removeEmptyFolder(path);
}

} // namespace

DeleteReport deleteLocalFiles(const std::string& folder, const Lines& names)
{
    DeleteReport report{{LocalDeleteHeading, DeleteFilesHeading}};
    for (const std::string& name : names) {
        const std::string path = platform::joinPath(folder, name);
        report.lines.push_back(resultLine(path, platform::deleteFile(path)));
    }
    return report;
}

DeleteReport deleteLocalFolder(const std::string& folder)
{
    // With a trailing slash a link would be taken for the folder that it points to.
    const bool removed = removeFolderWithFiles(platform::withoutTrailingSlash(folder));
    // The log shows the path as it was given, with its slash if it had one.
    return {{LocalDeleteHeading, DeleteDirectoryHeading, resultLine(folder, removed)}, removed};
}
