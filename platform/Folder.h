// Looking into a folder.
#pragma once

#include "platform/Descriptor.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
    enum class Kind { File, Folder, LinkToFolder };

    std::string name;
    Kind kind = Kind::File;
};

struct FileFacts {
    std::time_t modified = 0;
    std::int64_t size = 0;
};

/// An open folder. One that is missing or unreadable behaves like an empty one.
class Folder {
public:
    explicit Folder(const std::string& path);
    Folder(const Folder& parent, const std::string& name);

    /// Every entry but "." and "..", ordered by name ignoring case. Can be read once.
    std::vector<FolderEntry> entries() const;

    /// Time and size of a file, through a link if it leads anywhere. Nothing for a folder.
    std::optional<FileFacts> fileFacts(const std::string& name) const;

private:
    FolderEntry::Kind kindOf(const char* name, unsigned type) const;

    Descriptor descriptor_;
};

/// Why a process could not change into `path`, or no error.
std::error_code whyNotEnterable(const std::string& path);

/// Whether the user may add names to the folder and remove them from it.
bool isWritableFolder(const std::string& path);

bool removeEmptyFolder(const std::string& path);

/// Makes a folder, and removes it with its content when it goes out of scope.
class ScopedFolder {
public:
    explicit ScopedFolder(std::string path);
    ScopedFolder(const ScopedFolder&) = delete;
    ScopedFolder& operator=(const ScopedFolder&) = delete;
    ~ScopedFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A folder for temporary files that no other user can look into. It is made on first use and
/// removed, with its content, by the destructor or when a signal asks the program to end.
class PrivateFolder {
public:
    explicit PrivateFolder(std::string prefix) : prefix_(std::move(prefix)) {}
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    /// The absolute path, or nothing when the folder cannot be made.
    std::optional<std::string> path();

private:
    bool isIntact() const;

    std::string prefix_;
    std::string path_;
};

} // namespace platform
