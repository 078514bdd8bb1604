/*
 * Turns calendar dates into one count of milliseconds since 0001-01-01 and back again. The
 * constructor, Parse and FromUnix produce that count; the calendar getters pass it through
 * Calendar, while the clock getters need only division and remainder. Those divisions round down
 * only because the count is not negative, which AddSeconds keeps true by clamping.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>

#include "engine/base/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::int64_t kDaysBefore1970 = 719'162;

// Integer division drops the time of day, and the subtraction moves the day count from the year 1
// to the 1970 epoch of sys_days.
chrono::year_month_day Calendar(std::int64_t milliseconds) {
    return chrono::sys_days(chrono::days(milliseconds / kMillisecondsPerDay - kDaysBefore1970));
}

}  // namespace

// Ranges are not checked here, and excess carries over: 30 February 2023 becomes 2 March, and hour
// 24 the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    const std::int64_t days = date.time_since_epoch().count() + kDaysBefore1970;
    m_milliseconds = days * kMillisecondsPerDay + ((hour * 60 + minute) * 60 + second) * std::int64_t{1000};
}

DateTime DateTime::FromUnix(std::int64_t seconds) {
    return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto halves = Split(Replace(Trim(text), "/", "-"), ' ');
    std::vector<std::string> pieces = Split(halves[0], '-');
    if (halves.size() > 2 || pieces.size() != 3) return std::nullopt;
    if (halves.size() == 2) {
        const auto clock = Split(halves[1], ':');
        if (clock.size() < 2 || clock.size() > 3) return std::nullopt;
        pieces.insert(pieces.end(), clock.begin(), clock.end());
    }

    constexpr std::array kLargest{9999, 12, 31, 23, 59, 59};
    // Fields the text leaves out stay 0, so a bare date means midnight.
    std::array<int, 6> parts{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The -1 for an unreadable number lies below both lower bounds, so the range check also
        // refuses it.
        parts[i] = ParseInt(pieces[i]).value_or(-1);
        if (parts[i] < (i < 3 ? 1 : 0) || parts[i] > kLargest[i]) return std::nullopt;
    }
    // The table lets day 31 through for every month; this refuses 2023-02-29 but keeps 2024-02-29.
    if (parts[2] > DaysInMonth(parts[0], parts[1])) return std::nullopt;
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(m_milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_milliseconds).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(m_milliseconds / 3'600'000 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(m_milliseconds / 60'000 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(m_milliseconds / 1000 % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(m_milliseconds % 1000);
}

int DateTime::DayOfYear() const {
    // Whole days since 1 January, plus one: 1 February at any hour gives 31 + 1 = 32.
    return static_cast<int>((m_milliseconds - DateTime(Year(), 1, 1).m_milliseconds) / kMillisecondsPerDay) + 1;
}

int DateTime::DayOfWeek() const {
    // The minimum date is a Monday.
    return static_cast<int>((m_milliseconds / kMillisecondsPerDay + 1) % 7);
}

std::int64_t DateTime::ToUnix() const {
    // The division comes before the shift to 1970, so half a second before 1970 gives -1, not 0.
    return m_milliseconds / 1000 - kDaysBefore1970 * 86'400;
}

DateTime DateTime::Date() const {
    DateTime midnight;
    midnight.m_milliseconds = m_milliseconds - m_milliseconds % kMillisecondsPerDay;
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The upper limit has no millisecond part, so results within the last second of 9999 are cut
    // to its start.
    const auto latest = static_cast<double>(DateTime(9999, 12, 31, 23, 59, 59).m_milliseconds);
    DateTime later;
    later.m_milliseconds = std::llround(std::clamp(static_cast<double>(m_milliseconds) + seconds * 1000, 0.0, latest));
    return later;
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},      {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},        {"mm", Minute()}, {"ss", Second()},
                                                       {"fff", Millisecond()}};
    std::string text(pattern);
    // The field's own length sets the zero padding, so year 5 fills yyyy as 0005.
    for (const auto& [field, number] : fields) text = Replace(text, field, fmt::format("{:0{}}", number, field.size()));
    return text;
}

}  // namespace engine
