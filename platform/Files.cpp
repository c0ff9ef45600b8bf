/*
 * Reads, replaces, copies and removes whole files through POSIX calls, handing failures back as
 * std::error_code or bool. saveFile writes a draft beside the target and renames it over the
 * target as its last step, so a reader meets either the old content or the new. The final
 * permissions come from the file being replaced or, for a new one, from newFileMode.
 */
#include "platform/Files.h"

#include "platform/Descriptor.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr mode_t OwnerOnlyMode = 0600;

std::error_code writeAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // One call may take only part: of 10 bytes it may accept 4, and the next round offers the
        // other 6.
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

/// Unlike realpath, this also finds the target of a link that points to no file yet.
std::string followLinks(std::filesystem::path path)
{
    // Ends the walk when links form a circle; stat in saveFile then reports the loop.
    constexpr int MostLinks = 40;
    for (int hops = 0; hops < MostLinks; ++hops) {
        std::error_code noLink;
        const auto target = std::filesystem::read_symlink(path, noLink);
        if (noLink)
            break;
        // A relative target counts from the link's own folder: /a/link to ../b/f gives /a/../b/f.
        // An absolute target replaces the whole path.
        path = path.parent_path() / target;
    }
    return path;
}

mode_t newFileMode(Readers readers)
{
    if (readers == Readers::OwnerOnly)
        return OwnerOnlyMode;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // fchmod in saveFile ignores the umask, so it is applied here: a mask of 022 gives 0644.
    return 0666 & ~mask;
}

} // namespace

FileContent readFile(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting for a pipe's writer, before the type can be checked.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0)
        return {{}, lastError()};
    if (!S_ISREG(status.st_mode))
        return {{}, make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported)};

    FileContent content;
    // The extra byte leaves room for the read that finds the end: 100 bytes get a buffer of 101,
    // so nothing has to grow. Files in /proc may report size 0 and start with one byte.
    content.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        // A read into no space would return 0 and look like the end of the file.
        if (size == content.bytes.size())
            content.bytes.resize(size * 2);
        const ssize_t count = ::read(file.get(), &content.bytes[size], content.bytes.size() - size);
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            content.error = lastError();
            break;
        }
    }
    content.bytes.resize(size);
    return content;
}

std::error_code saveFile(const std::string& path, std::string_view bytes, Readers readers)
{
    const std::string target = followLinks(path);

    mode_t mode = newFileMode(readers);
    if (struct stat old{}; ::stat(target.c_str(), &old) == 0) {
        // A rename would go through even when the user has write-protected the file.
        if (::access(target.c_str(), W_OK) != 0)
            return lastError();
        mode = old.st_mode & ALLPERMS;
    } else if (errno != ENOENT) {
        return lastError();
    }

    std::error_code error;
    // A failure here is reported only if the draft cannot be made either; otherwise the result of
    // writeAll replaces it.
    std::filesystem::create_directories(folderPart(target), error);

    // The draft shares the target's folder because rename cannot cross file systems.
    std::string draft = target + ".XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file)
        return error ? error : lastError();

    error = writeAll(file, bytes);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (!error
        && (::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0
            || ::rename(draft.c_str(), target.c_str()) != 0))
        error = lastError();
    if (error)
        deleteFile(draft);
    return error;
}

std::error_code writeScratchFile(const std::string& path, std::string_view bytes)
{
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OwnerOnlyMode));
    return file ? writeAll(file, bytes) : lastError();
}

std::error_code cloneFile(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Links go first, since copy_file would copy what they point to.
    if (isLink(from))
        fs::copy_symlink(from, to, error);
    else if (const auto time = fs::last_write_time(from, error); !error && fs::copy_file(from, to, error))
        fs::last_write_time(to, time, error);
    return error;
}

bool deleteFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

bool exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool isFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isLink(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool hasContent(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_size > 0;
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code missing;
    return std::filesystem::equivalent(a, b, missing);
}

} // namespace platform
