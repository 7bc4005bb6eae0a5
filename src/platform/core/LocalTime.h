#pragma once
// The device's local date and time (a wall clock shows it; the ad service stamps expiries with
// it), spans of time between two of them, and the runtime's monotonic uptime.
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

// A length of time to the nanosecond; negative when it runs backwards.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan fromNs(int64_t ns) { return TimeSpan(ns); }
    static TimeSpan fromSeconds(double seconds);
    static constexpr TimeSpan fromMinutes(int64_t minutes) { return TimeSpan(minutes * 60'000'000'000); }
    static constexpr TimeSpan fromHours(int64_t hours) { return fromMinutes(hours * 60); }

    constexpr int64_t totalNs() const { return ns_; }
    double totalSeconds() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ns_ + o.ns_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ns_ - o.ns_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ns_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ns) : ns_(ns) {}
    int64_t ns_ = 0;
};

// A date and time of day as the local clock reads it, without a time zone: adding four hours
// moves the reading by four hours, across days, months and leap days.
class LocalDateTime {
public:
    LocalDateTime() = default; // 1970-01-01 00:00:00
    // Throws std::invalid_argument for a date or time of day that does not exist.
    LocalDateTime(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0);

    int year() const;
    int month() const; // 1 to 12
    int day() const;   // 1 to 31
    int hours() const; // 0 to 23
    int minutes() const;
    int seconds() const;
    // "2024-02-29 02:30:00"
    std::string toText() const;

    LocalDateTime operator+(TimeSpan span) const { return LocalDateTime(ns_ + span.totalNs()); }
    LocalDateTime operator-(TimeSpan span) const { return LocalDateTime(ns_ - span.totalNs()); }
    TimeSpan operator-(const LocalDateTime& o) const { return TimeSpan::fromNs(ns_ - o.ns_); }
    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit LocalDateTime(int64_t ns) : ns_(ns) {}
    int64_t ns_ = 0; // since 1970-01-01 00:00:00 on the local clock
};

// The local date and time now: the system's, or what a test set. Frame thread only.
LocalDateTime localNow();
// Replaces the source of localNow; an empty function brings back the system clock.
void setLocalClock(std::function<LocalDateTime()> clock);

// Time since the current runtime started, paused frames included. Neither the time scale nor a
// change of the local clock moves it, so it suits expiries. Zero without a runtime.
TimeSpan uptime();

} // namespace rt
