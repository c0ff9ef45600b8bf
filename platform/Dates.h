// Dates and times as the user reads them.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace platform {

/// The date, if the calendar has such a day.
std::optional<std::chrono::year_month_day> calendarDate(int year, int month, int day);

/// The same from typed numbers. The year must have four digits, since "03" could mean several.
std::optional<std::chrono::year_month_day> typedDate(std::string_view day, std::string_view month,
                                                     std::string_view year);

/// The date in the locale's short form.
std::string shortDate(std::chrono::year_month_day date);

/// "yyyy-mm-dd".
std::string isoDate(std::chrono::year_month_day date);

/// The short date, a blank and "hh:mm:ss", in local time.
std::string dateTimeText(std::time_t instant);

} // namespace platform
