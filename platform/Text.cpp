/*
 * Helpers for text held as bytes: changing and ignoring case, trimming, decoding UTF-8, and
 * splitting and joining lines. trimmed, firstCharacters and lineViews return views into the
 * caller's text, which must outlive them, while the functions that return strings make copies.
 * utf8Length checks a character and relies on utf8Code for its value; firstCharacters counts with
 * it.
 */
#include "platform/Text.h"

#include <algorithm>

namespace platform {
namespace {

bool sameLetter(char a, char b)
{
    return lowerAscii(a) == lowerAscii(b);
}

} // namespace

std::string lowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = lowerAscii(c);
    return result;
}

std::string otherCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : lowerAscii(c);
    return result;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are never equal.
    return std::ranges::equal(a, b, sameLetter);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string_view trimmed(std::string_view text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and get trimmed
    // as spaces. Control characters count as spaces too.
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives the byte count of the character at the start, or 0 when the text is empty or does not
// begin with valid UTF-8.
std::size_t utf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    // Rules out continuation bytes, the leads C0 and C1 that occur only in overlong forms, and
    // leads beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return 0;

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80; };
    if (text.size() < length || !std::ranges::all_of(text.substr(1, length - 1), continues))
        return 0;
    const char32_t code = utf8Code(text.substr(0, length));
    // E0 9F BF decodes to 0x7FF, which fits in two bytes, so the three-byte form is refused.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Expects one complete character and checks nothing itself; an empty view is not allowed.
char32_t utf8Code(std::string_view character)
{
    char32_t code = static_cast<unsigned char>(character[0]);
    // Drops the length bits of the lead: the mask is 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4.
    // E2 82 AC thus gives 2, then 0x82, then 0x20AC.
    if (character.size() > 1)
        code &= 0x7FU >> character.size();
    for (const char c : character.substr(1))
        code = code << 6U | (static_cast<unsigned char>(c) & 0x3FU);
    return code;
}

std::string_view firstCharacters(std::string_view text, std::size_t limit)
{
    std::size_t end = 0;
    // An invalid byte counts as one character, so the loop moves on, and a valid character is
    // never cut in two.
    for (; limit > 0 && end < text.size(); --limit)
        end += std::max<std::size_t>(1, utf8Length(text.substr(end)));
    return text.substr(0, end);
}

// A line feed at the very end starts no further line: "a\n" gives one line, "a\n\n" gives "a" and
// an empty one.
std::vector<std::string_view> lineViews(std::string_view text, LineEnds ends)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (ends == LineEnds::AlsoCr) {
            // The CR before the line feed is already gone, so "a\rb\r\n" gives "a" and "b" with no
            // empty line between or after.
            for (auto cr = line.find('\r'); cr != std::string_view::npos; cr = line.find('\r')) {
                lines.push_back(line.substr(0, cr));
                line.remove_prefix(cr + 1);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

Lines splitLines(std::string_view text, LineEnds ends)
{
    const auto views = lineViews(text, ends);
    return {views.begin(), views.end()};
}

std::string join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    for (const std::string& part : parts) {
        // Comparing addresses finds the first part even when parts are empty or alike: an empty
        // part and "a" joined by a comma give ",a".
        if (&part != parts.data())
            result += separator;
        result += part;
    }
    return result;
}

} // namespace platform
