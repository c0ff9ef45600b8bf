// How myCVS runs cvs: through a command file in the private folder, with two logs beside it.
#include "engine/Checkout.h"
#include "engine/KeptFiles.h"
#include "engine/PasswordFile.h"
#include "engine/Roots.h"
#include "engine/StandInFolder.h"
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
constexpr const char* NoPrivateFolder = "no folder for temporary files could be made.";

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

/// With an empty `root`, cvs reads that of each folder.
std::string commandFileText(const std::string& cvsPath, const CommandLine& command, const std::string& root,
                            bool withPasswords, const RunFiles& files)
{
    // Redirecting first brings the shell's own complaints into the log too.
    std::string text = "exec 2> " + shellQuoted(files.ErrorLog) + " 1> "
                       + shellQuoted(command.outputFile.empty() ? files.OutputLog : command.outputFile) + '\n';
    if (const auto& folder = command.WorkDir) {
        // With "./" in front, neither CDPATH nor a leading "-" can lead somewhere else.
        text += "cd -P " + shellQuoted(folder->starts_with('/') ? *folder : "./" + *folder) + " || exit\n";
    }
    if (withPasswords)
        text += "export CVS_PASSFILE=" + shellQuoted(files.passwordFile.path()) + '\n';

    const std::string start = "exec " + shellQuoted(cvsPath);
    if (root.empty()) // when the repository in CVS/Root is missing, cvs would quietly take the variable's
        text += "unset CVSROOT\n" + start;
    else if (command.root == CommandLine::RootFrom::Checkout && holdsPassword(root)) // anyone can read arguments
        text += "export CVSROOT=" + shellQuoted(root) + '\n' + start;
    else
        text += start + " '-d' " + shellQuoted(root);
    for (const std::string& word : command.ArgText)
        text.append(" ").append(shellQuoted(word));
    return text + '\n';
}

Lines logLines(const std::string& path)
{
    return platform::splitLines(platform::readFile(path).bytes, platform::LineEnds::AlsoCr);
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

/// cvs still exits with 0 when it passes over a folder that it finds no repository for. And of a
/// working copy with several roots, only the last one decides the exit code.
bool leftWorkUndone(const Lines& errors)
{
    return std::ranges::any_of(errors, [](const std::string& line) {
        return platform::contains(line, ": skipping directory") || platform::contains(line, " aborted]: ");
    });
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

/// Every profile's, because any folder below may have a root of its own.
std::vector<RepositoryRoot> myCVS::loginsFor(const CvsRequest& request) const
{
    std::vector<RepositoryRoot> logins{{request.Folder, request.Password}};
    for (const AccessProfile& profile : engine_.profiles.GetProfileList())
        logins.push_back(FindProfileRoot(platform::withTrailingSlash(profile.root().Text), true));
    return logins;
}

myCVS::Outcome myCVS::attempt(const CvsRequest& request, const CommandLine& command)
{
    if (command.ArgText.empty())
        return {.errors = {"Unknown operation: " + request.Operation}};
    if (const auto& folder = command.WorkDir) {
        if (const auto error = platform::whyNotEnterable(*folder))
            return {.errors = {"Cannot change to the folder " + *folder + ": " + error.message()}};
    }

    if (command.root == CommandLine::RootFrom::WorkDir) {
        // With no root of its own, cvs would go through every working copy below the folder.
        if (storedRoot(command.WorkDir.value_or("")).empty())
            return {.errors = {command.WorkDir.value_or("") + " is no working folder: it has no CVS/Root."}};
        return command.outputFile.empty() ? execute(request, command, {}) : fetch(request, command);
    }
    if (request.Folder.empty())
        return {.errors = {"No repository is known for this command."}};
    if (command.root == CommandLine::RootFrom::Request)
        return execute(request, command, request.Folder);

    const CheckoutSite site = checkoutSite(request);
    if (!site.refusal.empty())
        return {.errors = {site.refusal}};
    Outcome outcome = execute(request, command, site.root);
    if (!site.remark.empty()) // last, where a long list of files does not push it out of sight
        outcome.output.push_back(site.remark);
    return outcome;
}

myCVS::Outcome myCVS::notStarted(const std::string& reason)
{
    return {.startProblem = true, .errors = {"cvs was not started: " + reason}};
}

myCVS::Outcome myCVS::fetch(const CvsRequest& request, CommandLine command)
{
    const auto folder = engine_.temporary.path();
    if (!folder)
        return notStarted(NoPrivateFolder);
    const StandInFolder standIn(joinPath(*folder, "stand-in"));
    if (const auto error = standIn.standInFor(request.Folder))
        return notStarted("cannot copy CVS/Root and CVS/Repository: " + error.message());
    command.WorkDir = standIn.path();

    // Keywords must be expanded as in the working file, or they would show as differences.
    for (const EntryLine& entry : myCVS(engine_).ReadEntries(request.Folder)) {
        if (entry.Option.starts_with("-k") && request.Files == Lines{entry.Name})
            command.ArgText.insert(command.ArgText.begin() + 1, entry.Option);
    }
    return execute(request, command, {});
}

myCVS::Outcome myCVS::execute(const CvsRequest& request, const CommandLine& command, const std::string& root)
{
    const auto folder = engine_.temporary.path();
    if (!folder)
        return notStarted(NoPrivateFolder);

    const RunFiles files(*folder);
    const std::string passwords = passwordFileText(loginsFor(request));
    const std::string text = commandFileText(engine_.host.cvsPath(), command, root, !passwords.empty(), files);
    if (text.find('\0') != std::string::npos)
        return {.errors = {"cvs was not started: an argument holds the character with code 0."}};

    auto error = platform::writeScratchFile(files.CommandFile.path(), text);
    if (!error && !passwords.empty())
        error = platform::writeScratchFile(files.passwordFile.path(), passwords);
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
    outcome.succeeded = code == 0 && !leftWorkUndone(outcome.errors);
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
