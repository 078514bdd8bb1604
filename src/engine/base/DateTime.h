#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A wall-clock date and time without a zone, to the millisecond. The default is the minimum, 0001-01-01 00:00:00.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// 1970-01-01 00:00:00 plus `seconds`.
    static DateTime FromUnix(std::int64_t seconds);
    /// Reads "yyyy-MM-dd", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd HH:mm:ss"; slashes may stand for the dashes.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  ///< From 1.
    int DayOfWeek() const;  ///< 0 is Sunday.
    std::int64_t ToUnix() const;

    /// Midnight of the same day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
    double SecondsSince(const DateTime& earlier) const { return (m_milliseconds - earlier.m_milliseconds) / 1000.0; }

    /// Fills yyyy, MM, dd, HH, mm, ss and fff in `pattern`.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t m_milliseconds = 0;  ///< Since the minimum.
};

}  // namespace engine
