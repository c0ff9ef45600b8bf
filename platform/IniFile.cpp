/*
 * Turns ini text into an ordered list of sections with their keys, and back into text. The typed
 * readers go through readString and the typed writers through writeString, so matching and
 * fallbacks behave alike for all of them. Comments and blank lines are dropped while parsing;
 * text() lays out its own blank lines and ends each line with CR LF.
 */
#include "platform/IniFile.h"

#include "platform/Text.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// Gives the first match or null. The pointer lasts only until the vector grows.
template <typename Items>
auto* named(Items& items, std::string_view name)
{
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return equalIgnoringCase(item.name, name); });
    return found == items.end() ? nullptr : &*found;
}

template <typename Item>
Item& namedOrAppended(std::vector<Item>& items, std::string_view name)
{
    Item* item = named(items, name);
    if (!item) {
        // A section made here keeps the default hasHeader, so text() writes a header for it.
        item = &items.emplace_back();
        item->name = name;
    }
    return *item;
}

bool isComment(std::string_view line)
{
    return line.starts_with('#') || line.starts_with('%') || line.starts_with(';');
}

} // namespace

TAsciiIniFile::TAsciiIniFile(std::string_view text)
{
    for (const std::string_view line : lineViews(text)) {
        if (line.empty() || isComment(line))
            continue;
        if (line.starts_with('[')) {
            // For "[Colors]" the bracket is at 7, so 6 characters from position 1 are taken.
            // Without a closing bracket the rest of the line is the name.
            sections_.push_back({std::string(line.substr(1, line.find(']') - 1)), {}, true});
            continue;
        }
        // Keys that stand before the first header get a section without one.
        if (sections_.empty())
            sections_.push_back({{}, {}, false});
        const std::string_view key = line.substr(0, line.find('='));
        // For "a = 1" the key part is "a " and the value starts at 3, after the equals sign. A
        // line without that sign becomes a key with an empty value; min keeps the start within the
        // line.
        const std::string_view value = line.substr(std::min(line.size(), key.size() + 1));
        sections_.back().keys.push_back({std::string(trimmed(key)), std::string(trimmed(value))});
    }
}

std::string TAsciiIniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const Section* const foundSection = named(sections_, section);
    const Key* const foundKey = foundSection ? named(foundSection->keys, key) : nullptr;
    // A key that is present but empty gives its empty value, not the fallback.
    return foundKey ? foundKey->value : std::string(fallback);
}

bool TAsciiIniFile::readBool(std::string_view section, std::string_view key, bool fallback) const
{
    const std::string value = readString(section, key, "");
    // With a true fallback everything but "False" is true; with a false one only "True" is. A
    // missing or odd value thus gives the fallback.
    return equalIgnoringCase(value, "True") || (fallback && !equalIgnoringCase(value, "False"));
}

int TAsciiIniFile::readInteger(std::string_view section, std::string_view key, int fallback) const
{
    const std::string value = readString(section, key, "");
    std::string_view digits = value;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    // The dollar sign marks a hexadecimal number and follows the sign: "-$1F" gives -31.
    const bool hexadecimal = digits.starts_with('$');
    if (hexadecimal)
        digits.remove_prefix(1);

    // A minus still left here, as in "--5" or "$-5", means the text is no number.
    const auto number = digits.starts_with('-') ? std::nullopt : parseNumber(digits, hexadecimal ? 16 : 10);
    if (!number)
        return fallback;
    return negative ? -*number : *number;
}

void TAsciiIniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    // Changes the first match in place; a new key goes to the end of its section, and a new
    // section to the end of the file.
    namedOrAppended(namedOrAppended(sections_, section).keys, key).value = value;
}

void TAsciiIniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "True" : "False");
}

void TAsciiIniFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

std::string TAsciiIniFile::text() const
{
    std::string result;
    for (const Section& section : sections_) {
        if (section.hasHeader)
            result.append("[").append(section.name).append("]").append(LineEnd).append(LineEnd);
        for (const Key& key : section.keys) {
            // An indented header was read as a key. Without its indent it would come back as a
            // section, and take the keys after it along.
            if (key.name.starts_with('['))
                result += ' ';
            result.append(key.name).append("=").append(key.value).append(LineEnd);
        }
        result += LineEnd;
    }
    return result;
}

} // namespace platform
