// How myCVS runs cvs: through a command file in the private folder, with two logs beside it.
#include "engine/KeptFiles.h"
#include "engine/PasswordFile.h"
#include "engine/uCVS.h"
#include "engine/uExec.h"
#include "platform/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>

namespace {

using platform::joinPath;
using platform::shellQuoted;

constexpr std::size_t DisplayLineLimit = 255;

struct RunFiles {
    explicit RunFiles(const std::string& folder)
        : OutputLog(joinPath(folder, "CVSOUT.LOG")), ErrorLog(joinPath(folder, "CVSERR.LOG")),
          CommandFile(joinPath(folder, "cvsstart.cmd")), passwordFile(joinPath(folder, "cvspass"))
    {
        platform::deleteFile(OutputLog);
        platform::deleteFile(ErrorLog);
    }

    std::string OutputLog;
    std::string ErrorLog;
    platform::ScopedFile CommandFile;
    platform::ScopedFile passwordFile;
};

std::string commandFileText(const std::string& cvsPath, const CommandLine& command, const RepositoryRoot& root,
                            bool namesRoot, const RunFiles& files)
{
    // Redirecting first brings the shell's own complaints into the log too.
    std::string text = "exec 2> " + shellQuoted(files.ErrorLog) + " 1> "
                       + shellQuoted(command.outputFile.empty() ? files.OutputLog : command.outputFile) + '\n';
    if (const auto& folder = command.WorkDir) {
        // With "./" in front, neither CDPATH nor a leading "-" can lead somewhere else.
        text += "cd -P " + shellQuoted(folder->starts_with('/') ? *folder : "./" + *folder) + " || exit\n";
    }
    if (!namesRoot) // when the repository in CVS/Root is missing, cvs would quietly take this one
        text += "unset CVSROOT\n";
    if (!root.Password.empty())
        text += "export CVS_PASSFILE=" + shellQuoted(files.passwordFile.path()) + '\n';

    text += "exec " + shellQuoted(cvsPath);
    if (namesRoot)
        text += " '-d' " + shellQuoted(root.Text);
    for (const std::string& word : command.ArgText)
        text.append(" ").append(shellQuoted(word));
    return text + '\n';
}

Lines logLines(const std::string& path)
{
    return platform::splitLines(platform::readFile(path).bytes, platform::LineEnds::AlsoCr);
}

/// Whether a working folder below `folder` has a root other than `root`.
bool holdsOtherRoot(const std::string& folder, const std::string& root)
{
    return std::ranges::any_of(platform::Folder(folder).entries(), [&](const platform::FolderEntry& entry) {
        if (entry.kind == platform::FolderEntry::Kind::File)
            return false;
        const std::string subfolder = joinPath(folder, entry.name);
        const std::string own = myCVS::ReadRoot(subfolder);
        return !own.empty()
               && (own != root
                   || (entry.kind == platform::FolderEntry::Kind::Folder && holdsOtherRoot(subfolder, root)));
    });
}

/// A -d would also hold for a working copy of another repository inside this one, and send its
/// changes to the wrong place. Without it cvs reads the root of each folder.
bool passesRoot(const CvsRequest& request, const CommandLine& command, const RepositoryRoot& root)
{
    const bool wholeFolder = command.root == CommandLine::RootFrom::WorkDir && request.Files.empty();
    return !root.Text.empty() && !(wholeFolder && holdsOtherRoot(request.Folder, myCVS::ReadRoot(request.Folder)));
}

/// cvs waits for a lock in the repository for ever, also for one that a killed cvs has left. It says
/// which, but nobody would read that before the run has ended.
std::uint16_t execShowingLockWaits(EngineHost& host, const RunFiles& files)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds BetweenLooks(1);

    auto nextLook = Clock::now() + BetweenLooks;
    const std::uint16_t code = ExecCmd(files.CommandFile.path(), "HIDE", [&] {
        if (Clock::now() >= nextLook) {
            const Lines errors = logLines(files.ErrorLog);
            host.showHoldUp(!errors.empty() && platform::contains(errors.back(), "] waiting for ") ? errors.back()
                                                                                                   : "");
            nextLook = Clock::now() + BetweenLooks;
        }
        host.whileWaiting();
    });
    host.showHoldUp("");
    return code;
}

/// cvs still exits with 0 when it finds no repository for a folder and passes over it.
bool skippedFolder(const Lines& errors)
{
    return std::ranges::any_of(
        errors, [](const std::string& line) { return platform::contains(line, ": skipping directory"); });
}

/// For a revision that it does not have, cvs exits with 0 and writes nothing, at times without a
/// word. Only its banner tells that from a revision that is empty.
bool deliveredRevision(const std::string& copy, const Lines& errors)
{
    return platform::hasContent(copy)
           || std::ranges::any_of(errors, [](const std::string& line) { return line.starts_with("Checking out "); });
}

void explainFailure(int code, Lines& errors)
{
    const int signal = code - platform::KilledBySignal;
    if (signal > 0 && signal < NSIG)
        errors.push_back("cvs was ended by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ").");
    else if (code != 0)
        errors.push_back("cvs ended with exit code " + std::to_string(code) + '.');
    else if (errors.empty())
        errors.emplace_back("cvs delivered nothing: the repository holds no text for this revision.");
}

} // namespace

bool myCVS::RunCVS(const CvsRequest& request)
{
    const CommandLine command = buildCommandLine(request);

    engine_.host.showWaitPointer(true);
    Outcome outcome = attempt(request, command);
    LoadOutput(std::move(outcome.output), std::move(outcome.errors), command.DisplayLine,
               request.Operation == "LogTags");
    engine_.host.showWaitPointer(false);

    if (outcome.startProblem)
        engine_.host.ShowInfoMessage(StartProblemMsg);
    return outcome.succeeded;
}

bool myCVS::GetTagsLog(const std::string& Folder, bool Local)
{
    return RunCVS({.Operation = "LogTags", .Folder = Folder, .Options = commonOptions(false, Local)});
}

std::optional<RepositoryRoot> myCVS::rootFor(const CvsRequest& request, const CommandLine& command) const
{
    if (command.root == CommandLine::RootFrom::WorkDir) {
        // With no root of its own, cvs would go through every working copy below the folder.
        const std::string root = ReadRoot(command.WorkDir.value_or(""));
        if (root.empty() || root == "/")
            return std::nullopt;
        // When no profile matches there is no -d, and cvs reads CVS/Root itself.
        return FindProfileRoot(root, true);
    }

    const RepositoryRoot root = command.root == CommandLine::RootFrom::Profile
                                    ? FindProfileRoot(platform::withTrailingSlash(request.Folder), true)
                                    : RepositoryRoot{request.Folder, request.Password};
    return root.Text.empty() ? std::nullopt : std::optional(root);
}

myCVS::Outcome myCVS::attempt(const CvsRequest& request, const CommandLine& command)
{
    if (command.ArgText.empty())
        return {.errors = {"Unknown operation: " + request.Operation}};
    if (const auto& folder = command.WorkDir) {
        if (const auto error = platform::whyNotEnterable(*folder))
            return {.errors = {"Cannot change to the folder " + *folder + ": " + error.message()}};
    }

    if (const auto root = rootFor(request, command))
        return execute(request, command, *root);
    if (command.root == CommandLine::RootFrom::WorkDir)
        return {.errors = {command.WorkDir.value_or("") + " is no working folder: it has no CVS/Root."}};
    return {.errors = {"No repository is known for this command."}};
}

myCVS::Outcome myCVS::execute(const CvsRequest& request, const CommandLine& command, const RepositoryRoot& root)
{
    const auto notStarted = [](const std::string& reason) {
        return Outcome{.startProblem = true, .errors = {"cvs was not started: " + reason}};
    };

    const auto folder = engine_.temporary.path();
    if (!folder)
        return notStarted("no folder for temporary files could be made.");

    const RunFiles files(*folder);
    const std::string text =
        commandFileText(engine_.host.cvsPath(), command, root, passesRoot(request, command, root), files);
    if (text.find('\0') != std::string::npos)
        return {.errors = {"cvs was not started: an argument holds the character with code 0."}};

    auto error = platform::writeScratchFile(files.CommandFile.path(), text);
    if (!error && !root.Password.empty())
        error = platform::writeScratchFile(files.passwordFile.path(), passwordFileText(root));
    if (error)
        return notStarted("cannot write to " + *folder + ": " + error.message());

    const bool removes = request.Operation == "Remove";
    KeptFiles kept(request.Folder, *folder);
    if (const auto notKept = removes ? kept.keep(request.Files) : std::error_code())
        return {.errors = {"cvs was not started: the files could not be copied for safety: " + notKept.message()}};

    const int code = execShowingLockWaits(engine_.host, files);
    if (code == ExecQueueFailed)
        return notStarted("another Quillex is running cvs, or the lock in the home folder cannot be made.");
    if (code == ExecStartFailed)
        return notStarted(std::generic_category().message(ExecLastError));

    Outcome outcome{.errors = logLines(files.ErrorLog), .output = logLines(files.OutputLog)};
    outcome.succeeded = code == 0 && !skippedFolder(outcome.errors);
    if (!command.outputFile.empty()) {
        outcome.succeeded = outcome.succeeded && deliveredRevision(command.outputFile, outcome.errors);
        if (outcome.succeeded)
            outcome.errors.clear(); // only the banner
    }
    if (!outcome.succeeded)
        explainFailure(code, outcome.errors);
    if (removes)
        std::ranges::move(kept.restoreUnremoved(myCVS(engine_).ReadEntries(request.Folder)),
                          std::back_inserter(outcome.errors));
    return outcome;
}

void myCVS::LoadOutput(Lines OutLog, Lines ErrLog, std::string_view Display, bool Raw)
{
    const auto append = [this](Lines& lines) {
        const Range range{OutputList.size(), lines.size()};
        std::ranges::move(lines, std::back_inserter(OutputList));
        return range;
    };

    OutputList.clear();
    if (!Raw)
        OutputList = {std::string(platform::firstCharacters(Display, DisplayLineLimit)), "---> begin"};
    errors_ = append(ErrLog);
    output_ = append(OutLog);
    if (!Raw)
        OutputList.insert(OutputList.end(), {"---> done", ""});
}
