// Ignore patterns: where they come from and how they match.
#pragma once

#include "platform/Text.h"

/// The patterns for every folder: the words of CVSIGNORE, then the lines of ~/.cvsignore.
Lines userIgnorePatterns();

/// `common`, followed by the lines of the folder's own .cvsignore.
Lines withFolderPatterns(Lines common, const std::string& folder);

/// Case is ignored, and a "*" stops at the first occurrence of the character after it and never
/// tries a later one: "*.bak" does not match "a.c.bak".
bool matchesPattern(std::string_view pattern, std::string_view name);
bool matchesAny(const Lines& patterns, std::string_view name);

constexpr std::string_view IgnoreFileName = ".cvsignore";
