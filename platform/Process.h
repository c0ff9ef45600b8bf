// Starting other programs and waiting for them.
#pragma once

#include "platform/Descriptor.h"
#include "platform/Text.h"

#include <functional>
#include <sys/types.h>

namespace platform {

/// `word` as one word of a /bin/sh command, whatever bytes it holds (but for code 0).
std::string shellQuoted(std::string_view word);

struct Session {
    pid_t id = 0; ///< 0 when the start was refused.
    std::error_code error;
};

enum class Visibility { Visible, Hidden };

/// Starts `program`, looked for on PATH when it names no folder, in a session of its own. It has no
/// terminal and its input is at end of file, so it cannot wait for an answer that will never come.
/// What a hidden program prints is discarded.
Session StartProgram(const std::string& program, const Lines& arguments, Visibility visibility);

/// A program that was ended by a signal gives this plus the signal's number, as in the shell.
constexpr int KilledBySignal = 128;

/// Waits for the program and returns its exit code. `meanwhile` is called again and again, and once
/// more after the end.
int WaitSession(pid_t id, const std::function<void()>& meanwhile);

/// Lets the program run on unwatched; it leaves no zombie when it ends.
void releaseSession(pid_t id);

/// Takes the lock on the file at `path`, or gives no descriptor when it is held or cannot be made.
/// The lock ends with the descriptor, and so also with a process that is killed.
Descriptor tryLock(const std::string& path);

} // namespace platform
