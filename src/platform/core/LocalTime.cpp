/*
 * Local calendar time kept as a single nanosecond count since 1970, with no time zone. Calendar
 * fields are checked and folded into that count on construction, and the getters split it again on
 * each call, so no field can disagree with another. localNow asks the replaceable clock if one is
 * set and the system otherwise; uptime comes from the current World and uses neither.
 */
#include "platform/core/LocalTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/core/World.h"

namespace rt {

namespace chr = std::chrono;

namespace {
using LocalNs = chr::local_time<chr::nanoseconds>;

struct Fields {
    chr::year_month_day date;
    chr::hh_mm_ss<chr::nanoseconds> time;
};

Fields split(int64_t ns) {
    LocalNs t{chr::nanoseconds(ns)};
    // floor rather than a truncating cast, so that counts before 1970 fall in the earlier day and
    // the time of day is not negative: -1 ns reads 1969-12-31 23:59:59.
    auto day = chr::floor<chr::days>(t);
    return {chr::year_month_day(day), chr::hh_mm_ss<chr::nanoseconds>(t - day)};
}

std::function<LocalDateTime()>& localClock() {
    // Empty until setLocalClock fills it, which localNow takes to mean the system clock.
    static std::function<LocalDateTime()> clock;
    return clock;
}

LocalDateTime systemNow() {
    std::time_t now = chr::system_clock::to_time_t(chr::system_clock::now());
    std::tm tm{};
    // Fills our own tm rather than the shared one localtime returns. Its years count from 1900 and
    // its months from 0, hence the offsets below.
    localtime_r(&now, &tm);
    // A leap second reads as 60; the reading above has no place for it.
    return LocalDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec > 59 ? 59 : tm.tm_sec);
}
} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return TimeSpan(std::llround(seconds * 1e9));
}

double TimeSpan::totalSeconds() const {
    return static_cast<double>(ns_) / 1e9;
}

LocalDateTime::LocalDateTime(int year, int month, int day, int hours, int minutes, int seconds) {
    chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                             chr::day(static_cast<unsigned>(day))};
    // The signs are tested on the ints because the casts above turn a negative month or day into a
    // large unsigned value. ok() then checks the day against the month and leap year, so
    // 2023-02-29 is refused.
    if (month < 1 || day < 1 || !date.ok() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 ||
        seconds < 0 || seconds > 59)
        throw std::invalid_argument("no such local date and time");
    auto at = chr::local_days(date) + chr::hours(hours) + chr::minutes(minutes) + chr::seconds(seconds);
    ns_ = chr::duration_cast<chr::nanoseconds>(at.time_since_epoch()).count();
}

int LocalDateTime::year() const {
    return static_cast<int>(split(ns_).date.year());
}
int LocalDateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(split(ns_).date.month()));
}
int LocalDateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(split(ns_).date.day()));
}
int LocalDateTime::hours() const {
    return static_cast<int>(split(ns_).time.hours().count());
}
int LocalDateTime::minutes() const {
    return static_cast<int>(split(ns_).time.minutes().count());
}
int LocalDateTime::seconds() const {
    return static_cast<int>(split(ns_).time.seconds().count());
}

std::string LocalDateTime::toText() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hours(),
                  minutes(), seconds());
    return buf;
}

LocalDateTime localNow() {
    auto& clock = localClock();
    return clock ? clock() : systemNow();
}

void setLocalClock(std::function<LocalDateTime()> clock) {
    localClock() = std::move(clock);
}

TimeSpan uptime() {
    // Existence is tested first, so current() is not called without a World.
    return TimeSpan::fromNs(World::exists() ? World::current().uptimeNs() : 0);
}

} // namespace rt
