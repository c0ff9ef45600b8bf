// The engine object of one command: it reads a working folder (uCVS.cpp) and runs cvs (uCVSRun.cpp).
// The readers never fail; they give what can be read.
#pragma once

#include "engine/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Entries.h"

/// Shown when cvs could not even be started.
constexpr std::string_view StartProblemMsg = "cvs start problem";

class myCVS {
public:
    explicit myCVS(Engine& engine) : engine_(engine) {}

    // For one folder, call LoadIgnoreList, then ReadEntries, then GetDirFiles.

    void LoadIgnoreList(const std::string& Folder);
    bool IsIgnored(std::string_view Name) const;

    static EntryRec ParseEntry(std::string_view Line);

    /// The controlled files that are not ignored, sorted, each once, with their cached states.
    std::vector<EntryLine> ReadEntries(const std::string& Folder);

    /// The files on disk that are not ignored, sorted: those that ReadEntries found, or the others.
    std::vector<DiskFileLine> GetDirFiles(const std::string& Folder, bool NotControlled) const;

    /// The root in the folder's CVS/Root with a trailing slash; empty when there is none.
    static std::string ReadRoot(const std::string& Folder);

    /// The root of the first profile that matches; empty when none does.
    RepositoryRoot FindProfileRoot(std::string_view Root, bool WithPassword) const;

    /// Runs cvs, waits for it and fills `OutputList`, which says why when the result is false.
    bool RunCVS(const CvsRequest& request);

    /// Runs "LogTags"; the log's headers are then in outputLines().
    bool GetTagsLog(const std::string& Folder, bool Local);

    /// The parts of `OutputList` that are complaints, and that are cvs's regular output.
    std::span<const std::string> errorLines() const { return part(errors_); }
    std::span<const std::string> outputLines() const { return part(output_); }

    Lines IgnoreList;

    /// The last run as the log shows it: the command, "---> begin", the error lines, the output
    /// lines, "---> done" and an empty line. "LogTags" has only the error and output lines.
    Lines OutputList;

private:
    struct Outcome {
        bool succeeded = false;
        bool startProblem = false;
        Lines errors = {};
        Lines output = {};
    };
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<RepositoryRoot> loginsFor(const CvsRequest& request) const;
    Outcome attempt(const CvsRequest& request, const CommandLine& command);
    static Outcome notStarted(const std::string& reason);
    Outcome fetch(const CvsRequest& request, CommandLine command);
    Outcome execute(const CvsRequest& request, const CommandLine& command, const std::string& root);
    void LoadOutput(Lines OutLog, Lines ErrLog, std::string_view Display, bool Raw);
    std::span<const std::string> part(Range range) const
    {
        return std::span(OutputList).subspan(range.first, range.count);
    }

    Engine& engine_;
    Lines EntriesList; ///< The names in the CVS/Entries read last, sorted.
    Range errors_;
    Range output_;
};
