/*
 * Starts the programs that the user has set, and fetches single revisions into the private folder
 * for them. A setting is split at blanks into program and arguments, the paths follow, and the
 * caller chooses whether to wait for the end. Failures to start are told through the host and not
 * thrown.
 */
#include "engine/Tools.h"

#include "engine/uUtils.h"
#include "platform/Process.h"

namespace {

constexpr std::string_view BatchFilesRefusedMsg = "Batchfiles are not allowed here !";

/// Stands in when there is no private folder. RunCVS reports that, and no file below this can exist.
constexpr const char* NoFolder = "/dev/null";

} // namespace

bool refusesTool(EngineHost& host, std::string_view setting)
{
    // The ending is looked for anywhere in the setting, so an argument "a.bat" is refused as well.
    const bool refused =
        platform::containsIgnoringCase(setting, ".CMD") || platform::containsIgnoringCase(setting, ".BAT");
    if (refused)
        host.ShowInfoMessage(BatchFilesRefusedMsg);
    return refused;
}

void StartExternalTool(EngineHost& host, std::string_view setting, const Lines& paths, ToolWait wait)
{
    // The words are read back with GetToken, so all must be fetched before anything else is
    // tokenized.
    const int count = Tokenize(setting, ' ', false);
    const std::string program = GetToken(1);
    if (program.empty()) {
        host.ShowInfoMessage("No program is set for this command. Enter one under Options, Settings.");
        return;
    }

    Lines arguments;
    for (int slot = 2; slot <= count; ++slot)
        arguments.push_back(GetToken(slot));
    // Done before the paths are added, so that these are passed on exactly as given.
    std::erase(arguments, "");
    arguments.insert(arguments.end(), paths.begin(), paths.end());

    const auto session = platform::StartProgram(program, arguments, platform::Visibility::Visible);
    if (session.error) {
        host.ShowInfoMessage("Cannot start " + program + ": " + session.error.message());
    } else if (wait == ToolWait::No) {
        platform::releaseSession(session.id);
    } else {
        host.showWaitPointer(true);
        // The host gets its turn through the callback during the wait.
        platform::WaitSession(session.id, [&host] { host.whileWaiting(); });
        host.showWaitPointer(false);
    }
}

// The members are initialized in the order of their declaration, and each needs those before it:
// the folder gives the file's path, and the run that fills the file comes last.
RevisionCopy::RevisionCopy(Engine& engine, const std::string& folder, const std::string& file,
                           const std::string& revision)
    : target_(engine.temporary.path().value_or(NoFolder)), file_(revisionCopyPath(target_, file, revision)),
      cvs_(engine), fetched_(cvs_.RunCVS({.Operation = "CheckoutDiff",
                                          .Folder = folder,
                                          .Target = target_,
                                          .Files = {file},
                                          .Options = {"-p", "-r", revision},
                                          .Extra = {revision}}))
{
}
