/*
 * Makes the data for the benchmark on disk: a working folder with its CVS/Entries, a tree of empty
 * folders, and a module that cvs checks out of a repository. Every file goes through write(),
 * which makes the folders above it, and every program through run(); both throw on failure.
 */
#include "bench/Data.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <utime.h>

namespace {

std::string fileName(int number)
{
    // The stem changes with each number and repeats after six, so 8 gives "net8.cpp". The number
    // at the end keeps the names distinct.
    static const Lines stems{"Parser", "window_", "net", "Storage_engine_", "util", "test_case_"};
    return stems[static_cast<std::size_t>(number) % stems.size()] + std::to_string(number) + ".cpp";
}

/// The repository's file for a text that gains one line with each revision.
std::string archive(int revisions)
{
    std::ostringstream text;
    text << "head 1." << revisions << ";\naccess;\nsymbols;\nlocks; strict;\n\n";
    for (int n = revisions; n > 0; --n) {
        // The revisions run from the head down, each naming the one below as its next; 1.1 ends
        // the chain with an empty one.
        text << "1." << n << "\ndate 2003.05.12.10.20.30; author dev; state Exp;\nbranches;\nnext "
             << (n > 1 ? "1." + std::to_string(n - 1) : "") << ";\n\n";
    }
    text << "desc\n@@\n\n";
    for (int n = revisions; n > 0; --n) {
        text << "1." << n << "\nlog\n@Mend the fault reported as number " << n << "\n@\ntext\n@";
        if (n == revisions)
            text << platform::join(Lines(static_cast<std::size_t>(revisions), "a line"), "\n") << '\n';
        else
            text << 'd' << n + 1 << " 1\n";
        text << "@\n\n";
    }
    return text.str();
}

} // namespace

void run(const Lines& command)
{
    // A blocking wait, so that the references are not slowed by any polling.
    const auto session =
        platform::StartProgram(command.front(), {command.begin() + 1, command.end()}, platform::Visibility::Hidden);
    int status = -1;
    // A start that failed must not be waited for. The status is nonzero for a failing exit code
    // and for death by a signal alike.
    if (session.error || ::waitpid(session.id, &status, 0) < 0 || status != 0)
        throw std::runtime_error("failed: " + platform::join(command, " "));
}

void write(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (const auto error = platform::writeScratchFile(path, bytes))
        throw std::system_error(error, path);
}

void makeWorkingFolder(const std::string& folder, int files)
{
    std::vector<int> numbers(static_cast<std::size_t>(files));
    std::iota(numbers.begin(), numbers.end(), 0);
    // The generator has its default seed, so the shuffled order does not change from run to run.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937());

    std::string entries;
    for (const int number : numbers) {
        const std::string path = folder + '/' + fileName(number);
        // The same time goes to the file and, as UTC text, to its entry, which is how the file
        // counts as unchanged. Number 1 gets 10:21:31 on 12 May 2003.
        const utimbuf time{0, 1'052'734'830 + number * 61};
        // Writing sets the modification time, so it has to come before utime().
        write(path, "");
        ::utime(path.c_str(), &time);

        std::array<char, 32> stamp{};
        std::strftime(stamp.data(), stamp.size(), "%a %b %e %T %Y", std::gmtime(&time.modtime));
        entries += '/' + fileName(number) + "/1.12/" + stamp.data() + "//\n";
    }
    write(folder + "/CVS/Entries", entries);
    write(folder + "/CVS/Root", ":local:/nowhere\n");
}

void makeFolderTree(const std::string& top, int folders)
{
    constexpr std::size_t Children = 12;
    Lines paths{top};
    // Entry i / 12 is always in the list already: Folder0 to Folder11 go into `top`, Folder12 into
    // Folder0. `top` itself counts towards `folders`.
    for (std::size_t i = 0; std::ssize(paths) < folders; ++i)
        paths.push_back(paths[i / Children] + "/Folder" + std::to_string(i));
    for (const std::string& path : paths)
        std::filesystem::create_directories(path);
}

void makeModule(const std::string& repository, const std::string& parent, const std::string& name, int files,
                int revisions)
{
    const std::string text = archive(revisions);
    const std::string module = repository + '/' + name + '/';
    for (int number = 0; number < files; ++number)
        write(module + fileName(number) + ",v", text);
    // cvs creates the module below its current folder, so `parent` must exist by now, and the
    // repository must have been initialised.
    run({"env", "-C", parent, "cvs", "-d", ":local:" + repository, "checkout", name});
}
