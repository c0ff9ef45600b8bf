#include "engine/CvsLog.h"

#include "engine/uUtils.h"
#include "platform/Dates.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

// cvs escapes nothing in a log, so a comment can hold any line. A revision is therefore recognised
// only by the whole of its opening:
//
//     ----------------------------
//     revision 1.2
//     date: 2003-05-12 10:20:30 +0000;  author: dev;  state: Exp;
//     branches:  1.2.2;                                                (only if it has any)

namespace {

using platform::contains;
using platform::parseNumber;
using Log = std::span<const std::string>;

constexpr std::size_t OpeningLines = 3;

/// What follows `label` in `line`, up to the first of `ends`; empty when the label is not there.
std::string_view valueAfter(std::string_view line, std::string_view label, std::string_view ends)
{
    const std::size_t at = line.find(label);
    if (at == std::string_view::npos)
        return {};
    line.remove_prefix(at + label.size());
    return line.substr(0, line.find_first_of(ends));
}

std::string_view headerValue(Log log, std::string_view linePrefix, std::string_view label)
{
    const auto line = std::ranges::find_if(log, [&](const std::string& each) { return each.starts_with(linePrefix); });
    return line == log.end() ? std::string_view() : valueAfter(*line, label, ";");
}

struct Opening {
    std::size_t line = 0;
    std::string_view revision;
    std::string_view branches; ///< The whole line, if there is one.
};

std::vector<Opening> findOpenings(Log log, std::string_view head)
{
    const std::string rule(28, '-');
    std::vector<Opening> openings;
    for (std::size_t i = 0; i + OpeningLines <= log.size(); ++i) {
        if (!log[i].ends_with(rule) || !log[i + 1].starts_with("revision ") || !log[i + 2].starts_with("date: ")
            || !contains(log[i + 2], ";  author: "))
            continue;
        const std::string_view revision = valueAfter(log[i + 1], "revision ", " \t");
        if (revision.empty() || revision.find_first_not_of("0123456789.") != std::string_view::npos)
            continue;
        // The first rule is printed on the description's last line when that has no line end.
        if (log[i] != rule && revision != head)
            continue;

        const std::string_view next = i + OpeningLines < log.size() ? std::string_view(log[i + OpeningLines]) : "";
        const bool hasBranches = next.starts_with("branches:  " + std::string(revision) + '.') && next.ends_with(';');
        openings.push_back({i, revision, hasBranches ? next : ""});
    }
    return openings;
}

/// "1.4" for "1.5".
std::string revisionBefore(std::string_view revision)
{
    const std::size_t lastNumber = revision.rfind('.') + 1;
    const int number = parseNumber(revision.substr(lastNumber)).value_or(0);
    return std::string(revision.substr(0, lastNumber)) + std::to_string(number - 1);
}

bool onTrunk(std::string_view revision)
{
    return std::ranges::count(revision, '.') == 1;
}

std::pair<int, int> trunkNumbers(std::string_view revision)
{
    const std::size_t dot = revision.find('.');
    return {parseNumber(revision.substr(0, dot)).value_or(0), parseNumber(revision.substr(dot + 1)).value_or(0)};
}

/// Whether the revision can come next: the trunk counts down from the head, and a branch's revisions
/// come only after the branch has been announced.
bool canFollow(const std::vector<Opening>& real, std::string_view revision, std::string_view head)
{
    if (real.empty())
        return revision == head;
    if (onTrunk(revision))
        return onTrunk(real.back().revision) && trunkNumbers(revision) < trunkNumbers(real.back().revision);
    const std::string announcement = ' ' + std::string(revision.substr(0, revision.rfind('.'))) + ';';
    return std::ranges::any_of(real, [&](const Opening& each) { return contains(each.branches, announcement); });
}

/// Drops the openings that someone has pasted into a comment.
std::vector<Opening> withoutQuotations(const std::vector<Opening>& openings, std::string_view head)
{
    std::unordered_map<std::string_view, std::size_t> lastLineOf;
    for (const Opening& opening : openings)
        lastLineOf[opening.revision] = opening.line;
    const auto comesFrom = [&](std::size_t line, std::string_view revision) {
        const auto last = lastLineOf.find(revision);
        return last != lastLineOf.end() && last->second >= line;
    };

    std::vector<Opening> real;
    for (const Opening& opening : openings) {
        const auto twin = std::ranges::find(real, opening.revision, &Opening::revision);
        if (twin != real.end()) {
            // A comment quotes what came before it, and the log has that further down. So when the
            // run since the twin comes once more, the first was the quotation.
            if (comesFrom(opening.line, real.back().revision)) {
                real.erase(twin, real.end());
                real.push_back(opening);
            }
            continue;
        }
        const std::string due = real.empty() ? std::string(head) : revisionBefore(real.back().revision);
        if ((opening.revision == due || !comesFrom(opening.line, due)) && canFollow(real, opening.revision, head))
            real.push_back(opening);
    }
    return real;
}

/// Reads "2003-05-12 10:20:30 +0000" and the "2003/05/12 10:20:30" of older servers.
std::string dateCell(std::string_view printed)
{
    Tokenize(printed, ' ', false);
    const std::string day = GetToken(1);
    const std::string time = GetToken(2);
    if (Tokenize(day, contains(day, "/") ? '/' : '-', false) == 3) {
        const auto number = [](int slot) { return parseNumber(GetToken(slot)).value_or(0); };
        if (const auto date = platform::calendarDate(number(1), number(2), number(3)))
            return platform::shortDate(*date) + ' ' + time;
    }
    return std::string(printed);
}

/// `lines` runs from the opening to the end of the comment.
HistoryListRow rowOf(const Opening& opening, Log lines)
{
    HistoryListRow row{std::string(opening.revision), dateCell(valueAfter(lines[2], "date: ", ";")), " ", {}};
    const Log rest = lines.subspan(OpeningLines);
    // A comment is never empty, so a line that stands alone is the comment whatever it looks like.
    if (!opening.branches.empty() && rest.size() > 1)
        row.Branch = valueAfter(opening.branches, "branches:  ", " ");
    if (!rest.empty())
        row.Comment = rest.back();
    return row;
}

} // namespace

Lines tagNames(Log log)
{
    Lines names;
    std::unordered_set<std::string> seen;
    bool inside = false;
    for (const std::string& line : log) {
        if (contains(line, "keyword substitution:") || contains(line, "total revisions:")
            || contains(line, "==================="))
            inside = false;
        if (inside) {
            const std::string_view text = platform::trimmed(line);
            const std::string_view name = contains(text, ":") ? text.substr(0, text.find(':')) : "";
            if (seen.insert(platform::lowerAscii(name)).second)
                names.emplace_back(name);
        }
        inside = inside || contains(line, "symbolic names:");
    }
    return names;
}

std::string cellText(const HistoryListRow& row, int column)
{
    switch (column) {
    case 0:
        return row.Revision;
    case 1:
        return row.Date;
    case 2:
        return row.Branch;
    default:
        return row.Comment;
    }
}

std::vector<HistoryListRow> historyRows(Log log)
{
    if (!log.empty() && log.back() == std::string(77, '='))
        log = log.first(log.size() - 1);

    const std::string_view head = headerValue(log, "head: ", "head: ");
    std::vector<Opening> openings = findOpenings(log, head);
    const auto count = parseNumber<std::size_t>(headerValue(log, "total revisions: ", "selected revisions: "));
    if (count && openings.size() > *count)
        openings = withoutQuotations(openings, head);

    std::vector<HistoryListRow> rows;
    rows.reserve(openings.size());
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const std::size_t end = i + 1 < openings.size() ? openings[i + 1].line : log.size();
        rows.push_back(rowOf(openings[i], log.subspan(openings[i].line, end - openings[i].line)));
    }
    return rows;
}
