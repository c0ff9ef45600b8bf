// Deleting from the disk without telling cvs. A link is deleted itself, never what it points to.
#pragma once

#include "platform/Text.h"

struct DeleteReport {
    Lines lines; ///< For the log.
    bool folderRemoved = false;
};

DeleteReport deleteLocalFiles(const std::string& folder, const Lines& names);

/// Deletes the folder with its files. When it holds a subfolder, or could not itself be removed
/// afterwards, nothing is deleted.
DeleteReport deleteLocalFolder(const std::string& folder);
