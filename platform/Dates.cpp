/*
 * Checks dates given as numbers or typed text, and writes dates and times out through strftime.
 * Plain dates are first turned into a std::tm by fieldsOf, while dateTimeText gets its fields from
 * localtime_r.
 */
#include "platform/Dates.h"

#include "platform/Text.h"

#include <array>

namespace platform {
namespace {

std::string formatted(const char* format, const std::tm& time)
{
    // When the result does not fit, strftime returns 0 and the text is empty.
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

std::string shortDate(const std::tm& date)
{
    return formatted("%x", date);
}

std::tm fieldsOf(std::chrono::year_month_day date)
{
    const std::chrono::sys_days day(date);
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_wday = static_cast<int>(std::chrono::weekday(day).c_encoding());
    return fields;
}

} // namespace

std::optional<std::chrono::year_month_day> calendarDate(int year, int month, int day)
{
    // The ranges are checked on the ints, because chrono's month and day need not hold more than
    // 255, and 257 could pass as 1. A 31 April gets through here and fails at ok().
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<std::chrono::year_month_day> typedDate(std::string_view day, std::string_view month,
                                                     std::string_view year)
{
    // Text that is no number counts as 0, which is refused for day, month and year alike.
    const auto number = [](std::string_view text) { return parseNumber(trimmed(text)).value_or(0); };
    return number(year) < 1000 ? std::nullopt : calendarDate(number(year), number(month), number(day));
}

std::string shortDate(std::chrono::year_month_day date)
{
    return shortDate(fieldsOf(date));
}

std::string isoDate(std::chrono::year_month_day date)
{
    return formatted("%F", fieldsOf(date));
}

std::string dateTimeText(std::time_t instant)
{
    std::tm local{};
    // This fails when the year does not fit in std::tm; the bare count is shown then.
    if (!::localtime_r(&instant, &local))
        return std::to_string(instant);
    return shortDate(local) + formatted(" %H:%M:%S", local);
}

} // namespace platform
