/*
 * Translates dialog choices into cvs options and words a few texts that go with them. An update
 * request is put together from flags and at most one target, and is withheld when that target is
 * an invalid date. For an import, the binary masks are rewritten item by item into patterns that
 * match either case.
 */
#include "engine/Requests.h"

#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

constexpr std::size_t ProposedNameLimit = 99;
constexpr const char* RepositoryCreatedMsg = "CVS repository created.";

std::string dateText(std::chrono::year_month_day date, const std::string& hour, const std::string& minute)
{
    std::string text = platform::isoDate(date);
    // Hour "14" and minute "30" add " 14:30:00"; without a minute it is " 14:00". A minute without
    // an hour is dropped.
    if (!hour.empty())
        text += ' ' + hour + (minute.empty() ? "" : ':' + minute) + ":00";
    return text;
}

// No value means that there must be no request, whereas an empty list means an update without a
// target option. The date is checked before it is dereferenced.
std::optional<Lines> updateTarget(const UpdateChoices& choices)
{
    if (choices.head)
        return Lines{"-A"};
    if (!choices.revision.empty())
        return Lines{"-r", choices.revision};
    if (choices.useDate && !choices.date)
        return std::nullopt;
    if (choices.useDate)
        return Lines{"-D", dateText(*choices.date, choices.hour, choices.minute)};
    if (!choices.mergeWith.empty())
        return Lines{"-j", choices.mergeWith};
    return Lines();
}

/// The first item of a mask: a character, a quoted one, or within brackets a range or a named class.
std::string_view firstItem(std::string_view mask, bool inBrackets)
{
    // A named class such as "[:alpha:]" is taken whole, since doubling the letters of its name
    // would spoil it.
    if (const std::size_t end = mask.find(":]"); inBrackets && mask.starts_with("[:") && end != std::string_view::npos)
        return mask.substr(0, end + 2);
    // In "a-]" the hyphen is no range, because the bracket closes the set.
    if (inBrackets && mask.size() > 2 && mask[0] != ']' && mask[1] == '-' && mask[2] != ']')
        return mask.substr(0, 3);
    // The mask must not be empty here; inAnyCase stops before that. A backslash takes the next
    // character with it.
    return mask.substr(0, mask[0] == '\\' ? 2 : 1);
}

/// "*.[jJ][pP][gG]" for "*.jpg": cvs has no way to ignore case.
std::string inAnyCase(std::string_view mask)
{
    std::string pattern;
    for (bool inBrackets = false; !mask.empty();) {
        const std::string item(firstItem(mask, inBrackets));
        mask.remove_prefix(item.size());
        const std::string other = item.starts_with("[:") ? item : platform::otherCase(item);
        // An item without another case is copied. Outside brackets "j" becomes "[jJ]"; inside them
        // no new pair is added, so "[a-f]" becomes "[a-fA-F]".
        if (other == item)
            pattern += item;
        else
            pattern.append(inBrackets ? "" : "[").append(item).append(other).append(inBrackets ? "" : "]");
        // A quoted "\]" is an item of two characters and therefore does not end the set.
        inBrackets = item == "[" || (inBrackets && item != "]");
    }
    return pattern;
}

} // namespace

std::string normalComment(std::string_view memoText)
{
    const std::string oneLine = platform::join(platform::splitLines(memoText), " ");
    const std::string_view comment = platform::trimmed(oneLine);
    return std::string(comment.empty() ? "*** empty log message ***" : comment);
}

std::optional<CvsRequest> updateRequest(const std::string& folder, const Lines& files, const UpdateChoices& choices)
{
    const auto target = updateTarget(choices);
    if (!target)
        return std::nullopt;

    Lines extra;
    if (choices.prune)
        extra.emplace_back("-P");
    if (choices.createFolders)
        extra.emplace_back("-d");
    extra.insert(extra.end(), target->begin(), target->end());

    return CvsRequest{.Operation = choices.cleanCopy ? "UpdateReplace" : "UpdatePatch",
                      .Folder = folder,
                      .Files = files,
                      .Options = commonOptions(choices.readOnly, choices.noRecurse),
                      .Extra = extra};
}

Lines initReport(const std::string& folder, bool succeeded, const Lines& output)
{
    // A run that succeeded but left no CVSROOT is shown as it is. Otherwise the output must have
    // three lines, as at() throws on fewer, and the message goes in before the third.
    if (!succeeded || !platform::isFolder(platform::joinPath(folder, "CVSROOT")))
        return output;
    return {output.at(0), output.at(1), RepositoryCreatedMsg, output.at(2)};
}

std::string proposedModuleName(std::string_view folder)
{
    return std::string(platform::firstCharacters(platform::namePart(folder), ProposedNameLimit));
}

Lines importMaskOptions(const Lines& ignorePatterns, const Lines& ignoreMasks, const Lines& binaryMasks)
{
    Lines options;
    for (const Lines* const patterns : {&ignorePatterns, &ignoreMasks}) {
        for (const std::string& pattern : *patterns)
            options.insert(options.end(), {"-I", pattern});
    }
    // Mask and option form a single argument: "*.jpg" gives "*.[jJ][pP][gG] -k 'b'".
    for (const std::string& mask : binaryMasks)
        options.insert(options.end(), {"-W", inAnyCase(mask) + " -k 'b'"});
    return options;
}
