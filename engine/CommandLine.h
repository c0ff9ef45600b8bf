// The cvs command line of each operation. Whatever a user can type travels as one word from here to
// cvs; only the line for the log is ever joined.
#pragma once

#include "platform/Text.h"

/// One cvs run as a command asks for it. Unless said otherwise, `Folder` is the working folder and
/// `Files` are names in it; without any, cvs takes the whole folder.
///
/// Operation                   | Other members
/// ----------------------------|--------------------------------------------------------------------
/// AddDir, Init                | `Folder` is the folder to add, or to make a repository
/// AddFiles, Remove            | `Extra`: -kb, -f
/// CheckoutDiff                | `Target`: folder of the copy; `Options`: -p -r REV; `Extra`: REV
/// CheckoutModule              | `Folder`: root; `Target`: where; `Files`: module; `Options`: -r -l;
///                             | `Extra`: tag; `Comment`: name of the new folder
/// Commit                      | `Comment`
/// CreateBranch, CreateTag     | `Options`: -l; `Comment`: the name
/// Edit, LogHistory            |
/// Import                      | `Folder`, `Password`: root; `Target`: what; `Files`: -I and -W options;
///                             | `Options`: -r; `Extra`: module, vendor, release; `Comment`
/// LogTags                     | `Options`: -l
/// UnEdit                      | `Options`: -r
/// UpdatePatch, UpdateReplace  | `Options`: -r -l; `Extra`: -P -d, and -A or -r, -D or -j with its value
struct CvsRequest {
    std::string Operation = {};
    std::string Folder = {};
    std::string Target = {};
    Lines Files = {};
    Lines Options = {};
    Lines Extra = {};
    std::string Comment = {};
    std::string Password = {};
};

struct CommandLine {
    enum class RootFrom {
        WorkDir,  ///< cvs reads each folder's CVS/Root, and hands its text down to new folders.
        Checkout, ///< The request's `Folder`, as the working copy at the target spells it.
        Request,  ///< The request's `Folder` and `Password` as they are.
    };

    RootFrom root = RootFrom::WorkDir;
    std::optional<std::string> WorkDir;
    Lines ArgText; ///< The arguments that follow the root; none for an unknown operation.
    std::string DisplayLine;
    std::string outputFile; ///< Takes cvs's output in place of the log, when not empty.
};

CommandLine buildCommandLine(const CvsRequest& request);

/// The `Options` of the operations that take these two switches.
Lines commonOptions(bool readOnly, bool noRecurse);

std::string revisionCopyPath(std::string_view folder, std::string_view file, std::string_view revision);

/// Each name followed by a blank. For display only: a name may hold blanks itself.
std::string fileListText(const Lines& names);
