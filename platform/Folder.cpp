/*
 * Lists open folders, answers questions about their entries, and makes temporary folders that are
 * removed with their content. Listing and removal share forEachEntry, which reads raw directory
 * records and so also works inside a signal handler. The handler learns what to remove from one
 * process-wide pointer, so it covers only the PrivateFolder path registered last. That pointer
 * refers to the object's own string and must be withdrawn before the string changes.
 */
#include "platform/Folder.h"

#include "platform/NameOrder.h"
#include "platform/Paths.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::string temporaryFolder()
{
    // The first variable with a value wins, so TMP goes before TMPDIR.
    for (const char* const variable : {"TMP", "TMPDIR"}) {
        if (std::string value = environment(variable); !value.empty())
            return value;
    }
    return "/tmp";
}

/// A DIR stream would cost a large allocation and three more system calls for each folder of a tree,
/// and could not be used in a signal handler.
template <typename Visit>
void forEachEntry(const Descriptor& folder, Visit visit)
{
    // The records are read in place as dirent64, hence the alignment.
    alignas(dirent64) std::array<char, 32768> buffer;
    // Both the end (0) and a failure (-1) stop the loop, which is why a folder that could not be
    // opened looks empty.
    for (ssize_t size = 0; (size = ::getdents64(folder.get(), buffer.data(), buffer.size())) > 0;) {
        for (const char* next = buffer.data(); next < buffer.data() + size;) {
            const auto* const entry = reinterpret_cast<const dirent64*>(next);
            next += entry->d_reclen;
            if (const std::string_view name = entry->d_name; name != "." && name != "..")
                visit(*entry);
        }
    }
}

// Borrowed from the path_ of a PrivateFolder; null when there is nothing to remove.
std::atomic<const char*> folderToRemoveOnSignal = nullptr;

/// Uses nothing that a signal handler may not.
void removeWithContent(int parent, const char* name)
{
    // O_NOFOLLOW keeps the removal inside the tree: a link to a folder is never entered.
    if (const Descriptor folder(::openat(parent, name, FolderFlags | O_NOFOLLOW)); folder) {
        forEachEntry(folder, [&](const dirent64& entry) {
            // Files and links go at the first try. A folder makes unlinkat fail, and only then is
            // it emptied and removed by recursion.
            if (::unlinkat(folder.get(), entry.d_name, 0) != 0)
                removeWithContent(folder.get(), entry.d_name);
        });
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void removeFolderAndDie(int signal)
{
    if (const char* const path = folderToRemoveOnSignal)
        removeWithContent(AT_FDCWD, path);
    // Raising the signal again with its default action lets the parent see that the signal ended
    // the program.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removeOnSignal(const char* path)
{
    folderToRemoveOnSignal = path;
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        // A signal that was ignored before, as SIGHUP is under nohup, goes back to being ignored.
        if (std::signal(signal, removeFolderAndDie) == SIG_IGN)
            std::signal(signal, SIG_IGN);
    }
}

void keepOnSignal(const char* path)
{
    // Compares addresses, not texts: the pointer is cleared only if it is still this folder's, so
    // a later registration by another object survives.
    folderToRemoveOnSignal.compare_exchange_strong(path, nullptr);
}

} // namespace

Folder::Folder(const std::string& path) : descriptor_(::open(path.c_str(), FolderFlags)) {}

// Opening relative to the parent's descriptor still works if the parent is renamed meanwhile.
// Unlike the other constructor, this one refuses a link.
Folder::Folder(const Folder& parent, const std::string& name)
    : descriptor_(::openat(parent.descriptor_.get(), name.c_str(), FolderFlags | O_NOFOLLOW))
{
}

// Reading moves the descriptor's position and nothing rewinds it, so a second call would find no
// entries.
std::vector<FolderEntry> Folder::entries() const
{
    std::vector<FolderEntry> found;
    forEachEntry(descriptor_, [&](const dirent64& entry) {
        found.push_back({entry.d_name, kindOf(entry.d_name, entry.d_type)});
    });
    sortByName(found, &FolderEntry::name);
    return found;
}

FolderEntry::Kind Folder::kindOf(const char* name, unsigned type) const
{
    struct stat status {};
    // Some file systems leave the type unknown, and only then is the entry itself examined.
    if (type == DT_UNKNOWN && ::fstatat(descriptor_.get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0)
        type = IFTODT(status.st_mode);
    if (type == DT_DIR)
        return FolderEntry::Kind::Folder;
    // A link that dangles or leads to a file falls through to Kind::File.
    if (type == DT_LNK && ::fstatat(descriptor_.get(), name, &status, 0) == 0 && S_ISDIR(status.st_mode))
        return FolderEntry::Kind::LinkToFolder;
    return FolderEntry::Kind::File;
}

std::optional<FileFacts> Folder::fileFacts(const std::string& name) const
{
    struct stat status {};
    // The second call serves dangling links, giving the time and size of the link itself.
    const bool found = ::fstatat(descriptor_.get(), name.c_str(), &status, 0) == 0
                       || ::fstatat(descriptor_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found || S_ISDIR(status.st_mode))
        return std::nullopt;
    return FileFacts{status.st_mtime, status.st_size};
}

std::error_code whyNotEnterable(const std::string& path)
{
    // Without this check the added slash would turn an empty path into the root folder.
    if (path.empty())
        return make_error_code(std::errc::no_such_file_or_directory);
    // The slash makes access fail for a file, even an executable one.
    return ::access(withTrailingSlash(path).c_str(), X_OK) == 0 ? std::error_code() : lastError();
}

bool isWritableFolder(const std::string& path)
{
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool removeEmptyFolder(const std::string& path)
{
    return ::rmdir(path.c_str()) == 0;
}

ScopedFolder::ScopedFolder(std::string path) : path_(std::move(path))
{
    ::mkdir(path_.c_str(), S_IRWXU); // a failure shows when the folder is written to
}

ScopedFolder::~ScopedFolder()
{
    removeWithContent(AT_FDCWD, path_.c_str());
}

PrivateFolder::~PrivateFolder()
{
    if (isIntact())
        removeWithContent(AT_FDCWD, path_.c_str());
    // Withdrawn only after the removal, so a signal that arrives halfway still gets the rest
    // removed.
    keepOnSignal(path_.c_str());
}

std::optional<std::string> PrivateFolder::path()
{
    // A cleaner may have removed the folder, and anyone could then have taken its name.
    if (isIntact())
        return path_;

    std::error_code error;
    // Made absolute so that the path holds after a change of the working folder.
    std::string fresh = std::filesystem::absolute(joinPath(temporaryFolder(), prefix_ + "-XXXXXX"), error);
    if (error || !::mkdtemp(fresh.data()))
        return std::nullopt;
    // Must come before the assignment, which may free or overwrite the characters that the handler
    // would read.
    keepOnSignal(path_.c_str());
    path_ = fresh;
    removeOnSignal(path_.c_str());
    return path_;
}

bool PrivateFolder::isIntact() const
{
    struct stat status {};
    // lstat makes a link that took the name count as not intact, and the owner check rules out
    // another user's folder.
    return ::lstat(path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

} // namespace platform
