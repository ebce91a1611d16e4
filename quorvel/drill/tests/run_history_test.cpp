// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_chart_layout.h"

namespace quorvel {
namespace {

FinishedRun RunOf(int band, int seconds) {
    return {"2026-12-12T10:00:00", band, seconds, 0};
}

std::vector<int> SecondsOf(const std::vector<FinishedRun>& runs) {
    std::vector<int> seconds;
    for (const FinishedRun& run : runs) seconds.push_back(run.seconds);
    return seconds;
}

TEST(RunHistory, TheBandsBestAndLastRunsLeaveTheOtherBandOut) {
    std::vector<FinishedRun> runs;
    for (int i = 0; i < 14; ++i) runs.push_back(RunOf(12, 300 - 10 * i));  // 300 .. 170
    runs.insert(runs.begin() + 3, RunOf(5, 40));
    runs.push_back(RunOf(5, 90));
    runs.push_back(RunOf(12, 400));

    const std::vector<FinishedRun> twelve = RunsOfBand(runs, 12);
    EXPECT_EQ(twelve.size(), 15u);
    EXPECT_EQ(BestSeconds(twelve), 170);
    EXPECT_EQ(SecondsOf(LastRuns(twelve, 10)),
              (std::vector<int>{250, 240, 230, 220, 210, 200, 190, 180, 170, 400}));
    EXPECT_EQ(SecondsOf(LastRuns(RunsOfBand(runs, 5), 10)), (std::vector<int>{40, 90}));
    EXPECT_EQ(BestSeconds(RunsOfBand(runs, 5)), 40);
    EXPECT_EQ(BestSeconds({}), std::nullopt);
    EXPECT_TRUE(LastRuns({}, 10).empty());
}

struct WordsCase {
    int seconds;
    std::string words, shortForm, best;
};

class TimeWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(TimeWordsTest, ReadsMinutesAndSecondsWithTheSingularForOne) {
    const WordsCase& row = GetParam();
    EXPECT_EQ(MinutesAndSecondsWords(row.seconds), row.words);
    EXPECT_EQ(MinutesAndSecondsShort(row.seconds), row.shortForm);
    EXPECT_EQ(BestLine(row.seconds), row.best);
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimeWordsTest,
    ::testing::Values(
        WordsCase{192, "3 minutes 12 seconds", "3:12", "Your best: 3 minutes 12 seconds"},
        WordsCase{61, "1 minute 1 second", "1:01", "Your best: 1 minute 1 second"},
        WordsCase{45, "0 minutes 45 seconds", "0:45", "Your best: 0 minutes 45 seconds"},
        WordsCase{0, "0 minutes 0 seconds", "0:00", "Your best: 0 minutes 0 seconds"},
        WordsCase{3599, "59 minutes 59 seconds", "59:59", "Your best: 59 minutes 59 seconds"}));

TEST(ChartSummary, ReadsTheTimesShownThisRunLastAndTheBest) {
    EXPECT_EQ(ChartSummary({RunOf(5, 250), RunOf(5, 230), RunOf(5, 192)}, 180),
              "Your last 3 times: 4 minutes 10 seconds, 3 minutes 50 seconds, and this time 3 "
              "minutes 12 seconds. Your best: 3 minutes 0 seconds.");
    EXPECT_EQ(ChartSummary({RunOf(12, 61)}, 61),
              "This time 1 minute 1 second. Your best: 1 minute 1 second.");
}

// A plot of 300 x 100 pixels: slots of 30, bars of 20 centred in them.
TEST(RunChartLayout, BarsInProportionThisRunLastTheBestMarked) {
    const ChartLayout layout =
        LayOutRunChart({RunOf(5, 200), RunOf(5, 100), RunOf(5, 0), RunOf(5, 150)}, 100, 300, 100);
    const std::vector<ChartBar> bars{{5, 0, 20, 100, 200, false, false},
                                     {35, 50, 20, 50, 100, false, true},
                                     {65, 98, 20, 2, 0, false, false},
                                     {95, 25, 20, 75, 150, true, false}};
    EXPECT_EQ(layout.bars, bars);
    EXPECT_EQ(layout.bestLineY, 50);
}

TEST(RunChartLayout, TheBestFromBeforeTheLastTenStillMarksItsHeight) {
    const ChartLayout layout = LayOutRunChart({RunOf(12, 300), RunOf(12, 240)}, 60, 300, 100);
    EXPECT_EQ(layout.bestLineY, 80);
    EXPECT_FALSE(layout.bars[0].best || layout.bars[1].best);
    EXPECT_TRUE(layout.bars[1].thisRun);
}

TEST(RunChartLayout, ShowsNoMoreThanItsSlotsTheNewestKept) {
    std::vector<FinishedRun> runs;
    for (int i = 1; i <= 12; ++i) runs.push_back(RunOf(5, i));
    const ChartLayout layout = LayOutRunChart(runs, 1, 300, 120);
    ASSERT_EQ(layout.bars.size(), static_cast<std::size_t>(kChartSlots));
    EXPECT_EQ(layout.bars.front().seconds, 3);
    EXPECT_EQ(layout.bars.back().seconds, 12);
    EXPECT_EQ(layout.bars.back().height, 120);
    EXPECT_EQ(layout.bars.back().x, 275);
    EXPECT_TRUE(layout.bars.back().thisRun);
    EXPECT_EQ(layout.bestLineY, 110);
}

TEST(RunChartLayout, AllRunsOfNoTimeStillShow) {
    const ChartLayout layout = LayOutRunChart({RunOf(5, 0), RunOf(5, 0)}, 0, 300, 100);
    EXPECT_EQ(layout.bars[0].height, 2);
    EXPECT_EQ(layout.bars[1].y, 98);
    EXPECT_TRUE(layout.bars[0].best && layout.bars[1].best);
    EXPECT_EQ(layout.bestLineY, 100);
}

}  // namespace
}  // namespace quorvel
