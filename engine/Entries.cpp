/*
 * Sorts an entry's timestamp into one of two forms. A text that reads as a complete date and time
 * is held as seconds since the epoch; any other is kept word for word as a remark, so nothing cvs
 * wrote is lost.
 */
#include "engine/Entries.h"

#include "engine/uUtils.h"
#include "platform/Dates.h"
#include "platform/Text.h"

namespace {

using platform::parseNumber;

std::optional<std::chrono::seconds> timeOfDay(std::string_view text)
{
    // The fixed width lets the fields be cut out by position: "10:20:30" gives 36000 + 1200 + 30 =
    // 37230 seconds.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    const auto hour = parseNumber<unsigned>(text.substr(0, 2));
    const auto minute = parseNumber<unsigned>(text.substr(3, 2));
    const auto second = parseNumber<unsigned>(text.substr(6, 2));
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return std::chrono::hours(*hour) + std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

/// Reads "Mon May 12 10:20:30 2003", which cvs writes in UTC.
std::optional<std::time_t> instantOf(std::string_view timestamp)
{
    // GetToken below reads what this call split, so no other text may be tokenized in between.
    if (Tokenize(timestamp, ' ', false) != 5)
        return std::nullopt;
    const auto date = platform::calendarDate(parseNumber(GetToken(5)).value_or(0), MonthNumber(GetToken(2)),
                                             parseNumber(GetToken(3)).value_or(0));
    const auto time = timeOfDay(GetToken(4));
    if (!date || !time)
        return std::nullopt;
    return (std::chrono::sys_days(*date) + *time).time_since_epoch().count();
}

} // namespace

EntryTime::EntryTime(std::string_view timestamp) : instant_(instantOf(timestamp))
{
    if (!instant_)
        remark_ = timestamp;
}

bool EntryTime::marksConflict() const
{
    // The plus sign decides: a plain "Result of merge" is no conflict.
    return platform::containsIgnoringCase(remark_, "Result of merge+");
}

std::string EntryTime::text() const
{
    return instant_ ? platform::dateTimeText(*instant_) : remark_;
}
