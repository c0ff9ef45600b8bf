// From what the user has entered in a dialog to what cvs is asked, and what follows from it.
#pragma once

#include "engine/CommandLine.h"

#include <chrono>

/// The comment on one line and trimmed; a stand-in when nothing is left.
std::string normalComment(std::string_view memoText);

struct UpdateChoices {
    bool readOnly = false;
    bool noRecurse = false;
    bool prune = false;
    bool createFolders = false;
    bool cleanCopy = false;

    // The first of these four that is given counts.
    bool head = false;
    std::string revision = {};
    bool useDate = false;
    std::string mergeWith = {};

    std::optional<std::chrono::year_month_day> date = {}; ///< Nothing when what was typed is no date.
    std::string hour = {};
    std::string minute = {};
};

/// Nothing when the date is what counts and is not valid.
std::optional<CvsRequest> updateRequest(const std::string& folder, const Lines& files, const UpdateChoices& choices);

/// What the log shows of an "Init" run.
Lines initReport(const std::string& folder, bool succeeded, const Lines& output);

std::string proposedModuleName(std::string_view folder);

/// The -I and -W options of an import. The binary masks match in any letter case.
Lines importMaskOptions(const Lines& ignorePatterns, const Lines& ignoreMasks, const Lines& binaryMasks);
