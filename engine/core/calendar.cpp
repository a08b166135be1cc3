/*
 * Turns calendar dates into seconds since the start of the year 1 and back, and works out the
 * current date in the same unit. Parsing, formatting and both clocks build on `From`. The world's
 * setting selects either a fixed start plus real time or the device's clock, and its shift is
 * added in both cases.
 */
#include "engine/core/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/per_world.h"
#include "engine/core/time.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr double SecondsPerDay = 86400;
constexpr chrono::sys_days FirstDay{chrono::year{1} / 1 / 1};

struct Setting {
    bool followsDevice = false;
    TimeSpan shift;
};
PerWorld<Setting> setting;

chrono::year_month_day CivilDate(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // The sum is made in double because a date in 2027 is about 6.4e10 seconds, too many for a
    // 32-bit int.
    const chrono::days days = chrono::sys_days{CivilDate(year, month, day)} - FirstDay;
    return {double(days.count()) * SecondsPerDay + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    const std::string terminated{text};
    if (std::sscanf(terminated.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return {};
    }
    // An impossible day such as 02-30 must stop here, since `From` would roll it over into March.
    if (!CivilDate(year, month, day).ok()) return {};
    const DateTime parsed = From(year, month, day, hour, minute, second);
    // Writing the result back rejects what the scan lets through: trailing text, missing zeros, or
    // an hour of 25, which would come back as 01 on the next day.
    return parsed.ToString() == text ? std::optional{parsed} : std::nullopt;
}

std::string DateTime::ToString() const {
    // The limits keep the year to four digits and the time of day from going negative.
    const DateTime shown = std::clamp(*this, DateTime{}, From(9999, 12, 31, 23, 59, 59));
    const TimeSpan elapsed{shown.seconds};
    const chrono::year_month_day date{FirstDay + chrono::days{elapsed.Days()}};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), elapsed.Hours(), elapsed.Minutes(), elapsed.Seconds());
}

DateTime Calendar::UtcNow() {
    if (!setting->followsDevice) return DateTime::From(2027, 1, 4, 9) + TimeSpan{Time::RealNow()} + setting->shift;
    const chrono::duration<double> sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime::From(1970, 1, 1) + TimeSpan{sinceEpoch.count()} + setting->shift;
}

DateTime Calendar::Now() {
    if (!setting->followsDevice) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `UtcNow` already holds the shift, so only the zone's offset in seconds is added.
    return UtcNow() + TimeSpan{double(local.tm_gmtoff)};
}

void Calendar::FollowDevice() {
    setting->followsDevice = true;
}

void Calendar::Shift(TimeSpan span) {
    setting->shift = setting->shift + span;
}

}  // namespace engine
