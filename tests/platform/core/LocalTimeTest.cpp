/*
 * Checks local date arithmetic, the refusal of impossible dates, the replaceable clock behind
 * localNow() and the uptime counter. The clock is shared by the whole process, so a test that
 * replaces it has to put the system clock back.
 */
#include "platform/core/LocalTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/SceneFixture.h"

using namespace rt;

TEST(LocalTime, AddingASpanMovesAcrossDaysMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime from;
        TimeSpan span;
        const char* expected;
    };
    // Four hours from 22:30 end at 02:30 the next day, so the same span shows a leap year (29
    // February) and a common one (1 March).
    const TimeSpan fourHours = TimeSpan::fromHours(4);
    for (const Case& c : {
             Case{{2024, 2, 28, 22, 30, 0}, fourHours, "2024-02-29 02:30:00"},
             Case{{2023, 2, 28, 22, 30, 0}, fourHours, "2023-03-01 02:30:00"},
             Case{{2023, 12, 31, 23, 59, 59}, TimeSpan::fromSeconds(1), "2024-01-01 00:00:00"},
             Case{{2024, 3, 1, 1, 0, 0}, -fourHours, "2024-02-29 21:00:00"},
             Case{{1969, 12, 31, 23, 0, 0}, TimeSpan::fromMinutes(90), "1970-01-01 00:30:00"},
         })
        EXPECT_EQ((c.from + c.span).toText(), c.expected) << c.from.toText();
}

TEST(LocalTime, FieldsDifferencesAndComparison) {
    LocalDateTime t(2024, 7, 9, 15, 30, 45);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 7);
    EXPECT_EQ(t.day(), 9);
    EXPECT_EQ(t.hours(), 15);
    EXPECT_EQ(t.minutes(), 30);
    EXPECT_EQ(t.seconds(), 45);
    LocalDateTime later = t + TimeSpan::fromHours(4);
    EXPECT_EQ(later - t, TimeSpan::fromHours(4));
    EXPECT_LT(t, later);
    EXPECT_FALSE(later < later);
    // One second short of the span must still compare as less, so a wait of four hours can't end
    // early.
    EXPECT_LT(later - TimeSpan::fromSeconds(1) - t, TimeSpan::fromHours(4));
    EXPECT_EQ((TimeSpan::fromMinutes(90) + TimeSpan::fromMinutes(30)).totalSeconds(), 7200.0);
}

TEST(LocalTime, DatesThatDoNotExistAreRefused) {
    EXPECT_THROW(LocalDateTime(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(LocalDateTime(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(LocalDateTime(2024, 0, 1), std::invalid_argument);
    EXPECT_THROW(LocalDateTime(2024, 1, 1, 24, 0, 0), std::invalid_argument);
    EXPECT_THROW(LocalDateTime(2024, 1, 1, 0, -1, 0), std::invalid_argument);
    EXPECT_NO_THROW(LocalDateTime(2024, 2, 29, 23, 59, 59));
}

TEST(LocalTime, TestsSetTheClockAndTheSystemClockComesBack) {
    LocalDateTime fixed(2030, 1, 2, 3, 4, 5);
    // The lambda holds a reference, so moving the variable moves the clock: 3 + 5 gives hour 8. It
    // must be removed before the variable goes out of scope.
    setLocalClock([&fixed] { return fixed; });
    EXPECT_EQ(localNow(), fixed);
    fixed = fixed + TimeSpan::fromHours(5);
    EXPECT_EQ(localNow().hours(), 8);
    setLocalClock(nullptr);
    LocalDateTime now = localNow();
    EXPECT_GE(now.year(), 2020);
    EXPECT_GE(now.hours(), 0);
    EXPECT_LE(now.hours(), 23);
}

TEST(LocalTime, UptimeCountsPausedFramesAndIgnoresTheTimeScale) {
    // With no runtime yet, uptime is zero.
    EXPECT_EQ(uptime(), TimeSpan());
    rt::test::SceneFixture f;
    f.runtime.clock().setTimeScale(0);
    f.run(30);
    f.runtime.setPausedByOverlay(true);
    f.run(30);
    // All 60 frames count, the 30 at time scale 0 and the 30 paused ones, while game time has not
    // moved.
    EXPECT_EQ(uptime(), TimeSpan::fromNs(60 * secondsToNs(f.dt)));
    EXPECT_EQ(f.runtime.clock().gameNs(), 0);
}
