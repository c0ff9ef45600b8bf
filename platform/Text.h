// Helpers for byte strings. Letter case always means ASCII letter case: names and comments may be
// in any encoding, and only their display decodes them.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

namespace platform {

constexpr char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string_view text);

/// Small letters for capitals, and capitals for small letters.
std::string otherCase(std::string_view text);

bool equalIgnoringCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view part);
bool containsIgnoringCase(std::string_view text, std::string_view part);

/// `text` without the blanks and control characters at its two ends.
std::string_view trimmed(std::string_view text);

/// The length of the well-formed UTF-8 character that `text` starts with, or 0.
std::size_t utf8Length(std::string_view text);

/// The code of the one UTF-8 character that `character` holds.
char32_t utf8Code(std::string_view character);

/// At most `limit` characters of `text`. A UTF-8 sequence counts as one, and so does a stray byte.
std::string_view firstCharacters(std::string_view text, std::size_t limit);

enum class LineEnds { LfOrCrLf, AlsoCr };

/// The lines of `text`, as views into it. The last one needs no line end.
std::vector<std::string_view> lineViews(std::string_view text, LineEnds ends = LineEnds::LfOrCrLf);
Lines splitLines(std::string_view text, LineEnds ends = LineEnds::LfOrCrLf);

std::string join(std::span<const std::string> parts, std::string_view separator);

/// The number that is the whole of `text`, if it is one and fits.
template <typename Number = int>
std::optional<Number> parseNumber(std::string_view text, int base = 10)
{
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace platform
