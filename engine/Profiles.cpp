/*
 * Turns access profiles into the lines of their file and back, builds the roots that cvs is given,
 * and tests whether a root belongs to a profile. Loading sends each line through fromLine and
 * saving sends each profile through line(). The store hands the same round trip to StoredLines as
 * its tidy step, so a line that is merely spelled differently does not count as a change. The list
 * is read on first use and stays in memory; save() writes what it holds at that moment.
 */
#include "engine/Profiles.h"

#include "engine/uUtils.h"
#include "platform/Paths.h"

#include <algorithm>

namespace {

constexpr std::string_view LocalMethod = ":local:";
constexpr std::string_view PserverMethod = ":pserver:";

// A line is five fields joined by "|". When a field holds a byte that would break the line, all
// fields are written with %XX escapes and a sixth field says so; any other line is taken literally.
constexpr std::string_view EscapedMark = "escaped";

bool breaksLine(char c)
{
    return c == '|' || c == '\r' || c == '\n' || c == '\0';
}

std::string escaped(std::string_view field)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string result;
    for (const char c : field) {
        const auto code = static_cast<unsigned char>(c);
        if (breaksLine(c) || c == '%')
            result += {'%', Hex[code / 16U], Hex[code % 16U]};
        else
            result += c;
    }
    return result;
}

std::string unescaped(std::string_view field)
{
    std::string result;
    while (!field.empty()) {
        // "%7C" gives "|" and uses up three characters. A "%" with fewer than two characters
        // behind it, or with two that are no hex number, is copied as it stands.
        const auto code = field.size() >= 3 && field[0] == '%'
                              ? platform::parseNumber<unsigned char>(field.substr(1, 2), 16)
                              : std::nullopt;
        result += code ? static_cast<char>(*code) : field[0];
        field.remove_prefix(code ? 3 : 1);
    }
    return result;
}

bool skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool skipIgnoringCase(std::string_view& text, std::string_view prefix)
{
    if (!platform::equalIgnoringCase(text.substr(0, prefix.size()), prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void rewriteProfileLines(Lines& lines)
{
    for (std::string& line : lines)
        line = AccessProfile::fromLine(line).line();
}

} // namespace

AccessProfile AccessProfile::fromLine(std::string_view line)
{
    // GetToken reads what Tokenize split last, so no other text may be tokenized until the profile
    // is complete.
    Tokenize(line, '|', true);
    const bool hasEscapes = GetToken(6) == EscapedMark;
    const auto field = [&](int slot) { return hasEscapes ? unescaped(GetToken(slot)) : GetToken(slot); };
    return {field(1), field(2), field(3), field(4), GetToken(5) == "L"};
}

std::string AccessProfile::line() const
{
    Lines fields{Name, User, Password, Repository, Local ? "L" : "P"};
    // Joined with nothing, so that the test sees the bytes of the fields and not the separator. A
    // repository "/a|b" is written as "/a%7Cb", and a "%" in another field of that line as "%25".
    if (std::ranges::any_of(platform::join(fields, ""), breaksLine)) {
        std::ranges::transform(fields, fields.begin(), escaped);
        fields.emplace_back(EscapedMark);
    }
    return platform::join(fields, "|");
}

RepositoryRoot AccessProfile::root() const
{
    if (Local)
        return {std::string(LocalMethod) + Repository, {}};
    return {std::string(PserverMethod) + User + '@' + Repository, UnscramblePassword(Password)};
}

bool AccessProfile::matches(std::string_view rootText) const
{
    // Only the method and the host may differ in case: /srv/repo and /srv/Repo are two repositories.
    const std::string repository = platform::withTrailingSlash(Repository);
    if (Local)
        return skipIgnoringCase(rootText, LocalMethod) && rootText == repository;

    // For "Host:/srv/repo/" this is 4: "Host" is compared in any case, ":/srv/repo/" exactly. A
    // failed skip leaves rootText as it was, so the form with the password still starts from the
    // same place as the one without.
    const std::size_t hostEnd = repository.find_first_of(":/");
    return skipIgnoringCase(rootText, PserverMethod)
           && (skip(rootText, User + '@') || skip(rootText, User + ':' + UnscramblePassword(Password) + '@'))
           && skipIgnoringCase(rootText, repository.substr(0, hostEnd)) && rootText == repository.substr(hostEnd);
}

std::string AccessProfile::preview() const
{
    return Local ? root().Text : std::string(PserverMethod) + User + ":<password>@" + Repository;
}

std::string AccessProfile::label() const
{
    for (const std::string* const field : {&Name, &User, &Repository}) {
        if (!field->empty())
            return *field;
    }
    return Local ? "L" : "P";
}

// The lines carry passwords that are merely scrambled, hence OwnerOnly.
ProfileStore::ProfileStore(std::string path)
    : ProfileFile(StoredFile(std::move(path), platform::Readers::OwnerOnly), rewriteProfileLines)
{
}

std::vector<AccessProfile>& ProfileStore::GetProfileList()
{
    try {
        if (!loadTried_)
            load();
    } catch (const FileError&) {
        // The settings dialog reports it when it loads; until then cvs uses the roots it finds.
    }
    return ProfileList;
}

void ProfileStore::load()
{
    // Set before the read, which can throw, so that GetProfileList does not try a failing file
    // again at each call. The list is cleared after the read, and so survives a failure.
    loadTried_ = true;
    const Lines& lines = ProfileFile.load();
    ProfileList.clear();
    std::ranges::transform(lines, std::back_inserter(ProfileList), AccessProfile::fromLine);
}

void ProfileStore::save()
{
    Lines lines;
    std::ranges::transform(ProfileList, std::back_inserter(lines), &AccessProfile::line);
    ProfileFile.save(lines);
}
