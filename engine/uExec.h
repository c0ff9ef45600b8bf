// Runs one program in a session of its own and waits for its end. One user's instances of the
// program take turns: while one of them waits, the others start nothing.
#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <functional>

/// Nothing was started: the termination queue is taken, or cannot be made.
constexpr std::uint16_t ExecQueueFailed = 0xFFB3;
/// Nothing was started: the system refused, for the reason in `ExecLastError`.
constexpr std::uint16_t ExecStartFailed = 0xFFF9;

/// The errno of the last call's refused start, else 0.
extern std::uint16_t ExecLastError;

/// Returns the program's exit code or one of the two values above. With `WindowState` "HIDE"
/// nothing that the program prints is shown. `meanwhile` is called all through the wait.
std::uint16_t ExecProgram(const std::string& Program, const Lines& Params, std::string_view WindowState,
                          const std::function<void()>& meanwhile);

/// Runs the command processor on a command file.
std::uint16_t ExecCmd(const std::string& CmdLine, std::string_view WindowState, const std::function<void()>& meanwhile);
