/*
 * Cuts text into a table of fields that GetToken then reads, looks up month names, and scrambles
 * passwords. Fields must be fetched before the next Tokenize. Scrambling and unscrambling step
 * through the same keys, so each byte meets the same one both ways.
 */
#include "engine/uUtils.h"

#include "platform/Text.h"

#include <array>
#include <cstdint>

namespace {

constexpr int SlotCount = 100;
std::array<std::string, SlotCount> TokenSlots;
int filledSlots = 0;

void fillNextSlot(std::string_view field)
{
    TokenSlots.at(static_cast<std::size_t>(filledSlots++)) = field;
}

// Every stored profile depends on these five values: they can never change.
constexpr std::int16_t KeyStart = 21407;
constexpr std::int16_t KeyStep = 1733;
constexpr std::int16_t KeyLowerBound = -9000;
constexpr std::int16_t KeyReset = 18211;
constexpr std::uint8_t Offset = 71;

template <typename Convert>
std::string withRunningKey(std::string_view text, Convert convert)
{
    std::string result;
    std::int16_t key = KeyStart;
    for (const char c : text) {
        result += static_cast<char>(convert(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(key)));
        // The keys run 21407, 19674 and so on down to -8054 for the 18th character; the next would
        // be -9787, so the 19th gets 18211.
        key = static_cast<std::int16_t>(key - KeyStep);
        if (key < KeyLowerBound)
            key = KeyReset;
    }
    return result;
}

} // namespace

int Tokenize(std::string_view Text, char Delimiter, bool KeepEmpty)
{
    filledSlots = 0;
    // Stopping at 99 leaves a slot for the rest. "a//b" cut at "/" fills two slots, or three with
    // KeepEmpty.
    while (filledSlots < SlotCount - 1) {
        const std::size_t end = Text.find(Delimiter);
        if (end == std::string_view::npos)
            break;
        if (end > 0 || KeepEmpty)
            fillNextSlot(Text.substr(0, end));
        Text.remove_prefix(end + 1);
    }
    fillNextSlot(Text);
    return filledSlots;
}

std::string GetToken(int Slot)
{
    // The limit is filledSlots, so texts left from a longer earlier call are not returned.
    return Slot >= 1 && Slot <= filledSlots ? TokenSlots.at(static_cast<std::size_t>(Slot - 1)) : std::string();
}

int MonthNumber(std::string_view Text)
{
    const std::string lower = platform::lowerAscii(Text);
    int number = 1;
    for (const std::string_view name :
         {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"}) {
        if (lower == name)
            return number;
        ++number;
    }
    return 0;
}

std::string ScramblePassword(std::string_view Clear)
{
    return withRunningKey(Clear, [](std::uint8_t code, std::uint8_t key) { return (code ^ key) + Offset; });
}

std::string UnscramblePassword(std::string_view Scrambled)
{
    // This undoes the steps in reverse order. As first character, "A" (65) meets the key byte 159:
    // 65 ^ 159 is 222, and adding 71 gives 293, stored as 37. Back again, 37 - 71 has the low byte
    // 222, and ^ 159 gives 65.
    return withRunningKey(Scrambled, [](std::uint8_t code, std::uint8_t key) { return (code - Offset) ^ key; });
}
