/*
 * Gathers ignore patterns and tests names against them. Patterns only accumulate, from the
 * environment, the home folder and then the folder at hand, and one match among them is enough.
 */
#include "engine/Ignore.h"

#include "engine/uUtils.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>

Lines userIgnorePatterns()
{
    Lines patterns;
    if (const std::string words = platform::environment("CVSIGNORE"); !words.empty()) {
        const int count = Tokenize(words, ' ', false);
        for (int slot = 1; slot <= count; ++slot)
            patterns.push_back(GetToken(slot));
    }
    // The home folder's file is read in the same way as that of a working folder.
    return withFolderPatterns(std::move(patterns), platform::environment("HOME"));
}

Lines withFolderPatterns(Lines common, const std::string& folder)
{
    const auto file = platform::readFile(platform::joinPath(folder, IgnoreFileName));
    for (const std::string_view line : platform::lineViews(file.bytes))
        common.emplace_back(line);
    return common;
}

bool matchesPattern(std::string_view pattern, std::string_view name)
{
    using platform::lowerAscii;

    if (pattern.empty())
        return false;
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (pattern == "*")
            return true;
        if (pattern[0] == '*') {
            // Stopping at the last character leaves it for the next round to judge. For "*.c" and
            // "main.c" this drops "main", and ".c" is then compared character by character.
            while (name.size() > 1 && lowerAscii(name[0]) != lowerAscii(pattern[1]))
                name.remove_prefix(1);
            continue;
        }
        if (name.empty() || (pattern[0] != '?' && lowerAscii(pattern[0]) != lowerAscii(name[0])))
            return false;
        name.remove_prefix(1);
    }
    // The pattern must use up the whole name: "a.c" does not match "a.cpp".
    return name.empty();
}

bool matchesAny(const Lines& patterns, std::string_view name)
{
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return matchesPattern(pattern, name); });
}
