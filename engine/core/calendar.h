#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of calendar time.
struct TimeSpan {
    double totalSeconds = 0;

    static constexpr TimeSpan FromMinutes(double minutes) { return {minutes * 60}; }
    static constexpr TimeSpan FromHours(double hours) { return {hours * 3600}; }
    static constexpr TimeSpan FromDays(double days) { return {days * 86400}; }

    double TotalHours() const { return totalSeconds / 3600; }

    /// The components as a clock shows them, truncated toward zero.
    int Days() const { return int(Whole() / 86400); }
    int Hours() const { return int(Whole() / 3600 % 24); }
    int Minutes() const { return int(Whole() / 60 % 60); }
    int Seconds() const { return int(Whole() % 60); }

    TimeSpan operator+(TimeSpan other) const { return {totalSeconds + other.totalSeconds}; }
    TimeSpan operator-(TimeSpan other) const { return {totalSeconds - other.totalSeconds}; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t Whole() const { return std::int64_t(totalSeconds); }
};

/// A date and time of day without a zone. The default is the earliest there is, the start of the year 1.
struct DateTime {
    double seconds = 0;  ///< Since the start of the year 1.

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2031-04-09 17:05:00", whatever the machine's locale.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return {seconds + span.totalSeconds}; }
    DateTime operator-(TimeSpan span) const { return {seconds - span.totalSeconds}; }
    TimeSpan operator-(DateTime other) const { return {seconds - other.seconds}; }
    auto operator<=>(const DateTime&) const = default;
};

/// The current world's date. Unless told to follow the device, it starts on a fixed day and runs with real time.
class Calendar {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();

    static void FollowDevice();
    /// Moves the date, forward or back, as a player who sets the clock does.
    static void Shift(TimeSpan span);
};

}  // namespace engine
