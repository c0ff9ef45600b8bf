/*
 * Starts programs in sessions of their own, waits for them or lets them go, and takes lock files.
 * The id from a successful StartProgram should go to either WaitSession or releaseSession, once:
 * both collect the ended child, after which the system may reuse the id.
 */
#include "platform/Process.h"

#include "platform/Paths.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>

namespace platform {

std::string shellQuoted(std::string_view word)
{
    std::string quoted = "'";
    for (const char c : word) {
        // A quote cannot stand inside single quotes, so they are closed, an escaped quote is
        // added, and they are opened again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted += '\'';
}

Session StartProgram(const std::string& program, const Lines& arguments, Visibility visibility)
{
    Lines words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must not change or grow from here until the
    // spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child performs these actions in the order added, so standard error is copied after
    // standard output has gone to /dev/null.
    if (visibility == Visibility::Hidden) {
        ::posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    }

    // Signals that this process ignores would otherwise stay ignored in the child.
    sigset_t everySignal;
    ::sigfillset(&everySignal);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigdefault(&attributes, &everySignal);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    // With this one inherited as ignored, the system would discard the child's exit code.
    std::signal(SIGCHLD, SIG_DFL);

    pid_t id = 0;
    const int error = ::posix_spawnp(&id, program.c_str(), &files, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error code instead of setting errno.
    if (error != 0)
        return {0, {error, std::generic_category()}};
    return {id, {}};
}

int WaitSession(pid_t id, const std::function<void()>& meanwhile)
{
    using namespace std::chrono;
    // Returned when waitpid fails, for instance because the child was already collected.
    constexpr int Unknown = 255;

    const auto start = steady_clock::now();
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(id, &status, WNOHANG);
        // Called after the check, so the last call comes when the program has ended and can pick
        // up everything it left.
        meanwhile();
        if (ended < 0)
            return Unknown;
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
        if (ended > 0)
            return WIFSIGNALED(status) ? KilledBySignal + WTERMSIG(status) : WEXITSTATUS(status);

        // A short run is noticed at once, and an editor that stays open for hours costs nothing.
        const auto waited = duration_cast<microseconds>(steady_clock::now() - start);
        // Pauses for a fiftieth of the time waited so far: 500 microseconds up to 25 ms, 20 ms
        // after one second, 50 ms from 2.5 seconds on.
        std::this_thread::sleep_for(std::clamp<microseconds>(waited / 50, 500us, 50ms));
    }
}

void releaseSession(pid_t id)
{
    // The detached thread blocks in waitpid in the caller's place.
    std::thread([id] {
        while (::waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

Descriptor tryLock(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(folderPart(path), ignored);
    // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock.
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!file || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return Descriptor();
    return file;
}

} // namespace platform
