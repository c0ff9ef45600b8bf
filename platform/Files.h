// Reading, writing and deleting whole files. Nothing here throws: errors are returned.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

struct FileContent {
    std::string bytes; ///< What could be read, also after an error.
    std::error_code error;

    bool missing() const
    {
        return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    }
};

/// Reads a regular file. Anything else is an error, so a pipe or a device never blocks the caller.
FileContent readFile(const std::string& path);

/// Who may read a file that does not exist yet. An existing file keeps its permissions.
enum class Readers { Anyone, OwnerOnly };

/// Replaces the file atomically: after a failure or a crash it is still its old self. A link is
/// followed, and a missing folder is created.
[[nodiscard]] std::error_code saveFile(const std::string& path, std::string_view bytes,
                                       Readers readers = Readers::Anyone);

/// Writes a short-lived file that only its owner can read, without waiting for the disk.
[[nodiscard]] std::error_code writeScratchFile(const std::string& path, std::string_view bytes);

/// Copies a file with its permissions and time, or a link as a link. `to` must not exist.
[[nodiscard]] std::error_code cloneFile(const std::string& from, const std::string& to);

/// Removes a file or a link, never what the link points to.
bool deleteFile(const std::string& path);

/// Whether the name is taken by anything at all, a dangling link included.
bool exists(const std::string& path);
bool isFolder(const std::string& path);
bool isLink(const std::string& path);
bool hasContent(const std::string& path);

/// Whether both paths lead to the same file or folder, links followed.
bool sameFile(const std::string& a, const std::string& b);

/// Deletes a file when it goes out of scope.
class ScopedFile {
public:
    explicit ScopedFile(std::string path) : path_(std::move(path)) {}
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    ~ScopedFile() { deleteFile(path_); }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace platform
