/*
 * Takes path texts apart and puts them together, and finds the home folder, the running program
 * and programs on PATH. The text functions build on joinPath and folderPart and never look at the
 * disk. ProgramFiles settles in its constructor where a program's files belong, and later only
 * appends extensions.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The type check matters because folders, too, can pass the X_OK test.
bool isExecutableFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string configHome()
{
    const std::string configured = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of .config in the home folder.
    return configured.starts_with('/') ? configured : joinPath(homeFolder(), ".config");
}

} // namespace

std::string withTrailingSlash(std::string_view path)
{
    return joinPath(path, "");
}

std::string withoutTrailingSlash(std::string_view path)
{
    // Stops at one character, so "///" becomes "/" and not an empty path.
    while (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    return std::string(path);
}

bool samePath(std::string_view a, std::string_view b)
{
    return withoutTrailingSlash(a) == withoutTrailingSlash(b);
}

std::string normalPath(std::string_view path)
{
    // Adding the slash first gives every spelling the same ending: both "/a/b/../c" and "/a/c/"
    // become "/a/c/".
    return std::filesystem::path(withTrailingSlash(path)).lexically_normal();
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    // A name with a leading slash is still appended: "/a" and "/b" give "/a//b". An empty folder
    // gives a path from the root.
    std::string path(folder);
    if (!path.ends_with('/'))
        path += '/';
    return path += name;
}

std::string folderPart(std::string_view path)
{
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, hence the empty result. In
    // namePart the same wrap yields the whole text.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string namePart(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string environment(const char* name)
{
    const char* const value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder()
{
    if (std::string home = environment("HOME"); !home.empty())
        return home;
    const passwd* const account = ::getpwuid(::getuid());
    return account ? account->pw_dir : "/";
}

std::string executablePath()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

bool programExists(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return isExecutableFile(program);

    const std::string searchPath = environment("PATH");
    for (std::size_t start = 0; start < searchPath.size();) {
        // The last part has no colon after it, so its end is capped at the length of PATH.
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        if (end > start && isExecutableFile(joinPath(searchPath.substr(start, end - start), program)))
            return true;
        start = end + 1;
    }
    return false;
}

ProgramFiles::ProgramFiles(const std::string& executable, std::string_view configName)
    : programFolder_(folderPart(executable))
{
    // A bin folder, or one the user cannot write to, counts as installed.
    const bool installed = programFolder_.ends_with("/bin/") || ::access(programFolder_.c_str(), W_OK) != 0;
    const std::string name = namePart(executable);
    // Only the last extension is cut: "tool.x" gives "tool", and a name without a dot stays whole.
    stem_ = joinPath(installed ? joinPath(configHome(), configName) : programFolder_, name.substr(0, name.rfind('.')));
}

std::string ProgramFiles::withExtension(std::string_view extension) const
{
    return stem_ + std::string(extension);
}

} // namespace platform
