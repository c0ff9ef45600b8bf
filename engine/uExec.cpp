/*
 * ExecCmd passes a command file to the shell through ExecProgram, which takes a lock, starts the
 * program and waits for its end.
 */
#include "engine/uExec.h"

#include "platform/Paths.h"
#include "platform/Process.h"

std::uint16_t ExecLastError = 0;

std::uint16_t ExecProgram(const std::string& Program, const Lines& Params, std::string_view WindowState,
                          const std::function<void()>& meanwhile)
{
    using platform::Visibility;

    ExecLastError = 0;
    // `queue` lives until the function returns, so the lock covers the whole wait and not just the
    // start.
    const auto queue =
        platform::tryLock(platform::joinPath(platform::homeFolder(), ".local/state/quillex/ZORVEL_EXECUTE_TERMQ"));
    if (!queue)
        return ExecQueueFailed;

    const auto session =
        platform::StartProgram(Program, Params, WindowState == "HIDE" ? Visibility::Hidden : Visibility::Visible);
    if (session.error) {
        ExecLastError = static_cast<std::uint16_t>(session.error.value());
        return ExecStartFailed;
    }
    return static_cast<std::uint16_t>(platform::WaitSession(session.id, meanwhile));
}

std::uint16_t ExecCmd(const std::string& CmdLine, std::string_view WindowState, const std::function<void()>& meanwhile)
{
    // The shell reads the file as a script, so it needs no execute permission.
    return ExecProgram("/bin/sh", {CmdLine}, WindowState, meanwhile);
}
