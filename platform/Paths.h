// Path texts, and the places that the environment names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string withTrailingSlash(std::string_view path);

/// The root folder keeps its slash.
std::string withoutTrailingSlash(std::string_view path);

/// Equal but for slashes at the end.
bool samePath(std::string_view a, std::string_view b);

/// Without doubled slashes, "." and "..", and with a slash at the end. The disk is not asked.
std::string normalPath(std::string_view path);

std::string joinPath(std::string_view folder, std::string_view name);

/// `path` up to and including its last slash; empty when it has none.
std::string folderPart(std::string_view path);

/// What follows the last slash of `path`.
std::string namePart(std::string_view path);

/// Empty when the variable is not set.
std::string environment(const char* name);

std::string homeFolder();

/// The real path of the running program.
std::string executablePath();

/// Whether `program`, looked for on PATH when it names no folder, can be run.
bool programExists(const std::string& program);

/// Names the files that a program keeps between runs: they share its base name and lie beside it,
/// or, for an installed copy, in the user's configuration folder.
class ProgramFiles {
public:
    ProgramFiles(const std::string& executable, std::string_view configName);

    /// The folder of the executable, with a trailing slash.
    const std::string& programFolder() const { return programFolder_; }
    std::string withExtension(std::string_view extension) const;

private:
    std::string programFolder_;
    std::string stem_;
};

} // namespace platform
