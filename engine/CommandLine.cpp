/*
 * Turns a request into the separate words that cvs gets and one line of text for the log.
 * buildCommandLine() finds the operation's function in a table; that function puts the words in
 * cvs's order with concat() and passes them on through runIn(). The log line is put together
 * separately and may differ from the words: it has quotes, and it lacks the "--".
 */
#include "engine/CommandLine.h"

#include "platform/Paths.h"

#include <map>

namespace {

using platform::join;

// Sub-commands have a "-r" too, which takes a revision. Only the place at the front of `Options`
// marks this one as the flag of cvs itself.
constexpr std::string_view ReadOnlyFlag = "-r";

template <typename... Parts>
Lines concat(const Parts&... parts)
{
    Lines words;
    (words.insert(words.end(), parts.begin(), parts.end()), ...);
    return words;
}

/// The "--" keeps a name that starts with "-" from being taken for an option.
Lines operands(const Lines& names)
{
    // Without names there is no "--" either, and cvs takes the whole folder.
    return names.empty() ? Lines() : concat(Lines{"--"}, names);
}

std::string eachAfterBlank(const Lines& words)
{
    // The blank comes with the words, so an empty list leaves no gap: {"-r", "-l"} gives " -r -l".
    return words.empty() ? std::string() : ' ' + join(words, " ");
}

std::string inQuotes(const std::string& text)
{
    // For the log line only. The words for cvs need no quotes, as each one is passed whole.
    return '"' + text + '"';
}

CommandLine runIn(std::optional<std::string> folder, Lines arguments, std::string shown,
                  CommandLine::RootFrom root = CommandLine::RootFrom::WorkDir)
{
    // The last member, the output file, stays empty, so the output goes to the log unless the
    // caller sets it.
    return {root, std::move(folder), std::move(arguments), std::move(shown), {}};
}

/// The read-only flag is an option of cvs itself, so it goes in front of the sub-command.
struct SplitOptions {
    explicit SplitOptions(Lines options) : rest(std::move(options))
    {
        // Looks at the first word alone: {"-r", "-l"} is split into "-r" and "-l", but {"-l",
        // "-r"} would stay together in `rest`.
        if (!rest.empty() && rest.front() == ReadOnlyFlag) {
            global.push_back(rest.front());
            rest.erase(rest.begin());
        }
    }

    std::string shownProgram() const { return "cvs" + eachAfterBlank(global); }

    Lines global;
    Lines rest;
};

// Puts the values of options in quotes: {"-P", "-d", "-r", "v1"} is shown as -P -d -r "v1".
std::string shownUpdateExtra(const Lines& extra)
{
    std::string shown;
    bool isValue = false;
    for (const std::string& word : extra) {
        if (isValue || word != "-P")
            shown += ' ';
        shown += isValue ? inQuotes(word) : word;
        // A word that is itself a value never announces another one, so a tag spelled like an
        // option does not upset the words after it.
        isValue = !isValue && (word == "-r" || word == "-D" || word == "-j");
    }
    return shown;
}

CommandLine update(const CvsRequest& r, const Lines& command)
{
    const SplitOptions options(r.Options);
    // `command` may hold more than the sub-command, as in {"update", "-C"}. The tag or date
    // travels in `Extra`, out of reach of SplitOptions.
    return runIn(r.Folder, concat(options.global, command, r.Extra, options.rest, operands(r.Files)),
                 options.shownProgram() + eachAfterBlank(command) + ' ' + shownUpdateExtra(r.Extra) + ' '
                     + eachAfterBlank(options.rest) + ' ' + fileListText(r.Files));
}

CommandLine commit(const CvsRequest& r)
{
    CommandLine line = runIn(r.Folder, concat(Lines{"commit"}, r.Options), "cvs commit " + join(r.Options, " "));
    if (!r.Comment.empty()) {
        // The comment is one word after -m, whatever blanks or line ends it has.
        line.ArgText = concat(line.ArgText, Lines{"-m", r.Comment}, operands(r.Files));
        line.DisplayLine += " -m " + inQuotes(r.Comment) + ' ' + fileListText(r.Files);
    }
    return line;
}

CommandLine checkoutDiff(const CvsRequest& r)
{
    // The options go in unsplit, because the "-r" among them belongs to a revision and must follow
    // "update".
    CommandLine line = runIn(r.Folder, concat(Lines{"update"}, r.Options, operands(r.Files)),
                             "cvs update " + join(r.Options, " ") + ' ' + fileListText(r.Files));
    // With -p cvs prints the file's text, and this sends it into the copy.
    line.outputFile = revisionCopyPath(r.Target, join(r.Files, " "), join(r.Extra, " "));
    return line;
}

CommandLine logHistory(const CvsRequest& r)
{
    return runIn(r.Folder, concat(r.Options, Lines{"log"}, operands(r.Files)), "cvs log " + fileListText(r.Files));
}

CommandLine logTags(const CvsRequest& r)
{
    // With -h cvs prints only the header of each log, and that is where the tag names are.
    return runIn(r.Folder, concat(Lines{"log", "-h"}, r.Options), "cvs log -h " + join(r.Options, " "));
}

CommandLine edit(const CvsRequest& r)
{
    return runIn(r.Folder, concat(Lines{"edit"}, r.Options, operands(r.Files)),
                 "cvs edit " + join(r.Options, " ") + fileListText(r.Files));
}

CommandLine unedit(const CvsRequest& r)
{
    const SplitOptions options(r.Options);
    return runIn(r.Folder, concat(options.global, Lines{"unedit"}, options.rest, operands(r.Files)),
                 options.shownProgram() + " unedit " + eachAfterBlank(options.rest) + fileListText(r.Files));
}

CommandLine addOrRemove(const CvsRequest& r, const std::string& command)
{
    return runIn(r.Folder, concat(Lines{command}, r.Extra, r.Options, operands(r.Files)),
                 "cvs " + command + ' ' + join(r.Extra, " ") + ' ' + join(r.Options, " ") + ' '
                     + fileListText(r.Files));
}

CommandLine tag(const CvsRequest& r, bool branch)
{
    // cvs takes the first operand as the name of the tag and the rest as files, so the name must
    // come first. Behind the "--" it may even start with "-".
    return runIn(r.Folder,
                 concat(branch ? Lines{"tag", "-c", "-b"} : Lines{"tag", "-c"}, r.Extra, r.Options,
                        operands(concat(Lines{r.Comment}, r.Files))),
                 (branch ? "cvs tag -c -b" : "cvs tag -c ") + join(r.Extra, " ") + ' ' + eachAfterBlank(r.Options) + ' '
                     + r.Comment + ' ' + fileListText(r.Files));
}

/// A server cannot add a folder by its full path, so cvs runs in the parent.
CommandLine addDir(const CvsRequest& r)
{
    // For "/w/src/" cvs runs in "/w" and adds "src". The slash at the end has to go first, so that
    // the last part of the path is the name.
    const std::string folder = platform::withoutTrailingSlash(r.Folder);
    return runIn(platform::withoutTrailingSlash(platform::folderPart(folder)),
                 concat(Lines{"add"}, operands({platform::namePart(folder)})), "cvs add " + r.Folder);
}

CommandLine checkoutModule(const CvsRequest& r)
{
    SplitOptions options(r.Options);
    // The tag's "-r" is added after the split; before it, with no other options, it would be taken
    // for the read-only flag.
    if (const std::string tagName = join(r.Extra, " "); !tagName.empty())
        options.rest = concat(options.rest, Lines{"-r", tagName});
    if (!r.Comment.empty())
        options.rest = concat(options.rest, Lines{"-d", r.Comment});
    // A module name with blanks becomes one word again. checkoutSite() joins it in the same way,
    // so both speak of the same module.
    const std::string name = join(r.Files, " ");
    // Without a name, "." checks out the whole repository.
    const Lines tail = concat(options.rest, operands({name.empty() ? "." : name}));
    return runIn(r.Target, concat(options.global, Lines{"co", "-P"}, tail),
                 options.shownProgram() + " co -P " + eachAfterBlank(tail), CommandLine::RootFrom::Checkout);
}

CommandLine init(const CvsRequest& r)
{
    // There is no working folder to run in; `Folder` is the new repository itself.
    return runIn(std::nullopt, {"init"}, "cvs -d " + r.Folder + " init", CommandLine::RootFrom::Request);
}

CommandLine importModule(const CvsRequest& r)
{
    // `Files` holds options here, so it goes in front of the "--". `Extra` must keep the order
    // module, vendor, release, which cvs tells apart by position alone.
    return runIn(r.Target, concat(r.Options, Lines{"import"}, r.Files, Lines{"-m", r.Comment}, operands(r.Extra)),
                 "cvs " + join(r.Options, " ") + " import -m " + inQuotes(r.Comment) + ' ' + join(r.Extra, " "),
                 CommandLine::RootFrom::Request);
}

} // namespace

CommandLine buildCommandLine(const CvsRequest& request)
{
    // The table is built once, on the first call. Lambdas fit in beside plain functions only as
    // long as they capture nothing.
    static const std::map<std::string_view, CommandLine (*)(const CvsRequest&)> CVSOperation{
        {"AddDir", addDir},
        {"AddFiles", [](const CvsRequest& r) { return addOrRemove(r, "add"); }},
        {"CheckoutDiff", checkoutDiff},
        {"CheckoutModule", checkoutModule},
        {"Commit", commit},
        {"CreateBranch", [](const CvsRequest& r) { return tag(r, true); }},
        {"CreateTag", [](const CvsRequest& r) { return tag(r, false); }},
        {"Edit", edit},
        {"Import", importModule},
        {"Init", init},
        {"LogHistory", logHistory},
        {"LogTags", logTags},
        {"Remove", [](const CvsRequest& r) { return addOrRemove(r, "remove"); }},
        {"UnEdit", unedit},
        {"UpdatePatch", [](const CvsRequest& r) { return update(r, {"update"}); }},
        {"UpdateReplace",
         [](const CvsRequest& r) {
             return update(r, {"update", "-C"});
         }},
    };
    const auto found = CVSOperation.find(request.Operation);
    // An unknown operation gives a line without arguments, not an error, so a caller has to look
    // at `ArgText`.
    return found == CVSOperation.end() ? runIn(request.Folder, {}, {}) : found->second(request);
}

Lines commonOptions(bool readOnly, bool noRecurse)
{
    Lines options;
    // The read-only flag must come first, because SplitOptions finds it only there.
    if (readOnly)
        options.emplace_back(ReadOnlyFlag);
    if (noRecurse)
        options.emplace_back("-l");
    return options;
}

std::string revisionCopyPath(std::string_view folder, std::string_view file, std::string_view revision)
{
    // Revision 1.4 of "a.cpp" in "/tmp" gives "/tmp/a.cpp#1.4", so copies of several revisions can
    // lie side by side.
    return platform::joinPath(folder, file).append("#").append(revision);
}

std::string fileListText(const Lines& names)
{
    return names.empty() ? std::string() : join(names, " ") + ' ';
}
