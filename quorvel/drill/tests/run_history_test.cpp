// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"
#include "run_chart_layout.h"
#include "run_printing.h"

namespace quorvel {
namespace {

// Every run has the same time and no misses, so runs differ only in band and seconds.
FinishedRun RunOf(int band, int seconds) {
    return {"2026-12-12T10:00:00", band, seconds, 0};
}

std::vector<int> SecondsOf(const std::vector<FinishedRun>& runs) {
    std::vector<int> seconds;
    for (const FinishedRun& run : runs) seconds.push_back(run.seconds);
    return seconds;
}

// Band 12 runs from 300 down to 170 seconds; a band-5 run is placed at index 3, and a run of each
// band is added at the end.
TEST(RunHistory, TheBandsBestAndLastRunsLeaveTheOtherBandOut) {
    std::vector<FinishedRun> runs;
    for (int i = 0; i < 14; ++i) runs.push_back(RunOf(12, 300 - 10 * i));  // 300 .. 170
    runs.insert(runs.begin() + 3, RunOf(5, 40));
    runs.push_back(RunOf(5, 90));
    runs.push_back(RunOf(12, 400));

    const std::vector<FinishedRun> twelve = RunsOfBand(runs, 12);
    // There are fifteen band-12 runs: fourteen plus the 400 at the end.
    EXPECT_EQ(twelve.size(), 15u);
    EXPECT_EQ(BestSeconds(twelve), 170);
    // LastRuns keeps record order with the newest last: the first five, 300 to 260, are dropped,
    // and 400 follows 170.
    EXPECT_EQ(SecondsOf(LastRuns(twelve, 10)),
              (std::vector<int>{250, 240, 230, 220, 210, 200, 190, 180, 170, 400}));
    EXPECT_EQ(SecondsOf(LastRuns(RunsOfBand(runs, 5), 10)), (std::vector<int>{40, 90}));
    EXPECT_EQ(BestSeconds(RunsOfBand(runs, 5)), 40);
    EXPECT_EQ(BestSeconds({}), std::nullopt);
    EXPECT_TRUE(LastRuns({}, 10).empty());

    // The same found in one go, over the whole record.
    const BandProgress progressOf12 = ProgressOfBand(runs, 12, 10);
    EXPECT_EQ(progressOf12.bestSeconds, 170);
    EXPECT_FALSE(progressOf12.newBest);
    EXPECT_EQ(progressOf12.lastRuns, LastRuns(twelve, 10));
    const BandProgress progressOf5 = ProgressOfBand(runs, 5, 10);
    EXPECT_EQ(progressOf5.bestSeconds, 40);
    EXPECT_EQ(SecondsOf(progressOf5.lastRuns), (std::vector<int>{40, 90}));
    // With room for one run, only the band's newest run, the 90, is kept.
    EXPECT_EQ(ProgressOfBand(runs, 5, 1).lastRuns, (std::vector<FinishedRun>{RunOf(5, 90)}));
    const BandProgress none = ProgressOfBand(runs, 7, 10);
    EXPECT_EQ(none.bestSeconds, std::nullopt);
    EXPECT_FALSE(none.newBest);
    EXPECT_TRUE(none.lastRuns.empty());
}

struct WordsCase {
    int seconds;
    std::string words, shortForm, best;
};

class TimeWordsTest : public ::testing::TestWithParam<WordsCase> {};

// Only a count of exactly 1 takes the singular, so 0 is "0 minutes". The short form pads seconds
// to two digits: 61 becomes "1:01".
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

// The times are listed in order, with "and this time" before the last. A single run gets no list,
// only "Your time". The best of 180 need not be among the runs shown.
TEST(ChartSummary, ReadsItsCaptionTheTimesShownThisRunLastAndTheBest) {
    EXPECT_EQ(ChartSummary({RunOf(5, 250), RunOf(5, 230), RunOf(5, 192)}, 180),
              "Your last 3 times \u2014 shorter is better: 4 minutes 10 seconds, 3 minutes 50 "
              "seconds, and this time 3 minutes 12 seconds. Your best: 3 minutes 0 seconds.");
    EXPECT_EQ(ChartSummary({RunOf(12, 61)}, 61),
              "Your time \u2014 shorter is better: 1 minute 1 second. Your best: 1 minute 1 "
              "second.");
}

// The caption counts the bars it stands over: one run is "your time", never "your last 1".
TEST(ChartCaption, CountsTheRunsShown) {
    EXPECT_EQ(ChartCaption(1), "Your time \u2014 shorter is better");
    EXPECT_EQ(ChartCaption(2), "Your last 2 times \u2014 shorter is better");
    EXPECT_EQ(ChartCaption(10), "Your last 10 times \u2014 shorter is better");
}

struct NewBestCase {
    std::string name;
    std::vector<int> band;  // seconds, this run last
    bool newBest;
};

class NewBestTest : public ::testing::TestWithParam<NewBestCase> {};

TEST_P(NewBestTest, OnlyAStrictlyShorterRunOrTheBandsFirstIsANewBest) {
    const NewBestCase& row = GetParam();
    std::vector<FinishedRun> band;
    for (int seconds : row.band) band.push_back(RunOf(5, seconds));
    EXPECT_EQ(IsNewBest(band), row.newBest);
    // Found among the runs of the other band too, whose times never count.
    std::vector<FinishedRun> record;
    // Each band-5 run sits between a 1-second and a 1000-second band-12 run, one faster and one
    // slower than any band-5 time, so counting the other band would change the verdict.
    for (const FinishedRun& run : band) {
        record.push_back(RunOf(12, 1));
        record.push_back(run);
        record.push_back(RunOf(12, 1000));
    }
    EXPECT_EQ(ProgressOfBand(record, 5, 10).newBest, row.newBest);
    EXPECT_EQ(BestLine(125, IsNewBest(band)), row.newBest
                                                  ? "New best time! Your best: 2 minutes 5 seconds"
                                                  : "Your best: 2 minutes 5 seconds");
}

// A tie with the best is not a new best, and no runs gives none.
INSTANTIATE_TEST_SUITE_P(
    Bands, NewBestTest,
    ::testing::Values(NewBestCase{"the bands first run", {125}, true},
                      NewBestCase{"shorter than all before", {300, 200, 125}, true},
                      NewBestCase{"a second shorter", {126, 125}, true},
                      NewBestCase{"a tie with the best", {300, 125, 125}, false},
                      NewBestCase{"longer than the best", {100, 300, 125}, false},
                      NewBestCase{"the best long ago", {90, 300, 300, 300, 125}, false},
                      NewBestCase{"no runs", {}, false}),
    NamedBy<&NewBestCase::name>{});

// A plot of 300 x 100 pixels: slots of 30, bars of 20 centred in them.
TEST(RunChartLayout, BarsInProportionThisRunLastTheBestMarked) {
    // The longest run, 200, fills the plot's 100 pixels, so 100 gives 50 and 150 gives 75; a time
    // of 0 still gets 2 pixels. Each bar's y is 100 minus its height, and its x is the slot start
    // plus 5. The best line sits at the top of the 100-second bar, at 50.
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
    // The best of 60 scales against 300 to 20 pixels, so its line sits at 80, though no bar shown
    // has that time.
    const ChartLayout layout = LayOutRunChart({RunOf(12, 300), RunOf(12, 240)}, 60, 300, 100);
    EXPECT_EQ(layout.bestLineY, 80);
    EXPECT_FALSE(layout.bars[0].best || layout.bars[1].best);
    EXPECT_TRUE(layout.bars[1].thisRun);
}

// Twelve runs fill ten slots, so the two oldest drop out. The newest, 12, is the longest and fills
// the plot's 120 pixels at x = 9 * 30 + 5 = 275. The best, 1, gives 120 / 12 = 10 pixels, so its
// line sits at 110.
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

// With no time to scale, the earlier bar still gets 2 pixels and this run gets the least height
// kept for this run. Both tie the best of 0, and the line sits on this run's top.
TEST(RunChartLayout, AllRunsOfNoTimeStillShow) {
    const ChartLayout layout = LayOutRunChart({RunOf(5, 0), RunOf(5, 0)}, 0, 300, 100);
    EXPECT_EQ(layout.bars[0].height, 2);
    EXPECT_EQ(layout.bars[0].y, 98);
    EXPECT_EQ(layout.bars[1].height, kLeastThisRunHeight);
    EXPECT_TRUE(layout.bars[0].best && layout.bars[1].best);
    EXPECT_EQ(layout.bestLineY, 100 - kLeastThisRunHeight);
}

// This run beside runs sixty times as long: proportion would give it 2 pixels of 120; it gets
// enough to be seen, and the best line, its time, sits on its top. An earlier short run keeps
// its proportion.
TEST(RunChartLayout, ThisRunStaysVisibleBesideLongRuns) {
    // The 3600 sets the scale, so 60 scales to 120 * 60 / 3600 = 2 pixels.
    const ChartLayout layout =
        LayOutRunChart({RunOf(5, 3600), RunOf(5, 60), RunOf(5, 3000), RunOf(5, 60)}, 60, 300, 120);
    EXPECT_EQ(layout.bars[1].height, 2);
    EXPECT_EQ(layout.bars[3].height, kLeastThisRunHeight);
    EXPECT_EQ(layout.bars[3].y, 120 - kLeastThisRunHeight);
    EXPECT_EQ(layout.bestLineY, 120 - kLeastThisRunHeight);
    EXPECT_EQ(layout.bars[0].height, 120);
    // a plot lower than the least height still holds the bar whole
    EXPECT_EQ(LayOutRunChart({RunOf(5, 3600), RunOf(5, 1)}, 1, 300, 4).bars[1].height, 4);
}

struct LabelCase {
    std::string name;
    int bestLineY, labelHeight, plotHeight, top;
};

class BestLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The expected tops follow the line minus half the label, kept within 0 and the plot height minus
// the label: 50 - 6 = 44, while 97 - 6 = 91 is held to 100 - 12 = 88.
TEST_P(BestLabelTest, CentredOnTheLineWholeWithinThePlot) {
    const LabelCase& row = GetParam();
    EXPECT_EQ(BestLabelTop(row.bestLineY, row.labelHeight, row.plotHeight), row.top);
}

INSTANTIATE_TEST_SUITE_P(Lines, BestLabelTest,
                         ::testing::Values(LabelCase{"mid plot", 50, 12, 100, 44},
                                           LabelCase{"at the top", 0, 12, 100, 0},
                                           LabelCase{"near the top", 3, 12, 100, 0},
                                           LabelCase{"at the foot", 100, 12, 100, 88},
                                           LabelCase{"near the foot", 97, 12, 100, 88},
                                           LabelCase{"label taller than the plot", 5, 12, 8, 0}),
                         NamedBy<&LabelCase::name>{});

}  // namespace
}  // namespace quorvel
