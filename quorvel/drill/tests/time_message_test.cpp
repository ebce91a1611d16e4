// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_message.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

constexpr const char* kSecondLine = "\r\nto complete your multiplication table.";

// A time of day as the clock gives it.
double At(int hours, int minutes, int seconds, int milliseconds = 0) {
    return DayFraction(((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds);
}

// The start time as the drill keeps it, in single precision.
float StartAt(int hours, int minutes, int seconds, int milliseconds = 0) {
    return static_cast<float>(At(hours, minutes, seconds, milliseconds));
}

struct Drill {
    const char* name;
    float start;
    double end;
    double seconds;  // the length measured; near a whole day it tells a day from no time
    const char* firstLine;
};

class TimeMessageTest : public ::testing::TestWithParam<Drill> {};

TEST_P(TimeMessageTest, TellsTheMinutesAndSecondsOnTwoLines) {
    const Drill& drill = GetParam();
    EXPECT_EQ(ComposeTimeMessage(MeasureElapsed(drill.start, drill.end)),
              std::string(drill.firstLine) + kSecondLine);
}

TEST_P(TimeMessageTest, MeasuresTheLengthOfTheRun) {
    const Drill& drill = GetParam();
    EXPECT_NEAR(MeasureElapsed(drill.start, drill.end) * kSecondsPerDay, drill.seconds, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TimeMessageTest,
    ::testing::Values(
        Drill{"TwoMinutesFive", StartAt(10, 0, 0), At(10, 2, 5), 125,
              "It took you 2 minutes and 5 seconds"},
        Drill{"OneMinuteOne", StartAt(10, 0, 0), At(10, 1, 1), 61,
              "It took you 1 minute and 1 second"},
        Drill{"UnderAMinute", StartAt(10, 0, 0), At(10, 0, 45), 45,
              "It took you 0 minutes and 45 seconds"},
        Drill{"ExactlyAMinute", StartAt(10, 0, 0), At(10, 1, 0), 60,
              "It took you 1 minute and 0 seconds"},
        Drill{"OverAnHour", StartAt(10, 0, 0), At(11, 3, 20), 3800,
              "It took you 3 minutes and 20 seconds"},
        Drill{"NoTime", StartAt(9, 30, 0), At(9, 30, 0), 0, "It took you 0 minutes and 0 seconds"},
        Drill{"OneSecond", StartAt(9, 30, 0), At(9, 30, 1), 1,
              "It took you 0 minutes and 1 second"},
        Drill{"LongestReadable", StartAt(9, 0, 0), At(9, 59, 59), 3599,
              "It took you 59 minutes and 59 seconds"},
        Drill{"WholeHour", StartAt(9, 0, 0), At(10, 0, 0), 3600,
              "It took you 0 minutes and 0 seconds"},
        // the start time rounded up by single precision: cut off, this would read 4 seconds
        Drill{"StartRoundedUp", StartAt(10, 0, 1), At(10, 2, 6), 125,
              "It took you 2 minutes and 5 seconds"},
        Drill{"NearestSecondUp", StartAt(10, 0, 0), At(10, 0, 44, 600), 44.6,
              "It took you 0 minutes and 45 seconds"},
        Drill{"NearestSecondDown", StartAt(10, 0, 0), At(10, 0, 44, 400), 44.4,
              "It took you 0 minutes and 44 seconds"},
        Drill{"AcrossMidnight", StartAt(23, 59, 30), At(0, 1, 0), 90,
              "It took you 1 minute and 30 seconds"},
        Drill{"AcrossMidnightOverAnHour", StartAt(23, 0, 0), At(0, 2, 3), 3723,
              "It took you 2 minutes and 3 seconds"},
        Drill{"EndingAtMidnight", StartAt(23, 58, 59), At(0, 0, 0), 61,
              "It took you 1 minute and 1 second"},
        // the clock read in the same millisecond as the start rounded up: no time, not a day
        Drill{"StartRoundingBelowZero", StartAt(10, 0, 1), At(10, 0, 1), 0,
              "It took you 0 minutes and 0 seconds"},
        // runs that end just short of a whole day read the clock lower at the end than at the
        // start; only the start's rounding may count as no time
        Drill{"ASecondShortOfADay", StartAt(6, 0, 0), At(5, 59, 59), 86399,
              "It took you 59 minutes and 59 seconds"},
        Drill{"UnderASecondShortOfADay", StartAt(12, 0, 0), At(11, 59, 59, 300), 86399.3,
              "It took you 59 minutes and 59 seconds"},
        Drill{"TwoSecondsShortOfADay", StartAt(12, 0, 0), At(11, 59, 58), 86398,
              "It took you 59 minutes and 58 seconds"},
        Drill{"ShortOfADayRoundingToADay", StartAt(12, 0, 0), At(11, 59, 59, 600), 86399.6,
              "It took you 0 minutes and 0 seconds"},
        // the largest rounding up of any start time to the millisecond, read at that same time
        Drill{"StartRoundingAtItsLargest", StartAt(12, 0, 38, 132), At(12, 0, 38, 132), 0,
              "It took you 0 minutes and 0 seconds"},
        // the bound for the start's rounding is one single-precision step below a day, 5.15 ms
        Drill{"BelowZeroWithinTheBound", StartAt(12, 0, 0), At(11, 59, 59, 995), 0,
              "It took you 0 minutes and 0 seconds"},
        Drill{"BelowZeroPastTheBound", StartAt(12, 0, 0), At(11, 59, 59, 994), 86399.994,
              "It took you 0 minutes and 0 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeMessageTest, TheFixtureOfTheRoundedStartReallyFallsShortOfTheSecond) {
    // Without this the StartRoundedUp row would prove nothing about the rounding.
    const float elapsed = MeasureElapsed(StartAt(10, 0, 1), At(10, 2, 6));
    EXPECT_LT(static_cast<double>(elapsed) * kSecondsPerDay, 125.0);
    EXPECT_EQ(ReadAsClock(elapsed), (MinutesAndSeconds{2, 5}));
}

TEST(TimeMessageTest, TheFixtureOfTheLargestRoundingReallyRoundsUpByHalfAStep) {
    // Without this the StartRoundingAtItsLargest row would not reach the edge of the rounding.
    const double roundedUp = static_cast<double>(StartAt(12, 0, 38, 132)) - At(12, 0, 38, 132);
    EXPECT_GT(roundedUp * kSecondsPerDay, 0.00257);
}

TEST(TimeMessageTest, EveryStartSecondOfTheDayReadsTheRunItself) {
    // Half of all start times round up in single precision; a run of 2:05 must read 2:05 from
    // each of them, including those whose run passes midnight.
    int misread = 0;
    for (int second = 0; second < 86400; ++second) {
        const float start = static_cast<float>(DayFraction(second * 1000));
        double end = DayFraction(((second + 125) % 86400) * 1000);
        if (ReadAsClock(MeasureElapsed(start, end)) != MinutesAndSeconds{2, 5}) ++misread;
    }
    EXPECT_EQ(misread, 0);
}

TEST(TimeMessageTest, ElapsedIsTheLengthOfTheRunAsAFractionOfADay) {
    EXPECT_NEAR(MeasureElapsed(StartAt(12, 0, 0), At(18, 0, 0)), 0.25, 1e-6);
    // across midnight: the day the clock lost is added back
    EXPECT_NEAR(MeasureElapsed(StartAt(18, 0, 0), At(6, 0, 0)), 0.5, 1e-6);
    EXPECT_EQ(MeasureElapsed(StartAt(10, 0, 1), At(10, 0, 1)), 0.0f);
    // a second below the start is no rounding: the run took all but a second of a day
    EXPECT_NEAR(MeasureElapsed(StartAt(10, 0, 2), At(10, 0, 0)) * kSecondsPerDay, 86398.0, 0.01);
}

TEST(TimeMessageTest, DayFractionCountsFromMidnight) {
    EXPECT_EQ(DayFraction(0), 0.0);
    EXPECT_EQ(DayFraction(12 * 3600 * 1000), 0.5);
    EXPECT_LT(DayFraction(86400 * 1000 - 1), 1.0);
}

TEST(TimeMessageTest, ClockReadingDropsWholeHours) {
    EXPECT_EQ(ReadAsClock(static_cast<float>((2 * 3600 + 61) / kSecondsPerDay)),
              (MinutesAndSeconds{1, 1}));
}

}  // namespace
}  // namespace quorvel
